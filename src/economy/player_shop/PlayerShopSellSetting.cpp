/*
 * Collects a selection of block groups with a name, a price and a description, and uploads them as
 * one offer. The selection lives in _data: the strip SellLib works on that list through a pointer,
 * while the library AddLibView hands back a list of its own that replaces it. An upload passes
 * through Check, is copied into a Sent and goes to the server, and from then on the answer is
 * handled from that copy and never from the fields. Each showing raises _form, and an answer
 * carries the number it was sent under, which decides whether it may touch the form.
 */
#include "economy/player_shop/PlayerShopSellSetting.h"

#include "account/AccountModule.h"
#include "core/utils/UtilString.h"
#include "economy/player_shop/PlayerShopItems.h"
#include "economy/player_shop/PlayerShopPackage.h"
#include "engine/files/Compression.h"
#include "engine/files/Files.h"
#include "engine/reflect/Json.h"
#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "levels/files/LevelLimits.h"
#include "levels/files/LevelPackage.h"
#include "net/protocol/NetError.h"
#include "net/protocol/NetManager.h"
#include "shell/game/GameManager.h"
#include "shell/game/RestrictWordFilterModule.h"
#include "shell/storage/FileExtension.h"
#include "shell/storage/GroupBlockUserData.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/ui/Alert.h"
#include "shell/ui/UISound.h"
#include "shell/ui/UText.h"

