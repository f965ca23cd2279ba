/*
 * Shows the mail box: a list of entries, the detail of the selected mail, and an overlay for
 * claimed rewards. A list reply is turned into MailData records, one entry is built for each, and
 * the first is switched on, which fills the detail through the same path as a tap. Opening,
 * claiming and deleting send one command with a different operation number, noted in _pending
 * until its answer comes. The answer then removes the entry and, for a claim, shows the rewards
 * and credits them locally. MailData is shared between the list entry, the panel's selection and
 * the pending note.
 */
#include "economy/mail/MailPanel.h"

#include "account/AccountModule.h"
#include "core/application/GameApplication.h"
#include "core/ui/UICanvas.h"
#include "core/ui/UIEventCenter.h"
#include "economy/currency/CurrencyModule.h"
#include "economy/mail/MailModule.h"
#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/messages/RewardMessages.h"
#include "net/protocol/NetManager.h"
#include "net/resources/ResourceModule.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/GameConfigData.h"
#include "shell/config/tables/ItemConfigData.h"
#include "shell/game/events/EconomyEvents.h"
#include "shell/ui/UISound.h"
#include "shell/ui/UText.h"

#include <ctime>

namespace Script {
namespace {

constexpr std::int64_t kDayMs = 86'400'000;
const Color kSelectedTitle{1, 0.847f, 0.478f, 1};

// Looks an item up in the item_data table; callers test the result for null before using it.
Ptr<ItemData> ItemOf(int id) {
    return DataConfigManager::GetInstance()->GetConfigData<ItemConfigData>("item_data")->GetItemDataById(id);
}

// The sprite is made for the image's own rectangle, so the image needs its final size before this
// is called.
void ShowItemIcon(engine::Image& image, const ItemData& item) {
    image.SetSprite(ResourceModule::CreateUISprite(GameConfigData::GetImageRootPath("Item/" + item.IconPath),
                                                   image.Rectangle().LocalRect()));
}

// An id with no item falls back to its digits, so id 42 reads "42" and the tile still has a label.
std::string ItemName(int id) {
    const Ptr<ItemData> item = ItemOf(id);
    return item ? engine::Localization::Translate(item->Name) : std::to_string(id);
}

} // namespace

Ptr<MailData> MailData::From(const MailRewardCallBackData& record) {
    const auto mail = Make<MailData>();
    mail->Id = record.Id;
    mail->Title = record.Title;
    mail->Content = record.Message;
    // Whole days, rounded down: 216,000,000 ms is two and a half days and gives 2, and anything
    // under one day gives 0.
    mail->LeftTime = record.ExpireTime / kDayMs;
    mail->CreateTime = record.CreateTime;
    mail->Status = record.Status;
    const std::string rewards = record.PropIdStrs;
    // Rewards come as id:count pairs split by commas. "101:5,102:3," gives two pairs, as the empty
    // piece after the last comma is dropped.
    for (const std::string& pair : engine::unicode::Split(rewards, ",", engine::unicode::Empties::Drop)) {
        const List<std::string> parts = engine::unicode::Split(pair, ":");
        const auto id = parts.size() == 2 ? engine::unicode::ParseInt(parts[0]) : std::nullopt;
        const auto count = parts.size() == 2 ? engine::unicode::ParseInt(parts[1]) : std::nullopt;
        // A pair without exactly two parts, with a part that is not a number, or with an id not in
        // the table is logged and skipped; the other pairs still count.
        const Ptr<ItemData> item = id ? ItemOf(*id) : nullptr;
        if (!item || !count) {
            engine::Log::Warning("a mail names a reward that is not a known item: {}", pair);
            continue;
        }
        mail->RewardDataList.push_back({*count, *id, static_cast<MailRewardDataType>(item->TypeID)});
    }
    // The kind follows the raw text, not the parsed list: a mail whose pairs were all skipped
    // still counts as a reward mail and offers the claim button.
    mail->MailTypes = rewards.empty() ? MailType::TextMail : MailType::RewardMail;
    return mail;
}

// Makes a body fit for plain text display: the listed spellings of the line break tag become
// newlines.
std::string MailBodyText(std::string_view body) {
    std::string text(body);
    for (const std::string_view tag : {"<br/>", "<br />", "<br>", "<BR>", "<BR/>", "<BR />"})
        text = engine::unicode::Replace(text, tag, "\n");
    // The first argument is the six typed characters of the escape, not the character itself; they
    // become a real no-break space.
    return engine::unicode::Replace(text, "\\u00A0", "\u00A0");
}

// Formats a time in milliseconds as a day in the device's time zone. Zero means no time is known
// and gives an empty text.
std::string MailDateText(std::int64_t createTimeMs) {
    if (createTimeMs == 0) return "";
    const std::time_t seconds = static_cast<std::time_t>(createTimeMs / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The tm fields count years from 1900 and months from 0, so tm_year 124 and tm_mon 0 print as
    // 2024 and 01.
    return fmt::format("[{:04}.{:02}.{:02}]", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void MailItem::Describe(engine::Type<MailItem>& type) {
    type.Field("Title", &MailItem::Title)
        .Field("NewFlagImg", &MailItem::NewFlagImg)
        .Field("MailIconImg", &MailItem::MailIconImg);
}

void MailItem::SetData(Ptr<MailData> data) {
    Data = std::move(data);
    Title->SetText(engine::Localization::Translate(Data->Title));
    // The flag is switched on first, then off for a text mail already read, so the result does not
    // depend on what the entry showed before.
    NewFlagImg->Owner()->SetActive(true);
    if (Data->MailTypes == MailType::TextMail && Data->Status == 1) HideNewFlag();
    const Ref<engine::Toggle> toggle = Owner()->GetComponent<engine::Toggle>();
    // Removing the handler before adding it keeps a single subscription when an entry is filled
    // again.
    toggle->onValueChanged -= {this, &MailItem::OnToggle};
    toggle->onValueChanged += {this, &MailItem::OnToggle};
    // Brings the icon and title colour in line with the toggle at once. If the toggle is on, this
    // also raises ToggleEvent.
    OnToggle(toggle->IsOn());
}

void MailItem::HideNewFlag() { NewFlagImg->Owner()->SetActive(false); }

// Only switching on is reported; switching off just restores the unselected look, so moving
// between entries gives the panel one event.
void MailItem::OnToggle(bool on) {
    MailIconImg->Owner()->SetActive(on);
    Title->SetColor(on ? kSelectedTitle : Color(1, 1, 1, 1));
    if (on) ToggleEvent(Data);
}

void MailRewardItem::Describe(engine::Type<MailRewardItem>& type) {
    type.Field("ConfrimBtn", &MailRewardItem::ConfrimBtn)
        .Field("NameText", &MailRewardItem::NameText)
        .Field("Pic", &MailRewardItem::Pic);
}

// Old click handlers are cleared first, so a tile filled twice still reports one tap.
void MailRewardItem::SetData(const MailRewardData& data) {
    _itemData = data;
    ConfrimBtn->onClick.Clear();
    ConfrimBtn->onClick += {this, [this] { ConfirmEvent(_itemData); }};
    NameText->SetText(AmountText(ItemName(data.Id), data.Num));
    if (const Ptr<ItemData> item = ItemOf(data.Id)) ShowItemIcon(*Pic, *item);
}

void ShowMailRewardView::Describe(engine::Type<ShowMailRewardView>& type) {
    type.Field("roleItemRenderer", &ShowMailRewardView::roleItemRenderer)
        .Field("Root", &ShowMailRewardView::Root)
        .Field("EffectTrans", &ShowMailRewardView::EffectTrans)
        .Field("ShowOkBtn", &ShowMailRewardView::ShowOkBtn);
}

void ShowMailRewardView::OnCreated() {
    roleItemRenderer->Owner()->SetActive(false);
    if (ShowOkBtn) ShowOkBtn->onClick += {this, &ShowMailRewardView::OnOk};
}

// Rebuilds the tiles. Children are destroyed from the last index down, so the indexes still to
// visit stay valid, and the template is spared because the new tiles are copied from it.
void ShowMailRewardView::SetData(const List<MailRewardData>& dataList) {
    _dataList = dataList;
    // The places of the tiles taken before go too.
    for (int k = Root->ChildCount() - 1; k >= 0; --k)
        if (const Ref<SceneObject> tile = Root->Child(k); tile != roleItemRenderer->Owner())
            tile->DestroyNow();
    _itemList.clear();
    for (const MailRewardData& reward : _dataList) {
        const Ref<MailRewardItem> tile = engine::Instantiate(roleItemRenderer, Root);
        tile->Owner()->SetActive(true);
        tile->SetData(reward);
        tile->ConfirmEvent += {this, &ShowMailRewardView::OnShopItemClick};
        _itemList.push_back(tile);
    }
    // A claim with no readable rewards leaves the overlay hidden.
    Owner()->SetActive(!_itemList.empty());
}

// Takes one tile off the overlay. This is display only: the amounts were already credited when the
// claim was answered.
void ShowMailRewardView::OnShopItemClick(MailRewardData reward) {
    PlayUISound(UIAudioEvent::CLICK);
    // With one tile left, this tap takes the last one and the overlay closes.
    if (_itemList.size() == 1) Owner()->SetActive(false);
    const auto tapped = std::ranges::find_if(
        _itemList, [&](const Ref<MailRewardItem>& tile) { return tile->GetItemData().Id == reward.Id; });
    if (tapped == _itemList.end()) return;
    // The taken tile is made invisible and untouchable rather than destroyed, so it keeps its
    // place and the others do not shift. The next SetData destroys it.
    const Ref<engine::CanvasGroup> place = (*tapped)->Owner()->AddComponent<engine::CanvasGroup>();
    place->SetAlpha(0);
    place->takesPointers = place->interactable = false;
    (*tapped)->ConfirmEvent.Clear();
    (*tapped)->Owner()->SetName("TakenReward");
    // Erasing comes last because it invalidates the iterator used above.
    _itemList.erase(tapped);
}

// Closes the overlay with tiles untaken; their objects stay under Root until the next SetData.
void ShowMailRewardView::OnOk() {
    PlayUISound(UIAudioEvent::CLICK);
    _itemList.clear();
    Owner()->SetActive(false);
}

// Each frame adds a turn of 2 degrees about z to the current rotation, so the effect keeps
// spinning from where it stood.
void ShowMailRewardView::OnFrame() {
    if (EffectTrans)
        EffectTrans->SetLocalRotation(EffectTrans->LocalRotation() * engine::FromEuler({0, 0, -2}));
}

using Self = MailPanel;

void MailPanel::Describe(engine::Type<MailPanel>& type) {
    type.Base<CommonPanel>()
        .Field("CloseBtn", &Self::CloseBtn)
        .Field("ItemRenderer", &Self::ItemRenderer)
        .Field("RewardItem", &Self::RewardItem)
        .Field("MailTitle", &Self::MailTitle)
        .Field("MailContent", &Self::MailContent)
        .Field("MailLeftTime", &Self::MailLeftTime)
        .Field("MailCreateTime", &Self::MailCreateTime)
        .Field("GetRewardBtn", &Self::GetRewardBtn)
        .Field("DeleteBtn", &Self::DeleteBtn)
        .Field("NoEmptyTrans", &Self::NoEmptyTrans)
        .Field("EmptyTrans", &Self::EmptyTrans)
        .Field("DetailTrans", &Self::DetailTrans)
        .Field("NoSelectionTrans", &Self::NoSelectionTrans)
        .Field("ShowView", &Self::ShowView);
}

// The entry, the reward row and the overlay start hidden; the first two are templates that are
// only ever copied.
void MailPanel::OnInited() {
    CommonPanel::OnInited();
    CloseBtn->onClick += {this, &Self::OnClose};
    GetRewardBtn->onClick += {this, &Self::OnGet};
    DeleteBtn->onClick += {this, &Self::OnDelete};
    ItemRenderer->Owner()->SetActive(false);
    RewardItem->Owner()->SetActive(false);
    ShowView->Owner()->SetActive(false);
    ResetDetail();
}

// Listeners are added before the request goes out, so the reply finds the panel ready. OnHide
// removes the same two.
void MailPanel::OnShow() {
    MailModule& mail = RequireModule<MailModule>();
    mail.OnMailListSuccess += {this, &Self::CallBackSuccess};
    mail.OnMailUseSuccess += {this, &Self::UseMailCallBackSuccess};
    NetManager::GetInstance()->SendCmdRequest(Make<MailListMessage>());
}

void MailPanel::OnHide() {
    MailModule& mail = RequireModule<MailModule>();
    mail.OnMailListSuccess -= {this, &Self::CallBackSuccess};
    mail.OnMailUseSuccess -= {this, &Self::UseMailCallBackSuccess};
    // With the notes gone, an answer to an earlier command finds no match if the panel is shown
    // again.
    _pending.clear();
    // Rewards are credited when they are claimed: what was not taken goes with the mail box.
    ShowView->Owner()->SetActive(false);
    // The panel has stopped listening by now, so while it stays hidden this reply serves other
    // listeners of the module's event.
    NetManager::GetInstance()->SendCmdRequest(Make<MailListMessage>());
}

void MailPanel::OnClose() {
    PlayUISound(UIAudioEvent::CLOSEWINDOW);
    Hide();
}

// Rebuilds the whole list from the reply, dropping the old entries and the selection that pointed
// at one of them.
void MailPanel::CallBackSuccess(Ptr<MailListCallbackMessage> reply) {
    if (reply->TotalNum == 0) {
        NoEmptyTrans->SetActive(false);
        EmptyTrans->SetActive(true);
        return;
    }
    NoEmptyTrans->SetActive(true);
    EmptyTrans->SetActive(false);
    for (const Ref<MailItem>& entry : _itemList) entry->Owner()->DestroyNow();
    _itemList.clear();
    ResetDetail();
    for (const Ptr<MailRewardCallBackData>& record : reply->datas) {
        if (!record) continue;
        const Ref<MailItem> entry = engine::Instantiate(ItemRenderer, ItemRenderer->Owner()->Parent());
        entry->Owner()->SetActive(true);
        entry->Owner()->SetName(fmt::format("Mail{}", record->Id));
        // Must come before SetData, which reads the toggle: the copy starts off whatever the
        // template's state, and no change event is raised.
        entry->Owner()->GetComponent<engine::Toggle>()->SetIsOnSilently(false);
        entry->SetData(MailData::From(*record));
        // Subscribed after SetData, so filling an entry cannot select it.
        entry->ToggleEvent += {this, &Self::OnToggleClick};
        _itemList.push_back(entry);
    }
    ItemRenderer->Owner()->SetActive(false);
    // Switching the first toggle on runs MailItem::OnToggle, then ToggleEvent, then OnToggleClick,
    // which fills the detail. The test covers a reply whose records were all null.
    if (!_itemList.empty()) _itemList.front()->Owner()->GetComponent<engine::Toggle>()->SetIsOn(true);
}

// Makes a mail the current one and fills the detail. The selection is stored first because Send
// reads it.
void MailPanel::OnToggleClick(Ptr<MailData> mail) {
    _SelectedMailId = mail->Id;
    _curMailData = mail;
    showDataList = mail->RewardDataList;
    const bool isText = mail->MailTypes == MailType::TextMail;
    // Opening an unread text mail reports it as read. Status changes at once, without waiting for
    // the answer, so selecting it again sends nothing.
    if (isText && mail->Status == 0) {
        Send(0);
        mail->Status = 1;
    }
    if (isText)
        if (const Ref<MailItem> entry = FindEntry(mail->Id)) entry->HideNewFlag();
    DetailTrans->SetActive(true);
    NoSelectionTrans->SetActive(false);
    // One button shows at a time: a text mail can be deleted, a reward mail can be claimed.
    DeleteBtn->Owner()->SetActive(isText);
    GetRewardBtn->Owner()->SetActive(!isText);
    GetRewardBtn->SetInteractable(true);

    ClearRewardRows();
    // The server may write a title or a body as a term of the game's, to be read in the player's language.
    MailTitle->SetText(engine::Localization::Translate(mail->Title));
    // Translation runs first, so break tags inside the translated text are turned into newlines
    // too.
    MailContent->SetText(MailBodyText(engine::Localization::Translate(mail->Content)));
    MailCreateTime->SetText(MailDateText(mail->CreateTime));
    // The day count carries its own colour inside the white sentence: with 3 days left, only the 3
    // is tinted.
    MailLeftTime->SetText(fmt::format(
        "<color=#FFFFFF>{}</color>",
        engine::Localization::Translate(
            "mail_days_left", {"days", fmt::format("<color=#FFE096>{}</color>",
                                                   engine::Localization::Number(mail->LeftTime))})));
    for (const MailRewardData& reward : mail->RewardDataList) {
        const Ref<engine::Image> row = engine::Instantiate(RewardItem, RewardItem->Owner()->Parent());
        row->Owner()->SetActive(true);
        // The name and the count read as one line under the icon, as amounts read everywhere.
        const auto label = [&](std::string_view part) {
            return row->Owner()->Find(part)->GetComponent<engine::Text>();
        };
        // Name and icon need the item's record; the amount below is written either way.
        if (const Ptr<ItemData> item = ItemOf(reward.Id)) {
            label("Amount/Name")->SetText(engine::Localization::Translate(item->Name));
            ShowItemIcon(*row, *item);
        }
        label("Amount/Num")->SetText(AmountText(reward.Num));
        rewardItemList.push_back(row->Owner());
    }
    RewardItem->Owner()->SetActive(false);
}

// Sends an operation for the selected mail, or nothing when none is selected. 0 marks it read, 1
// claims its rewards, and any other value removes it without granting anything.
void MailPanel::Send(int operation) {
    if (!_curMailData || _SelectedMailId == 0) return;
    // Operation 0 follows from selecting a mail, not from pressing a button, so it makes no click
    // sound.
    if (operation != 0) PlayUISound(UIAudioEvent::CLICK);
    _OperateType = operation;
    // A claim stays one until it is answered.
    if (operation == 1) GetRewardBtn->SetInteractable(false);
    // The note holds its own id and mail, because the selection may have moved on by the time the
    // answer arrives.
    _pending.push_back({_SelectedMailId, operation, _curMailData});
    NetManager::GetInstance()->SendCmdRequest(Make<UseMailMessage>(_SelectedMailId, operation));
}

// Matches the answer to the oldest note for that mail. Opening and then deleting mail 7 leaves two
// notes, 0 first, so answers are taken in the order of sending. An answer with no note is ignored.
void MailPanel::UseMailCallBackSuccess(Ptr<UseMaiCallBackMessage> reply) {
    const auto sent = std::ranges::find(_pending, reply->Id, &Pending::mailId);
    if (sent == _pending.end()) return;
    // Copied before the erase, which invalidates the iterator.
    const Pending answered = *sent;
    _pending.erase(sent);
    // A refused command changes nothing in the list. A refused claim gives the button back only if
    // its mail is still the one shown.
    if (!reply->Flat) {
        if (answered.operation == 1 && answered.mailId == _SelectedMailId)
            GetRewardBtn->SetInteractable(true);
        return;
    }
    if (answered.operation == 0) return;

    if (const Ref<MailItem> removed = FindEntry(answered.mailId)) {
        // The entry leaves the list before its object is destroyed, so later searches never touch
        // a dead one.
        _itemList.Remove(removed);
        removed->Owner()->DestroyNow();
    }
    // Claim mail 7, select mail 9, and the answer for 7 removes its entry while the detail of 9
    // stays.
    if (answered.mailId == _SelectedMailId) ResetDetail();
    if (_itemList.empty()) {
        NoEmptyTrans->SetActive(false);
        EmptyTrans->SetActive(true);
    }
    if (answered.operation != 1) return;
    // Uses the mail kept in the note, not the current selection, which may have been reset just
    // above. Every reward is credited here, before any tile is tapped.
    ShowView->SetData(answered.mail->RewardDataList);
    for (const MailRewardData& reward : answered.mail->RewardDataList) ApplyReward(reward.Type, reward.Num);
}

// Reads Data without a test: entries join the list only after SetData. Callers check the result,
// as the mail may have no entry.
Ref<MailItem> MailPanel::FindEntry(std::int64_t mailId) const {
    return _itemList.Find([&](const Ref<MailItem>& item) { return item->Data->Id == mailId; });
}

// Adds a claimed reward to the local state. The type comes from the item's TypeID, and values with
// no case here change nothing.
void ApplyReward(MailRewardDataType type, int num) {
    CurrencyModule& currencies = RequireModule<CurrencyModule>();
    switch (type) {
    case MailRewardDataType::Coin:
    case MailRewardDataType::Diamond: {
        const CurrencyType currency =
            type == MailRewardDataType::Coin ? CurrencyType::Coin : CurrencyType::Diamond;
        // SetCurrency takes the new total, not the difference: 500 held and 200 granted sets 700.
        // The sum is made in 64 bits.
        currencies.SetCurrency(currency, currencies.GetCurrencyCount(currency) + std::int64_t{num});
        break;
    }
    case MailRewardDataType::Vigor:
        // Vigor is not stored here; the amount goes out as an event on the app canvas for its
        // listeners to apply.
        GameApplication::Current().AppUiCanvas()->GetUiEventCenter()->DispatchEvent(RewardEvent(type, num));
        break;
    case MailRewardDataType::ResurrectionNum:
        if (const auto& account = RequireModule<AccountModule>().CurrentAccount; account && account->roleData)
            account->roleData->relivePoint += num;
        break;
    default: break;
    }
}

// Returns to the state with no mail selected. The zero id and null mail also make Send do nothing
// until an entry is chosen.
void MailPanel::ResetDetail() {
    _SelectedMailId = 0;
    _curMailData = nullptr;
    for (const Ref<engine::Text>& text : {MailTitle, MailContent, MailLeftTime, MailCreateTime})
        text->SetText("");
    GetRewardBtn->Owner()->SetActive(false);
    DeleteBtn->Owner()->SetActive(false);
    ClearRewardRows();
    DetailTrans->SetActive(false);
    NoSelectionTrans->SetActive(true);
}

// Destroys only the copied rows; the RewardItem template is never in this list, so it survives for
// the next mail.
void MailPanel::ClearRewardRows() {
    for (const Ref<SceneObject>& row : rewardItemList) row->DestroyNow();
    rewardItemList.clear();
}

} // namespace Script
