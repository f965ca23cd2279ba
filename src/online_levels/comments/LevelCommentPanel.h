#pragma once

#include "levels/RemoteLevelInfo.h"
#include "online_levels/comments/LevelCommentItem.h"

namespace engine {
class ScrollView;
}

namespace Script {

class AuthorCard;

/// The comments tab of an online level. The level's author may delete comments.
class LevelCommentPanel : public engine::Component {
public:
    Ref<engine::Text> levelNameText, levelIntroText;
    Ref<AuthorCard> Author;
    Ref<engine::InputField> inputField;
    Ref<engine::Button> sendBtn, deleteBtn;
    Ref<engine::Toggle> praiseSortToggle, timeSortToggle;
    Ref<engine::ScrollView> scrollRect;
    Ref<LevelCommentItem> item;

    static void Describe(engine::Type<LevelCommentPanel>& type);
    void OnInit();
    /// Always starts with the most praised.
    void Show(Ptr<RemoteLevelInfo> remoteLevelInfo);
    void Hide();

protected:
    /// The level's name and description follow the language while the tab is shown.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    enum Order { kByPraise = 1, kByTime };

    void ShowLevel();
    void Reload(Order order);
    void SendListRequest();
    void OnScrollChanged(Vec2 position);
    void OnSuccessCommentList(Ptr<LevelCommentListCallBackMessage> page);
    void OnSuccessCommentAdd(Ptr<LevelComment> comment);
    void OnSuccessCommentPraise(Ptr<LevelCommentPraiseCallbackMessage> reply);
    void OnError(int /*code*/, const std::string& /*text*/) { isReflesh = false; }
    Ref<LevelCommentItem> CreateItem(const Ptr<LevelComment>& comment);
    Ref<LevelCommentItem> FindItem(const std::string& commentId) const;
    void OnSendComment();
    void SendPraiseRequest(const std::string& commentId) const;
    void OnDelete();
    void ConfirmDelete();

    Ptr<RemoteLevelInfo> info;
    List<Ref<LevelCommentItem>> levelCommentItems;
    Order sort = kByPraise;
    /// A page below `maxPage` may exist.
    int currentPage = 0, maxPage = 0;
    bool isReflesh = false;
    float lastRefleshTime = -1;
};

} // namespace Script
