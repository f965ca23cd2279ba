/*
 * Carries a share from the choice of a platform to the thanks for it. A show event makes
 * SharePanel look up the rows for the occasion and hand them to its items; a tap on an item passes
 * the picture, with a caption if there is one, to ZemSocial. The outcome leads to a request, whose
 * reply updates the role's count and is then announced as a reward event. On that event SharePanel
 * redraws its reward and title, and ShareRewardPanel opens. Both counts and title read the role
 * data, so it must be updated before the event goes out.
 */
#include "account/share/SharePanel.h"

#include "account/AccountModule.h"
#include "account/ZemSocial.h"
#include "account/share/ShareImageHandler.h"
#include "core/events/CoreEvent.h"
#include "core/ui/UiEvents.h"
#include "desktop/SocialSdk.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/text/Localize.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/messages/RewardMessages.h"
#include "online_levels/Widgets.h"
#include "shell/config/ConfigDataName.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/GameConfigData.h"
#include "shell/config/tables/ShareConfigData.h"
#include "shell/game/GameRequestModule.h"
#include "shell/game/events/AccountEvents.h"
#include "shell/ui/Alert.h"
#include "shell/ui/PromptText.h"
#include "shell/ui/UISound.h"
#include "shell/ui/UText.h"
#include "shell/ui/WebPage.h"

