#pragma once

#include "economy/MailRewardDataType.h"
#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
} // namespace engine

namespace Script {

struct MailListCallbackMessage;
struct MailRewardCallBackData;
struct UseMaiCallBackMessage;

enum class MailType { RewardMail, TextMail };

struct MailRewardData {
    int Num = 0;
    /// In the item table.
    int Id = 0;
    MailRewardDataType Type{};
};

struct MailData : Counted {
    std::int64_t Id = 0;
    std::string Title, Content;
    /// Whole days.
    std::int64_t LeftTime = 0;
    /// Milliseconds since 1970 in UTC; 0 for none.
    std::int64_t CreateTime = 0;
    /// 0 unread, 1 read.
    int Status = 0;
    MailType MailTypes = MailType::TextMail;
    List<MailRewardData> RewardDataList;

    /// Rewards that are not "item:count" pairs of known items are left out.
    static Ptr<MailData> From(const MailRewardCallBackData& record);
};

/// What the device adds of a reward that the server has granted: coins, diamonds and revive points, and a
/// refresh of the stamina shown. Other kinds are the server's alone.
void ApplyReward(MailRewardDataType type, int num);

/// The body as a label shows it: line-break tags become line breaks, and written no-break spaces real ones.
std::string MailBodyText(std::string_view body);
/// "[2026.12.28]" in the device's time zone; empty for no date.
std::string MailDateText(std::int64_t createTimeMs);

/// One entry of the list, on its toggle.
class MailItem : public engine::Component {
public:
    Ref<engine::Text> Title;
    Ref<engine::Image> NewFlagImg, MailIconImg;
    Ptr<MailData> Data;
    Event<Ptr<MailData>> ToggleEvent;

    static void Describe(engine::Type<MailItem>& type);
    void SetData(Ptr<MailData> data);
    void HideNewFlag();
    void OnToggle(bool on);

protected:
    void OnDestroyed() override { ToggleEvent.Clear(); }
};

/// A tile of what a claim brought; a tap takes it away.
class MailRewardItem : public engine::Component {
public:
    Ref<engine::Button> ConfrimBtn;
    Ref<engine::Text> NameText;
    Ref<engine::Image> Pic;
    Event<MailRewardData> ConfirmEvent;

    static void Describe(engine::Type<MailRewardItem>& type);
    void SetData(const MailRewardData& data);
    const MailRewardData& GetItemData() const { return _itemData; }

protected:
    void OnDestroyed() override { ConfirmEvent.Clear(); }

private:
    MailRewardData _itemData;
};

/// What a claim brought. A tile that is taken leaves its place empty, so that the others stay under the
/// pointer; OK, or Back, takes the rest.
class ShowMailRewardView : public engine::Component {
public:
    Ref<MailRewardItem> roleItemRenderer;
    Ref<SceneObject> Root, EffectTrans;
    Ref<engine::Button> ShowOkBtn;

    static void Describe(engine::Type<ShowMailRewardView>& type);
    void SetData(const List<MailRewardData>& dataList);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void OnShopItemClick(MailRewardData reward);
    void OnOk();

    List<MailRewardData> _dataList;
    List<Ref<MailRewardItem>> _itemList;
};

/// The mail box: reads text mails, claims the rewards of the others and deletes what has been read.
class MailPanel : public CommonPanel {
public:
    Ref<engine::Button> CloseBtn, GetRewardBtn, DeleteBtn;
    Ref<MailItem> ItemRenderer;
    Ref<engine::Image> RewardItem;
    Ref<engine::Text> MailTitle, MailContent, MailLeftTime, MailCreateTime;
    Ref<SceneObject> NoEmptyTrans, EmptyTrans;
    /// The selected mail's views, and the hint that stands in for them while none is selected.
    Ref<SceneObject> DetailTrans, NoSelectionTrans;
    Ref<ShowMailRewardView> ShowView;

    static void Describe(engine::Type<MailPanel>& type);

    void OnGet() { Send(1); }
    void OnDelete() { Send(2); }
    /// The answer of a confirmation box.
    void SendGetMessage(int closeType) {
        if (closeType == 0) Send(1);
    }

protected:
    void OnInited() override;
    void OnShow() override;
    void OnHide() override;

private:
    /// A command under way, and the mail it was sent for: its answer is applied to that one.
    struct Pending {
        std::int64_t mailId = 0;
        int operation = 0;
        Ptr<MailData> mail;
    };

    void OnClose();
    void Send(int operation);
    void CallBackSuccess(Ptr<MailListCallbackMessage> reply);
    void UseMailCallBackSuccess(Ptr<UseMaiCallBackMessage> reply);
    void OnToggleClick(Ptr<MailData> mail);
    void ResetDetail();
    void ClearRewardRows();
    Ref<MailItem> FindEntry(std::int64_t mailId) const;

    List<Ref<MailItem>> _itemList;
    List<Ref<SceneObject>> rewardItemList;
    std::int64_t _SelectedMailId = 0;
    int _OperateType = 0;
    List<MailRewardData> showDataList;
    Ptr<MailData> _curMailData;
    List<Pending> _pending;
};

} // namespace Script
