#pragma once

#include "net/notices/NoticeMessage.h"
#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class Text;
class Toggle;
} // namespace engine

namespace Script {

class ActivityPanel;
class AnnouncementItem;
struct NoticeMessageReadUserData;

/// Lists the game's announcements, remembers for each account which it has opened, and tells the start menu
/// whether any is new.
class AnnouncementPanel : public CommonPanel {
public:
    Ref<engine::Button> closeBtn;
    /// A tap on it closes the screen.
    Ref<engine::Button> background;
    /// The hidden pattern of an entry.
    Ref<AnnouncementItem> item;
    /// The tab, whose child "newIcon" marks it.
    Ref<engine::Toggle> notice;
    /// The activity tab and its page; its red point counts as new.
    Ref<engine::Toggle> activity;
    Ref<ActivityPanel> activityPanel;
    Ref<SceneObject> AnnouncementGo;
    Ref<engine::Text> tilte, context;

    static void Describe(engine::Type<AnnouncementPanel>& type);

    /// A notice that has not been opened, or an activity's reward that waits.
    bool GetNewState() const;
    bool HasNewNotice() const;
    /// An entry of the activity page was chosen: its tab's marker follows the entries' markers.
    void OnActivityClick(const Ref<AnnouncementItem>& entry);

protected:
    void OnInited() override;
    void OnShow() override;
    void OnHide() override;

private:
    void Fetch();
    void OnLogin();
    void OnClose();
    void OnNoticeState(bool on);
    void OnActivityState(bool on);
    void OnActivityRedPoint(bool on);
    void CheckActivityStateNewIcon();
    void OnFirstNoticeToggle();
    /// The notice tab's marker, then the start menu's.
    void UpdateNoticeState();
    void OnNoticeSuccess(Ptr<NoticeMessageCallBack> reply);
    Ref<AnnouncementItem> CreateItem();
    void OpenEntry(int index);
    void OnChange(bool on, Ref<AnnouncementItem> entry);
    void OnNoticeClick(const Ref<AnnouncementItem>& entry);
    void ReflashNewIcon();

    /// Side by side.
    List<Ref<AnnouncementItem>> _noticeItems;
    List<Ptr<NoticeMessage>> _notices;
    /// The activity page's menu entries, collected when its tab is first opened.
    List<Ref<AnnouncementItem>> _activityItems;
    bool _activityMenuCollected = false;
    /// None before the first login.
    Ptr<NoticeMessageReadUserData> _readUserData;
};

} // namespace Script
