/*
 * Runs the activity page and the pop-up that follows a claim. Showing a view sends a data request,
 * and the reply's callback redraws it; a claim button only sends a message, and the state changes
 * once the server confirms. The confirmed reply is dispatched as an application event, which the
 * pop-up turns into reward lines and balance changes. Each view reports whether a reward waits
 * through its red point event, and the page merges these into tab marks and one overall flag.
 * Setup must run before a view is shown, since it creates the reply handlers.
 */
#include "economy/activity/ActivityPanel.h"

#include "account/AccountModule.h"
#include "core/application/GameApplication.h"
#include "core/utils/TimeUtil.h"
#include "economy/mail/MailPanel.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/messages/RewardMessages.h"
#include "net/protocol/NetResponseHandler.h"
#include "net/resources/ResourceModule.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/GameConfigData.h"
#include "shell/config/tables/ItemConfigData.h"
#include "shell/config/tables/LoginRewardConfigData.h"
#include "shell/ui/UISound.h"
#include "shell/ui/UText.h"

namespace Script {
namespace {

// The sprite is requested for the image's own rectangle, so the image must have its layout size by
// the time this runs.
void ShowItemIcon(engine::Image& image, const std::string& iconPath) {
    image.SetSprite(ResourceModule::CreateUISprite(GameConfigData::GetImageRootPath("Item/" + iconPath),
                                                   image.Rectangle().LocalRect()));
}

// Takes any reference type with an Owner and skips null ones, so optional widgets need no check at
// the call.
void SetShown(const auto& element, bool shown) {
    if (element) element->Owner()->SetActive(shown);
}

void Send(Ptr<RequestMessage> message) { NetManager::GetInstance()->SendCmdRequest(std::move(message)); }

} // namespace

void LoginItem::Describe(engine::Type<LoginItem>& type) {
    type.Field("Title", &LoginItem::Title)
        .Field("Name", &LoginItem::Name)
        .Field("Icon", &LoginItem::Icon)
        .Field("Button1", &LoginItem::Button1)
        .Field("Button2", &LoginItem::Button2);
}

void LoginItem::Setup() {
    if (Button1) Button1->onClick += {this, [] {}};
    if (Button2) Button2->onClick += {this, &LoginItem::OnButton2};
}

// A null row is stored as null and ends the call before any label is touched. Each widget is
// checked on its own, so an entry may lack a title, name or icon.
void LoginItem::SetData(Ptr<LoginRewardData> row) {
    data = std::move(row);
    if (!data) return;
    if (Title)
        ShowTerm(*Title, "activity_day", engine::Localization::ValuesOf({"day", std::to_string(data->Days)}));
    if (Name) ShowTerm(*Name, data->RewardName);
    if (Icon) ShowItemIcon(*Icon, data->IconPath);
}

// Claimed shows Button1 and claimable shows Button2. PT_NotPick matches neither comparison, so a
// day still to come shows no button.
void LoginItem::SetPickType(PickType type) {
    m_PickType = type;
    SetShown(Button1, type == PickType::PT_HavePick);
    SetShown(Button2, type == PickType::PT_Pick);
}

// The message carries no day: the server decides which one is claimed. The entry keeps its state
// here and changes when the panel redraws after the reply.
void LoginItem::OnButton2() {
    if (m_PickType != PickType::PT_Pick) return;
    PlayUISound(UIAudioEvent::CLICK);
    Send(Make<LoginActivityReceiveMessage>());
}

// Only 0 sends the claim; every other close type is ignored.
void LoginItem::SendGetMessage(int closeType) {
    if (closeType == 0) Send(Make<LoginActivityReceiveMessage>());
}

void LoginRewardPanel::Describe(engine::Type<LoginRewardPanel>& type) {
    type.Field("m_Item", &LoginRewardPanel::m_Item).Field("m_Grid", &LoginRewardPanel::m_Grid);
}

// The handlers are created only while their pointers are null, so calling this again does not
// subscribe the callbacks twice.
void LoginRewardPanel::Setup() {
    if (!m_LoginActivityDataResponse) {
        m_LoginActivityDataResponse =
            Make<NetResponseHandler<LoginActivityDataCallbackMessage>>(CmdId::LoginActivityData);
        m_LoginActivityDataResponse->OnSuccessEvent += {this, &LoginRewardPanel::OnLoginActivityDataCallback};
    }
    if (!m_LoginActivityReceiveResponse) {
        m_LoginActivityReceiveResponse =
            Make<NetResponseHandler<LoginActivityReceiveCallbackMessage>>(CmdId::LoginActivityReceive);
        m_LoginActivityReceiveResponse->OnSuccessEvent +=
            {this, &LoginRewardPanel::OnLoginActivityReceiveCallback};
    }
    // m_Item is the template that Refresh clones for each day, so it stays hidden itself.
    m_Item->Owner()->SetActive(false);
}

// Handlers are removed by command id, not by pointer. Unsubscribing as well keeps a reply from
// reaching a panel that is gone.
void LoginRewardPanel::OnDestroyed() {
    if (m_LoginActivityDataResponse) {
        m_LoginActivityDataResponse->OnSuccessEvent -= {this, &LoginRewardPanel::OnLoginActivityDataCallback};
        NetManager::GetInstance()->RemoveHandler(CmdId::LoginActivityData);
    }
    if (m_LoginActivityReceiveResponse) {
        m_LoginActivityReceiveResponse->OnSuccessEvent -=
            {this, &LoginRewardPanel::OnLoginActivityReceiveCallback};
        NetManager::GetInstance()->RemoveHandler(CmdId::LoginActivityReceive);
    }
}

// The grid keeps its last drawn state until the reply arrives; before the first reply it has no
// entries.
void LoginRewardPanel::Show() {
    Owner()->SetActive(true);
    Send(Make<LoginActivityDataMessage>());
}

// Refresh hides surplus entries but keeps them in the map, so being in the map is not enough to
// count as shown. The test reads the entry's own active flag.
Ref<LoginItem> LoginRewardPanel::Day(int index) const {
    const Ref<LoginItem> entry = m_LoginItemDic.ValueOr(index);
    return entry && entry->Owner()->IsActiveSelf() ? entry : Ref<LoginItem>();
}

void LoginRewardPanel::OnLoginActivityDataCallback(Ptr<LoginActivityDataCallbackMessage> reply) {
    if (!reply) return;
    // The reply is kept as the panel's working state: a confirmed claim edits this same object
    // instead of asking the server again.
    m_LoginActivityMessage = reply;
    Refresh();
}

// Needs m_LoginActivityMessage to be set; both callers make sure of that. Entries are created once
// per day index and reused on later calls.
void LoginRewardPanel::Refresh() {
    m_Item->Owner()->SetActive(false);
    // Hiding everything first handles a run that got shorter: if maxDays drops from 7 to 5,
    // entries 5 and 6 stay hidden because the loop no longer reaches them.
    for (const Ref<LoginItem>& entry : m_LoginItemDic.Values()) entry->Owner()->SetActive(false);
    const auto table =
        DataConfigManager::GetInstance()->GetConfigData<LoginRewardConfigData>("login_reward_data");
    const LoginActivityDataCallbackMessage& state = *m_LoginActivityMessage;
    for (int day = 0; day < state.maxDays; ++day) {
        Ref<LoginItem> entry = m_LoginItemDic.ValueOr(day);
        if (!entry) {
            entry = engine::Instantiate(m_Item, m_Grid);
            entry->Owner()->SetName(fmt::format("Day{}", day + 1));
            // Setup belongs in this branch because it adds click handlers; running it on each
            // refresh would make one press act several times.
            entry->Setup();
            m_LoginItemDic.Add(day, entry);
        }
        // Entries count from 0 and the table's days from 1, so entry 0 takes the row of day 1.
        entry->SetData(table->GetLoginRewardData(day + 1));
        using enum LoginItem::PickType;
        // days is the number already claimed, which is also the index of the next day. With days 2
        // and flat true, entries 0 and 1 are claimed, entry 2 can be claimed and the rest wait.
        // With flat false, entry 2 waits too.
        entry->SetPickType(day < state.days                  ? PT_HavePick
                           : day == state.days && state.flat ? PT_Pick
                                                             : PT_NotPick);
        entry->Owner()->SetActive(true);
    }
    OnRedPoint(state.flat);
}

// A refused claim, or one that arrives before any data reply, changes nothing.
void LoginRewardPanel::OnLoginActivityReceiveCallback(Ptr<LoginActivityReceiveCallbackMessage> reply) {
    if (!reply || !reply->flat || !m_LoginActivityMessage) return;
    // Applies the claim locally: days 2 with flat true becomes days 3 with flat false, so entry 2
    // turns claimed and no entry is claimable. Refresh then clears the red point before the pop-up
    // event goes out.
    m_LoginActivityMessage->flat = false;
    ++m_LoginActivityMessage->days;
    Refresh();
    GameApplication::Current().DispatchEvent(
        ActivityRewardEvent(ActivityRewardEvent::ShowEvent, {ActivityType::Login, reply}));
}

void MysticalRewardPanel::Describe(engine::Type<MysticalRewardPanel>& type) {
    type.Field("ReceiveBtn", &MysticalRewardPanel::ReceiveBtn)
        .Field("HaveReceiveBtn", &MysticalRewardPanel::HaveReceiveBtn)
        .Field("Time", &MysticalRewardPanel::Time);
}

// The button handlers are added outside the null checks that guard the reply handlers, so this
// must run once per panel.
void MysticalRewardPanel::Setup() {
    ReceiveBtn->onClick += {this, &MysticalRewardPanel::OnReceive};
    HaveReceiveBtn->onClick += {this, [] {}};
    if (!m_MysticalActivityDataResponse) {
        m_MysticalActivityDataResponse =
            Make<NetResponseHandler<MysticalActivityDataCallbackMessage>>(CmdId::MysticalActivityData);
        m_MysticalActivityDataResponse->OnSuccessEvent +=
            {this, &MysticalRewardPanel::OnMysticalActivityDataCallback};
    }
    if (!m_MysticalActivityReceiveResponse) {
        m_MysticalActivityReceiveResponse =
            Make<NetResponseHandler<MysticalActivityReceiveCallbackMessage>>(CmdId::MysticalActivityReceive);
        m_MysticalActivityReceiveResponse->OnSuccessEvent +=
            {this, &MysticalRewardPanel::OnMysticalActivityReceiveCallback};
    }
}

void MysticalRewardPanel::OnFirstFrame() {
    IsInvokeTime = false;
    // Starts the repeating tick that InvokeTimeOut serves. It runs whether or not a countdown is
    // active; IsInvokeTime tells the two cases apart.
    CallLater({this, &MysticalRewardPanel::InvokeTimeOut}, 0, 1);
}

void MysticalRewardPanel::OnDestroyed() {
    if (m_MysticalActivityDataResponse) NetManager::GetInstance()->RemoveHandler(CmdId::MysticalActivityData);
    if (m_MysticalActivityReceiveResponse)
        NetManager::GetInstance()->RemoveHandler(CmdId::MysticalActivityReceive);
}

// Clearing _isReceive makes the claim button ignore presses until the data reply, or the end of a
// countdown already running, sets it again.
void MysticalRewardPanel::Show() {
    _isReceive = false;
    Owner()->SetActive(true);
    Send(Make<MysticalActivityDataMessage>());
}

void MysticalRewardPanel::OnMysticalActivityDataCallback(Ptr<MysticalActivityDataCallbackMessage> reply) {
    if (!reply) return;
    _isReceive = reply->flat;
    // With flat set the reward is ready, so the countdown is disarmed; otherwise the next tick
    // could act on the seconds left from an earlier one.
    if (reply->flat) {
        Second = 0;
        IsInvokeTime = false;
        SetShown(Time, false);
        SetShown(ReceiveBtn, true);
    } else {
        StartCountdown(reply->time);
        SetShown(ReceiveBtn, false);
    }
    SetShown(HaveReceiveBtn, false);
    OnRedPoint(_isReceive);
}

// Any countdown above 0 arms the tick, so that one of a single second also ends in a claimable reward.
void MysticalRewardPanel::StartCountdown(int seconds) {
    Second = seconds;
    IsInvokeTime = seconds > 0;
    // The clamp affects only the text. A time of -5 is displayed as 0, while Second keeps -5 and
    // the tick stays unarmed.
    Time->SetText(TimeUtil::GetTimeFormat(std::max(seconds, 0)));
    SetShown(Time, true);
}

// Counts down by one per tick. From 3 it shows 2, then 1, and on the third tick reaches 0 and
// offers the reward.
void MysticalRewardPanel::InvokeTimeOut() {
    // This also runs with no countdown active, so Second drifts below zero when idle.
    // StartCountdown overwrites it, so no leftover carries into the next countdown.
    --Second;
    if (Second > 0) {
        IsInvokeTime = true;
        Time->SetText(TimeUtil::GetTimeFormat(Second));
        SetShown(Time, true);
        SetShown(ReceiveBtn, false);
        SetShown(HaveReceiveBtn, false);
        return;
    }
    // Lets the end of a countdown act once: the flag is cleared below, and later ticks stop here
    // until StartCountdown arms it again.
    if (!IsInvokeTime) return;
    _isReceive = true;
    SetShown(Time, false);
    SetShown(ReceiveBtn, true);
    SetShown(HaveReceiveBtn, false);
    OnRedPoint(true);
    IsInvokeTime = false;
}

// _isReceive stays set after sending; the receive callback clears it once the server confirms.
void MysticalRewardPanel::OnReceive() {
    if (!_isReceive) return;
    PlayUISound(UIAudioEvent::CLICK);
    Send(Make<MysticalActivityReceiveMessage>());
}

void MysticalRewardPanel::SendGetMessage(int closeType) {
    if (closeType == 0) Send(Make<MysticalActivityReceiveMessage>());
}

void MysticalRewardPanel::OnMysticalActivityReceiveCallback(
    Ptr<MysticalActivityReceiveCallbackMessage> reply) {
    if (!reply || !reply->flat) return;
    _isReceive = false;
    OnRedPoint(false);
    SetShown(ReceiveBtn, false);
    SetShown(HaveReceiveBtn, false);
    // The claim reply brings the wait for the next reward, so the view returns to its countdown
    // without a new data request.
    StartCountdown(reply->time);
    GameApplication::Current().DispatchEvent(
        ActivityRewardEvent(ActivityRewardEvent::ShowEvent, {ActivityType::Mystical, reply}));
}

void ActivityPanel::Describe(engine::Type<ActivityPanel>& type) {
    type.Field("MenuItems", &ActivityPanel::MenuItems)
        .Field("m_MysticalReward", &ActivityPanel::m_MysticalReward)
        .Field("m_LoginReward", &ActivityPanel::m_LoginReward)
        .Field("LoginActivity", &ActivityPanel::LoginActivity)
        .Field("MysticalActivity", &ActivityPanel::MysticalActivity);
}

// The child views are set up first, because they own the handlers that answer the requests their
// Show sends.
void ActivityPanel::Setup() {
    m_MysticalReward->Setup();
    m_LoginReward->Setup();
    m_MysticalReward->OnRedPoint += {this, &ActivityPanel::OnMysticalRedPoint};
    m_LoginReward->OnRedPoint += {this, &ActivityPanel::OnLoginRedPoint};
    if (!m_ActivityListDataResponse) {
        m_ActivityListDataResponse = Make<NetResponseHandler<ActivityListMessage>>(CmdId::ActivityList);
        m_ActivityListDataResponse->OnSuccessEvent += {this, &ActivityPanel::OnActivityListDataCallback};
    }
    AccountModule& accounts = RequireModule<AccountModule>();
    accounts.LoginSuccessedEvent += {this, &ActivityPanel::OnLogin};
    // Covers a login that finished before this subscription. OnLogin raises OnRedPoint at once, so
    // a listener added after Setup must read GetAtiveNewState for the first value.
    if (accounts.HasLogin) OnLogin();
}

void ActivityPanel::OnDestroyed() {
    m_MysticalReward->OnRedPoint -= {this, &ActivityPanel::OnMysticalRedPoint};
    m_LoginReward->OnRedPoint -= {this, &ActivityPanel::OnLoginRedPoint};
    if (m_ActivityListDataResponse) {
        m_ActivityListDataResponse->OnSuccessEvent -= {this, &ActivityPanel::OnActivityListDataCallback};
        NetManager::GetInstance()->RemoveHandler(CmdId::ActivityList);
    }
}

void ActivityPanel::Show() {
    Owner()->SetActive(true);
    InitMenu();
    // The menu is joined before the toggle is switched, so a change raised here already reaches
    // OnMysticalReward.
    MenuItems[0]->SetIsOn(true);
    Send(Make<GetActivityListMessage>());
}

void ActivityPanel::InitMenu() {
    if (_menuInited) return;
    _menuInited = true;
    MenuItems[0]->onValueChanged += {this, &ActivityPanel::OnMysticalReward};
    MenuItems[1]->onValueChanged += {this, &ActivityPanel::OnLoginReward};
    // Called directly so that the first view appears even if the toggle was already on and reports
    // no change.
    OnMysticalReward(true);
}

// Switching tabs can report both the toggle going off and the one coming on. Only the latter acts,
// showing its own view and hiding the other.
void ActivityPanel::OnMysticalReward(bool on) {
    if (!on) return;
    m_MysticalReward->Show();
    m_LoginReward->Hide();
}

void ActivityPanel::OnLoginReward(bool on) {
    if (!on) return;
    m_LoginReward->Show();
    m_MysticalReward->Hide();
}

// Listed ids only switch entries on; an id missing from the list leaves its entry as it was, and
// unknown ids are skipped.
void ActivityPanel::OnActivityListDataCallback(Ptr<ActivityListMessage> reply) {
    if (!reply) return;
    for (const int id : reply->list) {
        if (id == static_cast<int>(ActivityType::Login) && LoginActivity)
            LoginActivity->Owner()->SetActive(true);
        if (id == static_cast<int>(ActivityType::Mystical) && MysticalActivity)
            MysticalActivity->Owner()->SetActive(true);
    }
}

void ActivityPanel::OnLogin() {
    const auto& account = RequireModule<AccountModule>().CurrentAccount;
    // Without an account or role data the list is empty, which clears both marks. Both are set
    // before RefreshRedPoint, so listeners get one event with the final result.
    const List<int> points =
        account && account->roleData ? account->roleData->GetActivityRedPoints() : List<int>();
    SetRedPoint(ActivityType::Login, points.Contains(static_cast<int>(ActivityType::Login)));
    SetRedPoint(ActivityType::Mystical, points.Contains(static_cast<int>(ActivityType::Mystical)));
    RefreshRedPoint();
}

// The value is stored even when the type has no tab or the tab has no mark, so the overall flag
// still counts it.
void ActivityPanel::SetRedPoint(ActivityType type, bool value) {
    m_RedPointDic.Set(type, value);
    const int tab = type == ActivityType::Mystical ? 0 : type == ActivityType::Login ? 1 : -1;
    if (tab >= 0 && MenuItems.HasIndex(tab))
        if (const Ref<SceneObject> mark = MenuItems[tab]->Owner()->Find("newIcon")) mark->SetActive(value);
}

void ActivityPanel::RefreshRedPoint() {
    // If login waits and mystical does not, the flag is true; it falls once the last waiting one
    // is cleared. An empty map gives false.
    activityHaveNew = std::ranges::any_of(m_RedPointDic.Values(), [](bool on) { return on; });
    OnRedPoint(activityHaveNew);
}

void ActivityRewardItem::Describe(engine::Type<ActivityRewardItem>& type) {
    type.Field("Icon", &ActivityRewardItem::Icon)
        .Field("Name", &ActivityRewardItem::Name)
        .Field("Num", &ActivityRewardItem::Num);
}

void ActivityRewardPanel::Describe(engine::Type<ActivityRewardPanel>& type) {
    type.Base<CommonPanel>()
        .Field("ConfirmBtn", &ActivityRewardPanel::ConfirmBtn)
        .Field("Item", &ActivityRewardPanel::Item)
        .Field("Grid", &ActivityRewardPanel::Grid)
        .Field("EffectTrans", &ActivityRewardPanel::EffectTrans);
}

void ActivityRewardPanel::OnInited() {
    CommonPanel::OnInited();
    ConfirmBtn->onClick += {this, &ActivityRewardPanel::OnConfirm};
    Item->Owner()->SetActive(false);
    // This event is the only link to the views that claim; they hold no reference to the pop-up.
    _gameApplication->AddEventListener(ActivityRewardEvent::ShowEvent,
                                       {this, &ActivityRewardPanel::OnActivityReward});
}

void ActivityRewardPanel::OnActivityReward(const CoreEvent& event) {
    const auto* reward = event.As<ActivityRewardEvent>();
    if (!reward) return;
    const auto items = DataConfigManager::GetInstance()->GetConfigData<ItemConfigData>("item_data");
    // Lines are reused between claims, so those of a longer earlier list must be hidden first.
    for (const Ref<ActivityRewardItem>& line : m_ActivityRewardItemDic.Values()) line->Hide();
    List<List<int>> list;
    // The type decides which reply class the message is cast to; a failed cast leaves the list
    // empty.
    if (reward->Data.Type == ActivityType::Login)
        if (const auto reply = reward->Data.Message.As<LoginActivityReceiveCallbackMessage>())
            list = reply->list;
    if (reward->Data.Type == ActivityType::Mystical)
        if (const auto reply = reward->Data.Message.As<MysticalActivityReceiveCallbackMessage>())
            list = reply->list;

    for (int index = 0; index < list.Count(); ++index) {
        if (list[index].size() < 2) continue;
        const int id = list[index][0], count = list[index][1];
        Ref<ActivityRewardItem> line = m_ActivityRewardItemDic.ValueOr(index);
        if (!line) line = m_ActivityRewardItemDic.Add(index, engine::Instantiate(Item, Grid));
        const Ptr<ItemData> item = items->GetItemDataById(id);
        // An id missing from the item table still gets a line with its count and an empty name,
        // but no balance is changed for it.
        line->Name->SetText(AmountText(item ? engine::Localization::Translate(item->Name) : "", count));
        if (item) ShowItemIcon(*line->Icon, item->IconPath);
        line->Show();
        if (item) AddRewardData(item->TypeID, count);
    }
    Show();
}

// The item's TypeID is cast unchecked, so its numbers must match those of MailRewardDataType.
void ActivityRewardPanel::AddRewardData(int type, int num) {
    ApplyReward(static_cast<MailRewardDataType>(type), num);
}

void ActivityRewardPanel::OnConfirm() {
    PlayUISound(UIAudioEvent::CLICK);
    Hide();
}

// The step is per frame, not per second: sixty frames turn the effect by 120 and thirty by 60, so
// its speed follows the frame rate.
void ActivityRewardPanel::OnFrame() {
    if (EffectTrans)
        EffectTrans->SetLocalRotation(EffectTrans->LocalRotation() * engine::FromEuler({0, 0, -2}));
}

} // namespace Script