namespace Script {
namespace {

constexpr int kStamina = 202, kRevivePoints = 401;
/// These screens show what a share brings themselves.
constexpr std::array kOwnRewardTypes{3, 10};

// Null unless a player is logged in and has an account; SharedToday then counts 0, and
// OnShareCallback leaves the role alone.
Ptr<Net::RoleData> Role() {
    const AccountModule& account = RequireModule<AccountModule>();
    return account.HasLogin && account.CurrentAccount ? account.CurrentAccount->roleData : nullptr;
}

int SharedToday(int id) {
    const Ptr<Net::RoleData> role = Role();
    return role ? role->GetSharedNum(id) : 0;
}

std::string SharePicturePath() { return GameConfigData::GetImageRootPath("share/share"); }

} // namespace

void ShareItem::Describe(engine::Type<ShareItem>& type) {
    type.Field("ItemBtn", &ShareItem::ItemBtn)
        .Field("IconImage", &ShareItem::IconImage)
        .Field("TitleText", &ShareItem::TitleText)
        .Field("NumText", &ShareItem::NumText);
}

void ShareItem::OnCreated() {
    ItemBtn->onClick += {this, &ShareItem::OnItemClick};
    RequireModule<GameRequestModule>().OnShareCallback += {this, &ShareItem::OnShareCallback};
}

// Undoes the subscription made in OnCreated, so the module does not call an item that is gone. The
// manager and the module are looked up with checks, since without them there is nothing to undo.
void ShareItem::OnDestroyed() {
    if (GameManager* const game = GameManager::GetInstance())
        if (const auto requests = game->GetModule<GameRequestModule>())
            requests->OnShareCallback -= {this, &ShareItem::OnShareCallback};
}

void ShareItem::Show(Ptr<Script::ShareData> shareData, bool showNum, std::string caption) {
    ShareData = std::move(shareData);
    _showsCount = showNum;
    // The count starts from the role data at each opening; after that, OnShareCallback keeps it
    // current from the replies.
    CurShareNum = SharedToday(ShareData->Id);
    extraInfo = std::move(caption);
    ShowCount();
    Owner()->SetActive(true);
}

void ShareItem::ShowCount() {
    if (!NumText) return;
    // A share without a daily number has nothing to count.
    NumText->Owner()->SetActive(_showsCount && ShareData->DailyTimes >= 1);
    NumText->SetText(CountOutOf(CurShareNum, ShareData->DailyTimes));
}

void ShareItem::OnItemClick() {
    PlayUISound(UIAudioEvent::CLICK);
    if (!ShareData) return;
    // The order of the cases matters. A captioned share goes out whatever the count says. One
    // without a daily number goes out and asks the panel to close. The rest are held to the limit:
    // with DailyTimes at 3, a count of 2 still shares, and a count of 3 brings the alert.
    if (!extraInfo.empty()) return Share();
    if (ShareData->DailyTimes < 1) {
        Share();
        return UiEvents().DispatchEvent(ShareEvent(ShareEvent::HideEvent, {}, ""));
    }
    if (CurShareNum >= ShareData->DailyTimes) return void(Alert::ShowWithKey("今天分享次数已达上限！"));
    Share();
}

void ShareItem::Share() {
    const std::string target =
        ShareName::kOffered[static_cast<std::size_t>(Index) % ShareName::kOffered.size()];
    // Used in two ways: called directly with the plain picture, or given to the composer, which
    // calls it with the path of the finished JPEG. If composing fails, the error is logged and
    // nothing is shared.
    const auto share = [this, target](const std::string& picture) {
        ZemSocial::Instance()->Share(target, "", picture, "", "", {this, &ShareItem::OnShare});
    };
    if (extraInfo.empty()) return share(SharePicturePath());
    ShareImageHandler::HandlerShareImage(SharePicturePath(), extraInfo, share, [](const std::string& error) {
        engine::Log::Error("The picture to share cannot be made: {}", error);
    });
}

void ShareItem::OnShare(const std::string& /*platform*/, int /*stCode*/, const std::string& /*errorMsg*/) {
    // The server decides whether a share that failed or was cancelled counts.
    if (ShareData) RequireModule<GameRequestModule>().GetShareMessage(ShareData->Id);
}

void ShareItem::OnShareCallback(Ptr<GetShareCallbackMessage> reply) {
    // Each item listens to the same module, so the id picks the items that a reply concerns. When
    // one record fills all the items, they all accept it and store the same count.
    if (!reply || !ShareData || reply->id != ShareData->Id) return;
    CurShareNum = reply->count;
    // The role has to hold the new count before the reward event below, because SharePanel reads
    // it back through SharedToday when that event arrives.
    if (const Ptr<Net::RoleData> role = Role()) {
        // A reply with 0 points leaves the role's revive points as they are instead of clearing
        // them.
        if (reply->point > 0) role->relivePoint = reply->point;
        // The first share of the day is not listed yet.
        if (std::ranges::none_of(role->shareds, [&](const List<int>& pair) {
                return pair.Count() > 1 && pair[0] == reply->id;
            }))
            role->shareds.push_back({reply->id, reply->count});
        else
            role->SetSharedNum(reply->id, reply->count);
    }
    ShowCount();
    // ShareRewardPanel takes the row from this data to decide what to show, and ignores an event
    // without one.
    ShareEventData data;
    data.Type = ShareData->ShareType;
    data.ShareData = ShareData;
    UiEvents().DispatchEvent(ShareEvent(ShareEvent::RewardEvent, data, ""));
}

void SharePanel::Describe(engine::Type<SharePanel>& type) {
    type.Base<CommonPanel>()
        .Field("CloseBtn", &SharePanel::CloseBtn)
        .Field("HintText", &SharePanel::HintText)
        .Field("TitleText", &SharePanel::TitleText)
        .Field("ReminderGo", &SharePanel::ReminderGo)
        .Field("SpentGo", &SharePanel::SpentGo)
        .Field("RewardIcon202Image1", &SharePanel::RewardIcon202Image1)
        .Field("RewardIcon401Image1", &SharePanel::RewardIcon401Image1)
        .Field("RewardText1", &SharePanel::RewardText1)
        .Field("RewardIcon202Image2", &SharePanel::RewardIcon202Image2)
        .Field("RewardIcon401Image2", &SharePanel::RewardIcon401Image2)
        .Field("ShareItems", &SharePanel::ShareItems)
        .Field("OpenFolderBtn", &SharePanel::OpenFolderBtn);
}

void SharePanel::OnInited() {
    CommonPanel::OnInited();
    CloseBtn->onClick += {this, [this] {
                              PlayUISound(UIAudioEvent::CLOSEWINDOW);
                              Hide();
                          }};
    OpenFolderBtn->onClick += {this, [] {
                                   PlayUISound(UIAudioEvent::CLICK);
                                   OpenOwnFolder(desktop::SocialSdk::SharedFolder(), "share_folder_opened",
                                                 PromptText::kBelowDialog);
                               }};
    _eventCenter->AddEventListener(ShareEvent::ShowEvent, {this, &SharePanel::OnShowShare});
    _eventCenter->AddEventListener(ShareEvent::HideEvent, {this, &SharePanel::OnHideShare});
    _eventCenter->AddEventListener(ShareEvent::RewardEvent, {this, &SharePanel::OnShared});
}

void SharePanel::OnShow() { Owner()->SetAsLastSibling(); }

// Rows come in two forms. A single row under key 0 serves all the platforms; several rows are
// keyed from 1, one for each item position. Without a table, or with no usable row, the items stay
// hidden and nothing is chosen, but the panel still opens.
void SharePanel::OnShowShare(const CoreEvent& event) {
    const auto& share = event.Cast<ShareEvent>();
    const Ptr<ShareConfigData> table =
        DataConfigManager::GetInstance()->GetConfigData<ShareConfigData>(ConfigDataName::ShareData);
    const RowIndex<int, Script::ShareData> rows =
        table ? table->GetShareDatas(share.Data.Type) : RowIndex<int, Script::ShareData>();
    Ptr<Script::ShareData> chosen;
    // Hiding all items first clears what an earlier occasion showed, since the branches below only
    // ever switch items on.
    for (int index = 0; const Ref<ShareItem>& item : ShareItems) {
        item->Index = index++;
        item->Hide();
    }
    if (rows.Count() == 1 && rows.Contains(0)) {
        chosen = rows.At(0);
        // One count for every target, shown once by the title.
        for (const Ref<ShareItem>& item : ShareItems) item->Show(chosen, false, share.extraInfo);
    } else if (rows.Count() > 1) {
        // Item 0 takes the row with key 1, item 1 the row with key 2, and so on; an item without a
        // row stays hidden. The last row shown ends up as the chosen one, whose title and reward
        // the panel displays.
        for (const Ref<ShareItem>& item : ShareItems)
            if (const Ptr<Script::ShareData> row = rows.ValueOr(item->Index + 1)) {
                item->Show(row, true, share.extraInfo);
                chosen = row;
            }
    }
    // Both fields must be set before ShowReward, which reads the number of rows and goes on to
    // ShowTitle, which reads both.
    _chosen = chosen;
    _rows = rows.Count();
    if (chosen) ShowReward(*chosen);
    Show();
}

// The row stays the same after a share, but the role's count has moved, so the reminder may have
// to give way and the title needs its new number.
void SharePanel::OnShared(const CoreEvent& /*event*/) {
    if (_chosen) ShowReward(*_chosen);
}

void SharePanel::ShowReward(const Script::ShareData& chosen) {
    const int reward = chosen.ShareRewardType1;
    const bool known = reward == kStamina || reward == kRevivePoints;
    // Only a panel with one row can count as spent, because several rows each have their own
    // count. With DailyTimes at 3 and three shares made today, SpentGo replaces ReminderGo. A row
    // without a daily number is never spent.
    const bool spent = _rows == 1 && chosen.DailyTimes >= 1 && SharedToday(chosen.Id) >= chosen.DailyTimes;
    ReminderGo->SetActive(known && !spent);
    if (SpentGo) SpentGo->SetActive(known && spent);
    if (known) {
        ShowPart(RewardIcon202Image1, reward == kStamina);
        ShowPart(RewardIcon401Image1, reward == kRevivePoints);
        ShowPart(RewardIcon202Image2, false);
        ShowPart(RewardIcon401Image2, reward == kRevivePoints);
    }
    if (RewardText1) RewardText1->SetText(engine::Localization::Number(chosen.RewardAmount1));
    ShowTitle();
}

// With one row limited to 3 a day and one share made, the translated title is followed by that
// count in brackets. Several rows get the bare title, because their items show the counts
// themselves.
void SharePanel::ShowTitle() {
    if (!TitleText || !_chosen) return;
    const std::string title = engine::Localization::Translate(_chosen->Title);
    TitleText->SetText(
        _rows == 1 && _chosen->DailyTimes >= 1
            ? fmt::format("{} ({})", title, CountOutOf(SharedToday(_chosen->Id), _chosen->DailyTimes))
            : title);
}

void ShareRewardPanel::Describe(engine::Type<ShareRewardPanel>& type) {
    type.Base<CommonPanel>()
        .Field("CloseBtn", &ShareRewardPanel::CloseBtn)
        .Field("Icon202", &ShareRewardPanel::Icon202)
        .Field("Icon401", &ShareRewardPanel::Icon401)
        .Field("Num", &ShareRewardPanel::Num)
        .Field("RewardGo", &ShareRewardPanel::RewardGo)
        .Field("Title", &ShareRewardPanel::Title)
        .Field("ThanksText", &ShareRewardPanel::ThanksText);
}

void ShareRewardPanel::OnInited() {
    CommonPanel::OnInited();
    CloseBtn->onClick += {this, &ShareRewardPanel::OnClose};
    _eventCenter->AddEventListener(ShareEvent::RewardEvent, {this, &ShareRewardPanel::OnShareReward});
}

void ShareRewardPanel::OnShow() { Owner()->SetAsLastSibling(); }

void ShareRewardPanel::OnShareReward(const CoreEvent& event) {
    const Ptr<Script::ShareData> row = event.Cast<ShareEvent>().Data.ShareData;
    // An event without a row, or for one of the types that present their own reward, does not open
    // this panel.
    if (!row || std::ranges::find(kOwnRewardTypes, row->ShareType) != kOwnRewardTypes.end()) return;
    // This choice drives the rest: a known reward shows the icon and number under the "received"
    // title, anything else the thanks under the general one.
    const bool brings = row->ShareRewardType1 == kRevivePoints || row->ShareRewardType1 == kStamina;
    if (RewardGo) RewardGo->SetActive(brings);
    if (ThanksText) ThanksText->SetActive(!brings);
    if (Title) Title->SetTerm(brings ? "mail_received" : "share_reward_title");
    // With neither kind, icons and number keep their old contents; RewardGo, where present, has
    // been switched off above.
    if (row->ShareRewardType1 == kRevivePoints) {
        ShowPart(Icon202, false);
        ShowPart(Icon401, true);
        if (Num)
            Num->SetText(
                AmountText(engine::Localization::Translate("common_revive_coin"), row->RewardAmount1));
    } else if (row->ShareRewardType1 == kStamina) {
        ShowPart(Icon202, true);
        ShowPart(Icon401, false);
        if (Num)
            Num->SetText(AmountText(engine::Localization::Translate("common_stamina"), row->RewardAmount1));
    }
    Show();
}

// Only the thanks close: the share dialog beneath stays for another share, with its count brought up to date.
void ShareRewardPanel::OnClose() {
    PlayUISound(UIAudioEvent::CLOSEWINDOW);
    Hide();
}

} // namespace Script