namespace Script {
namespace {

// A name that is not plain is turned away before any path is made from it; UpdateIcon makes the
// same test. The empty result means no picture, whether the name or the reading failed.
std::optional<Bytes> ReadUserPicture(const std::string& name) {
    if (!engine::Files::IsPlainName(name)) return std::nullopt;
    return engine::Files::Read(LocalStorageManager::GetInstance()->GetUserImagePath(name));
}

// The code may arrive as text or as a number, and both become text, so that "0" and 0 compare
// alike. Any other kind gives an empty text, which is not "0" and so never counts as success.
std::string ErrorCodeText(const engine::Json& code) {
    if (code.IsString()) return code.AsString();
    return code.IsNumber() ? std::to_string(code.AsInt()) : "";
}

} // namespace

void PlayerShopSellSetting::Describe(engine::Type<PlayerShopSellSetting>& type) {
    using Self = PlayerShopSellSetting;
    type.Field("NameText", &Self::NameText)
        .Field("PriceText", &Self::PriceText)
        .Field("DescText", &Self::DescText)
        .Field("CoinToggle", &Self::CoinToggle)
        .Field("DiamondToggle", &Self::DiamondToggle)
        .Field("OkBtn", &Self::OkBtn)
        .Field("CancelBtn", &Self::CancelBtn)
        .Field("CloseBtn", &Self::CloseBtn)
        .Field("Thumb", &Self::Thumb)
        .Field("NoneImage", &Self::NoneImage)
        .Field("lockToggle", &Self::lockToggle)
        .Field("AddLibView", &Self::AddLibView)
        .Field("SellLib", &Self::SellLib)
        .Field("tipView", &Self::tipView)
        .Field("uploading", &Self::uploading)
        .Field("priceTips", &Self::priceTips);
}

// Show and Hide call this first, because they use child views that OnCreated wires up and may run
// before the engine has called it.
void PlayerShopSellSetting::EnsureCreated() {
    if (!_created) OnCreated();
}

void PlayerShopSellSetting::OnCreated() {
    // The flag is set before the wiring, so a second run, from the engine or from EnsureCreated,
    // returns here. Without it the events below would hold each handler twice.
    if (std::exchange(_created, true)) return;
    OkBtn->onClick += {this, &PlayerShopSellSetting::UploadItem};
    CancelBtn->onClick += {this, &PlayerShopSellSetting::OnClose};
    CloseBtn->onClick += {this, &PlayerShopSellSetting::OnClose};
    NameText->validator = &PlayerShopSellSetting::OnValidateName;
    DescText->validator = &PlayerShopSellSetting::OnValidateName;
    NameText->onValueChanged += {this, &PlayerShopSellSetting::OnNameChanged};
    DescText->onValueChanged += {this, &PlayerShopSellSetting::OnDescChanged};
    // The empty picture invites a tap, so it opens the library as the add button does.
    NoneImage->onClick += {this, [this] {
                               UpdataSelected();
                               AddLibView->Show(_data);
                           }};
    CoinToggle->onValueChanged += {this, &PlayerShopSellSetting::OnCoinType};
    DiamondToggle->onValueChanged += {this, &PlayerShopSellSetting::OnDiamondType};
    SellLib->LibItemSelectEvent += {this, &PlayerShopSellSetting::OnSelectNewItem};
    SellLib->OnAddAction = {this, &PlayerShopSellSetting::OnShowAddLib};
    AddLibView->ConfirmEvent += {this, &PlayerShopSellSetting::OnAddConfirmEvent};
    SellLib->Hide();
    AddLibView->Hide();
}

// Giving Thumb the placeholder's sprite makes it let go of the seller's picture. Clear then
// empties the fields and _data, which is why an upload under way needs its own copy of them.
void PlayerShopSellSetting::OnDisabled() {
    if (const Ref<engine::Image> placeholder = NoneImage->Owner()->GetComponent<engine::Image>())
        Thumb->SetSprite(placeholder->GetSprite());
    Clear();
}

void PlayerShopSellSetting::Show() {
    EnsureCreated();
    Clear();
    // A new form, which the answer to an earlier one leaves alone.
    ++_form;
    // An earlier upload may still be waiting. The new form does not wait with it: the button is
    // freed here, and the old answer no longer matches _form.
    ShowUploading(false);
    Owner()->SetActive(true);
    SellLib->Show(&_data);
}

// _form stays as it is, so an answer that comes after closing still matches and ends the upload.
// EndUpload then answers false because the object is inactive.
void PlayerShopSellSetting::Hide() {
    EnsureCreated();
    Owner()->SetActive(false);
    SellLib->Hide();
}

void PlayerShopSellSetting::OnClose() {
    PlayUISound(UIAudioEvent::CLOSEWINDOW);
    Hide();
}

// The silent setters keep the change handlers from running during the reset. The defaults are a
// sale for coins with the lock on.
void PlayerShopSellSetting::Clear() {
    DescText->SetTextSilently("");
    NameText->SetTextSilently("");
    PriceText->SetTextSilently("");
    CoinToggle->SetIsOnSilently(true);
    // OnCoinType does not run after a silent change, so the coin hint has to be written by hand.
    ShowTerm(*priceTips, kCoinHint);
    lockToggle->SetIsOnSilently(true);
    DiamondToggle->SetIsOnSilently(false);
    NoneImage->Owner()->SetActive(true);
    Thumb->Owner()->SetActive(false);
    tipView->SetActive(false);
    _data.clear();
    AddLibView->Hide();
    // Comes after _data is emptied, since it reads the list to choose between picture and
    // placeholder and to bring back the add button.
    UpdateIcon();
}

// Judges one character by itself, without looking at the text around it. A forbidden one is
// answered with 0, any other with itself.
char32_t PlayerShopSellSetting::OnValidateName(const std::string& /*text*/, int /*index*/,
                                               char32_t character) {
    return AccountUtil::IsForbiddenChar(character) ? 0 : character;
}

void PlayerShopSellSetting::OnNameChanged(const std::string& text) {
    std::string filtered = RestrictWordFilterModule::Filter(text, "*");
    // Written back only when the filter changed something, and silently, so that the correction
    // does not call this handler again.
    if (filtered != text) NameText->SetTextSilently(std::move(filtered));
}

void PlayerShopSellSetting::OnDescChanged(const std::string& text) {
    std::string filtered = RestrictWordFilterModule::Filter(text, "*");
    if (filtered != text) DescText->SetTextSilently(std::move(filtered));
}

// A toggle reports being switched off as well. Only the one switched on writes the hint, so the
// order in which the two toggles report does not matter.
void PlayerShopSellSetting::OnCoinType(bool isOn) {
    if (isOn) ShowTerm(*priceTips, kCoinHint);
}

void PlayerShopSellSetting::OnDiamondType(bool isOn) {
    if (isOn) ShowTerm(*priceTips, kDiamondHint);
}

void PlayerShopSellSetting::ShowAddButton() {
    if (SellLib->AddItemBtn)
        SellLib->AddItemBtn->Owner()->SetActive(_data.Count() < PlayerShopSellLib::kMostGroups);
}

void PlayerShopSellSetting::UpdataSelected() {
    PlayUISound(UIAudioEvent::CLICK);
    ShowAddButton();
    SellLib->Show(&_data);
}

void PlayerShopSellSetting::OnShowAddLib() {
    PlayUISound(UIAudioEvent::CLICK);
    AddLibView->Show(_data);
}

// The library's answer replaces the whole selection, so groups unticked there drop out. It is
// copied into the same list object, and the strip's pointer to _data stays good.
void PlayerShopSellSetting::OnAddConfirmEvent(const GroupList& selection) {
    PlayUISound(UIAudioEvent::CLICK);
    _data = selection;
    UpdateIcon();
    UpdataSelected();
}

// Groups are compared by pointer. A group already in the list is not added again, and removing the
// first one makes the next group the cover, hence UpdateIcon.
void PlayerShopSellSetting::OnSelectNewItem(Ptr<GroupBlockUserDataItem> group, bool selected) {
    PlayUISound(UIAudioEvent::CLICK);
    if (!selected)
        std::erase(_data, group);
    else if (!_data.Contains(group))
        _data.push_back(group);
    UpdateIcon();
}

// The first group's picture is the cover. The tests run from left to right: an empty list is never
// indexed, and no path is made from a name that is not plain. If any step fails, the placeholder
// shows instead, so exactly one of the two is visible.
void PlayerShopSellSetting::UpdateIcon() {
    const bool shown =
        !_data.empty() && engine::Files::IsPlainName(_data[0]->Thumb) &&
        ShowPicture(Thumb, LocalStorageManager::GetInstance()->GetUserImagePath(_data[0]->Thumb));
    Thumb->Owner()->SetActive(shown);
    NoneImage->Owner()->SetActive(!shown);
    ShowAddButton();
}

bool PlayerShopSellSetting::Check() {
    if (_data.empty()) {
        Alert::ShowWithKey("player_shop_need_select_lib", AlertShowType::OK_Cancel);
        return false;
    }
    // Trimmed first, so a name made of spaces counts as missing. A missing description or price
    // does not stop the sale.
    if (engine::unicode::Trim(NameText->GetText()).empty()) {
        Alert::ShowWithKey("player_shop_no_item_name", AlertShowType::OK_Cancel);
        return false;
    }
    // What the server and the buyers' games would refuse, read as they read it: the groups together, and
    // each as a level takes it, which a group kept in the library before its present bounds may not be.
    if (const std::optional<LevelRefusal> refusal =
            player_shop::CheckGoods(player_shop::WritePackage(_data), LevelLimits::OfTheGame())) {
        engine::Log::Warning("goods are not offered: {}", refusal->detail);
        // A refusal that names a limit is told with that limit in words; any other gets the
        // general message, and its detail goes to the log alone.
        if (refusal->over)
            Alert::ShowWithKey("player_shop_goods_over", AlertShowType::Return,
                               {"what", refusal->over->InWords()});
        else
            Alert::ShowWithKey("player_shop_goods_refused");
        return false;
    }
    return true;
}

Bytes PlayerShopSellSetting::GetCompressBytes(std::span<const std::uint8_t> bytes) {
    return engine::Compression::Compress(bytes, engine::Compression::Format::Gzip);
}

void PlayerShopSellSetting::UploadItem() {
    // The flag stops a second upload even when this is called by something other than the disabled
    // button.
    if (_uploading || !Check()) return;
    Sent sent{.name = engine::unicode::Trim(NameText->GetText()),
              .desc = DescText->GetText(),
              .price = engine::unicode::Trim(PriceText->GetText()),
              .forCoins = CoinToggle->IsOn(),
              .groups = _data};
    if (sent.price.empty()) sent.price = "0";
    // An empty price has become "0" by now and passes. "-5" parses as below zero and stops here,
    // before anything is sent.
    if (const auto price = engine::unicode::ParseInt64(sent.price); price && *price < 0) {
        Alert::ShowWithKey(kNegativePrice);
        return;
    }
    // Coins are asked first, so they win if both toggles are on: coins give "2", diamonds alone
    // "1", neither "0".
    const std::string priceType = sent.forCoins ? "2" : DiamondToggle->IsOn() ? "1" : "0";

    Map<std::string, UploadFile> files;
    files.Set("file_resource_asset", {"group_data", player_shop::WritePackage(sent.groups)});
    files.Set("file_resource_image_l",
              {"icon_data", player_shop::WriteIconBundle(sent.groups, &ReadUserPicture)});
    Map<std::string, std::string> fields;
    fields.Set("price", sent.price);
    fields.Set("playerShopLock", lockToggle->IsOn() ? "True" : "False");
    fields.Set("priceType", priceType);
    fields.Set("description", engine::unicode::Trim(sent.desc));
    fields.Set("resourceName", sent.name);
    fields.Set("version", "");

    const Ptr<Uploader> upload =
        NetManager::GetInstance()->SendUploadRequest(kUploadPath, std::move(files), std::move(fields));
    // No uploader means that no answer will come, so the form must not start waiting; it stays
    // open and filled in.
    if (!upload) return;
    ShowUploading(true);
    // The form number is captured now. Read when the answer comes, _form would match itself even
    // after the form had been opened again.
    upload->UploadCompleteEvent +=
        {this, [this, sent, form = _form](const Bytes& reply) { OnUploadComplete(sent, form, reply); }};
    upload->UploadErrorEvent += {this, [this, form = _form](const std::string&) { OnUploadError(form); }};
}

// Keeps the flag, the button and the waiting sign in step; change the flag only through here.
void PlayerShopSellSetting::ShowUploading(bool isUploading) {
    _uploading = isUploading;
    OkBtn->SetInteractable(!isUploading);
    uploading->SetActive(isUploading);
}

// For example, form 3 uploads, is closed and opened again as form 4. The answer for 3 gets false
// and leaves the waiting state of form 4 alone.
bool PlayerShopSellSetting::EndUpload(int form) {
    if (form != _form) return false;
    ShowUploading(false);
    return Owner()->IsActiveSelf();
}

void PlayerShopSellSetting::OnUploadComplete(const Sent& sent, int form, const Bytes& bytes) {
    // Done before the reply is read, so the button comes back on every way out below, a reply that
    // cannot be parsed included.
    const bool isShown = EndUpload(form);
    std::string code;
    std::int64_t id = 0;
    std::optional<WhatIsOver> over;
    try {
        const engine::Json reply = engine::Json::Parse(engine::AsText(bytes));
        code = ErrorCodeText(reply["errCode"]);
        if (reply.IsObject()) over = WhatIsOver::FromNamed(reply["reason"]);
        // Buying names the goods in 32 bits, so a larger id could never be bought.
        if (code == "0" && !reply["resId"].IsNull()) id = engine::FromJson<int>(reply["resId"]);
    } catch (const std::exception&) {
        Alert::ShowWithKey("player_shop_upload_failed");
        return;
    }
    // A numeric code is looked up as a message, with "system_exception" as the fallback key, and
    // the limit that the reply names, if any, is passed along with it.
    if (code != "0") {
        const std::optional<std::int64_t> number = engine::unicode::ParseInt64(code);
        if (!number) return void(Alert::ShowWithKey("player_shop_stack_has_reached_limit"));
        // Goods that the server reads as the buyers' games would, and refuses, are told why.
        Alert::Show(WhatIsOver::Because(engine::Localization::Translate(NetError::GetErrorMessageKey(
                                            static_cast<int>(*number), "system_exception")),
                                        over));
        return;
    }
    // Of the goods, the reply supplies just the id; the rest comes from what was sent and from the
    // account's nickname.
    const auto item = Make<PlayerShopItemData>();
    item->Id = id;
    item->Name = sent.name;
    item->BuyType = sent.forCoins ? CurrencyType::Coin : CurrencyType::Diamond;
    item->Desc = sent.desc;
    item->Author = RequireModule<AccountModule>().GetNickName();
    item->Price = static_cast<int>(engine::unicode::ParseInt64(sent.price).value_or(0));
    item->Thumb = sent.groups.empty() ? "" : std::string(sent.groups[0]->Thumb);

    const std::string cached = item->Thumb + FileExtension::PLAYER_SHOP_THUMB;
    // The seller's own picture is put in the shop's cache under the goods' thumb name, unless a
    // file is already there. Failing to read it does not hold back the event below.
    if (const auto path = player_shop::CachePath(cached); path && !engine::Files::Exists(*path))
        if (const std::optional<Bytes> picture = ReadUserPicture(item->Thumb))
            player_shop::WriteCache(cached, *picture);
    StackSuccessfulEvent(item);
    // The goods are announced in any case, but the form is closed only if it is still the one that
    // sent them.
    if (isShown) Hide();
}

void PlayerShopSellSetting::OnUploadError(int form) {
    // The answer is not needed: the seller is told of the failure whichever form is open, and a
    // form still open keeps its contents for another try.
    EndUpload(form);
    Alert::ShowWithKey("player_shop_upload_failed");
}

} // namespace Script
