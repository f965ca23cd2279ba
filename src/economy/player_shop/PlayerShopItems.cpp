/*
 * Draws the rows of the shop and fetches the pictures of players' goods. SetData stores the record
 * and calls the virtual UpdateView, which in the base fills the texts, shows the cached icon and
 * then gets the icon bundle, from the cache if it is there and otherwise by download. Both ways
 * end in TakeIcons, which tells listeners such as the detail view that the pictures are ready.
 * Official rows replace this path with a local image and a palette page, and the player's own rows
 * add withdrawal.
 */
#include "economy/player_shop/PlayerShopItems.h"

#include "economy/currency/CurrencyModule.h"
#include "economy/player_shop/PlayerShopDownloader.h"
#include "economy/shop/ShopModule.h"
#include "engine/files/Files.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/messages/ShopMessages.h"
#include "net/protocol/NetManager.h"
#include "net/resources/ResourceModule.h"
#include "net/resources/SentPictures.h"
#include "shell/config/ConfigDataName.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/GameConfigData.h"
#include "shell/config/tables/EditSourcePageListData.h"
#include "shell/game/GameManager.h"
#include "shell/storage/FileExtension.h"
#include "shell/ui/Alert.h"
#include "shell/ui/UText.h"

namespace Script {

using player_shop::IconPair;

Ptr<engine::Sprite> GoodsPlaceholder() {
    return ResourceModule::GetInternallySprite("thumbs/player_shop/goods");
}

// False also covers a file that exists but gives no sprite. A missing file leaves the image as it
// was.
bool ShowPicture(const Ref<engine::Image>& image, const std::string& path) {
    if (!image || path.empty() || !engine::Files::Exists(path)) return false;
    // The cache file may have been replaced since it was last shown.
    ResourceModule::RemoveSprite(ImageCacheType::Other, path);
    image->SetSprite(ResourceModule::CreateUISprite(path, image->Rectangle().LocalRect()));
    return static_cast<bool>(image->GetSprite());
}

void PlayerShopItemBase::Describe(engine::Type<PlayerShopItemBase>& type) {
    using Self = PlayerShopItemBase;
    type.Field("Icon", &Self::Icon)
        .Field("Name", &Self::Name)
        .Field("IdText", &Self::IdText)
        .Field("CurrencyIcon", &Self::CurrencyIcon)
        .Field("Price", &Self::Price)
        .Field("PurchasedText", &Self::PurchasedText)
        .Field("ItemButton", &Self::ItemButton)
        .Field("locker", &Self::locker)
        .Field("AmountText", &Self::AmountText)
        .Method("OnClickItemBtn", &Self::OnClickItemBtn);
}

void PlayerShopItemBase::OnCreated() {
    if (ItemButton) ItemButton->onClick += {this, &PlayerShopItemBase::OnClickItemBtn};
}

void PlayerShopItemBase::SetData(Ptr<PlayerShopItemData> data) {
    // The record is stored before the view is updated. The other methods read it without a null
    // test, so SetData has to be the first call on a new row.
    _data = std::move(data);
    UpdateView();
}

void PlayerShopItemBase::SetAmountText(int num) {
    if (!AmountText) return;
    const Ref<SceneObject> parent = AmountText->Owner()->Parent();
    // The label's parent is switched, not just the label. With 0 the parent is hidden and the text
    // left alone; with 3 it is shown and the term is filled with NUM as 3.
    parent->SetActive(num >= 1);
    if (num < 1) return;
    const CountedTerm counted = Counted("player_shop_mats_num", "NUM", num);
    AmountText->SetTerm(counted.term, counted.values);
}

void PlayerShopItemBase::ShowCachedIcon() {
    // Rows can be given new data, and a picture still loading for the old goods must not appear on
    // the new ones.
    _showingIcon.Stop();
    const Ptr<engine::Sprite> placeholder = GoodsPlaceholder();
    const auto path = player_shop::CachePath(_data->Thumb + FileExtension::PLAYER_SHOP_THUMB);
    // No file yet is the normal case for goods seen for the first time. The icon is shown again
    // once the bundle has been stored.
    if (!path || !engine::Files::Exists(*path)) return Icon->SetSprite(placeholder);
    _showingIcon = SentPictures::Show(Icon, *path, placeholder);
}

void PlayerShopItemBase::UpdateView() {
    const PlayerShopItemData& data = *_data;
    Name->SetText(data.Name);
    CurrencyIcon->SetSprite(ResourceModule::GetCurrencyIcon(data.BuyType));
    Price->SetText(engine::Localization::Number(data.Price));
    PurchasedText->SetText(engine::Localization::Number(data.TotalPurchased));
    if (IdText) IdText->SetText(fmt::format("ID: {}", data.Id));
    if (locker) locker->SetActive(data.IsLocked);
    ShowCachedIcon();

    // A bundle of twenty pictures at the server's bound takes megabytes: it is read aside, and once.
    _readingIcons.Stop();
    // A cached bundle ends the work here, so goods already fetched cost no download.
    if (player_shop::IconBundles::AreCached(data.Thumb)) {
        // The row may be destroyed before the read ends, so the callback holds a reference and
        // tests it.
        _readingIcons = player_shop::IconBundles::Read(
            data.Thumb, [row = Ref<PlayerShopItemBase>(this)](const player_shop::IconBundle& read) {
                if (row) row->TakeIcons(read);
            });
        return;
    }
    // Offline, the row keeps its texts and whatever icon ShowCachedIcon found. Nothing here tries
    // again until the next UpdateView.
    if (!NetManager::IsNetWorkAvailable()) return;
    const Ptr<Downloader> download = NetManager::GetInstance()->SendDownloadRequest(data.ResUrl);
    if (!download) return;
    // The cache is filled even if the row is gone by then.
    download->DownloadCompleteEvent +=
        [row = Ref<PlayerShopItemBase>(this), thumb = data.Thumb](const Ptr<Downloader>& done) {
            // The key is captured apart from the row because the record can no longer be reached
            // through a row that is gone.
            if (row) return row->OnDownloadComplete(done);
            player_shop::IconBundles::Store(thumb, done->DownloadData, {});
        };
    download->DownloadErrorEvent += {this, &PlayerShopItemBase::OnDownloadErrorEvent};
}

void PlayerShopItemBase::TakeIcons(player_shop::IconBundle read) {
    icons = std::move(read);
    iconsName.clear();
    // Names are listed once each, in bundle order, while the amount counts every picture. A bundle
    // named a, b, a gives two names and an amount of 3.
    for (const auto& [name, picture] : *icons)
        if (!iconsName.Contains(name)) iconsName.push_back(name);
    SetAmountText(icons->Count());
    // Raised last, since a listener reads icons straight away and must find them filled.
    OnLoadedIcons(iconsName);
}

void PlayerShopItemBase::SavePlayerShopThumbCache(const std::string& fileName,
                                                  std::span<const std::uint8_t> bytes) {
    // The span is only a view of the caller's bytes, so they are copied into a buffer that Store
    // can keep.
    player_shop::IconBundles::Store(
        fileName, Bytes(bytes.begin(), bytes.end()),
        [row = Ref<PlayerShopItemBase>(this)](const player_shop::IconBundle& kept) {
            if (!row) return;
            row->TakeIcons(kept);
            // The icon drawn by UpdateView came from before the pictures were stored, so it is
            // looked up once more.
            row->ShowCachedIcon();
        });
}

void PlayerShopItemBase::OnDownloadComplete(const Ptr<Downloader>& downloader) {
    SavePlayerShopThumbCache(_data->Thumb, downloader->DownloadData);
}

void PlayerShopItem::Describe(engine::Type<PlayerShopItem>& type) {
    type.Base<PlayerShopItemBase>()
        .Field("AuthorText", &PlayerShopItem::AuthorText)
        .Field("BuyBtn", &PlayerShopItem::BuyBtn)
        .Field("Purchased", &PlayerShopItem::Purchased);
}

void PlayerShopItem::OnCreated() {
    PlayerShopItemBase::OnCreated();
    // Each button leads to its own action, and UpdatePurchased shows just one of the two.
    BuyBtn->onClick += {this, &PlayerShopItem::OnBuy};
    Purchased->onClick += {this, &PlayerShopItem::OnDownload};
}

void PlayerShopItem::UpdateView() {
    // The base comes first for the common fields and the bundle; the author and the buttons are
    // this class's part.
    PlayerShopItemBase::UpdateView();
    AuthorText->SetText(_data->Author);
    UpdatePurchased();
}

void PlayerShopItem::UpdatePurchased() {
    Purchased->Owner()->SetActive(_data->IsPurchased);
    BuyBtn->Owner()->SetActive(!_data->IsPurchased);
}

void PlayerShopItem::SetPurchased() {
    // The record is shared with the list that holds it, so the goods remain owned when their row
    // is built again from that list.
    _data->IsPurchased = true;
    UpdatePurchased();
}

void PlayerShopItem::OnBuy() {
    const CurrencyModule& currencies = RequireModule<CurrencyModule>();
    // A balance equal to the price is enough: 100 against 100 goes on to the confirmation, 99 gets
    // the alert. The price is widened to compare in 64 bits.
    if (currencies.GetCurrencyCount(_data->BuyType) < static_cast<std::int64_t>(_data->Price)) {
        Alert::ShowWithKey("shop_currency_not_enough");
        return;
    }
    Alert::ShowWithKey("shop_buy_notice", AlertShowType::OK_Cancel,
                       {"PRICE", engine::Localization::Number(_data->Price), "CURRENCY_TYPE",
                        currencies.GetCurrencyName(_data->BuyType)},
                       {this, &PlayerShopItem::OnConfirm});
}

void PlayerShopItem::OnConfirm(AlertCloseType closeType) {
    // BuyRequest is virtual, so official goods share this confirmation but buy through the shop
    // module.
    if (closeType == AlertCloseType::OK) BuyRequest();
}

void PlayerShopItem::OnDownload() {
    Make<PlayerShopDownloader>()->Download(_data->Id, _data->Thumb, _data->IsLocked);
}

void PlayerShopItem::BuyRequest() {
    const auto buy = Make<PlayerShopBuy>();
    buy->resId = static_cast<int>(_data->Id);
    NetManager::GetInstance()->SendCmdRequest(buy);
}

void OfficialShopItem::Describe(engine::Type<OfficialShopItem>& type) { type.Base<PlayerShopItem>(); }

// Does not call the base version, which would look for a bundle on the server. The picture is an
// image file named by the table, and the amount comes from the palette page, so icons stays empty
// on these rows.
void OfficialShopItem::UpdateView() {
    const PlayerShopItemData& data = *_data;
    if (locker) locker->SetActive(data.IsLocked);
    if (IdText) IdText->SetText(fmt::format("ID: {}", data.Id));
    Name->SetText(data.Name);
    CurrencyIcon->SetSprite(ResourceModule::GetCurrencyIcon(data.BuyType));
    Price->SetText(engine::Localization::Number(data.Price));
    PurchasedText->SetText("0");
    ShowPicture(Icon, GameConfigData::GetImageRootPath(data.Thumb));
    SetAmountText(GetResCount());
    AuthorText->SetText("");
    UpdatePurchased();
}

// Keeps the table in the caller's own pointer and returns a reference to that pointer, which is
// valid only as long as the caller's object lives.
const Ptr<EditSourcePageListData>& ReadOnce(Ptr<EditSourcePageListData>& editSource) {
    if (!editSource) editSource = DataConfigManager::GetInstance()->GetEditSourcePageListData();
    return editSource;
}

int OfficialShopItem::GetResCount() {
    const Ptr<EditSourcePageData> page = ReadOnce(editSource)->GetPageData(_data->PackageId);
    // Counts every entry of the page; 0 makes SetAmountText hide the label.
    return page ? page->Data.Count() : 0;
}

// Its results reach the panel through the shop module's events.
void OfficialShopItem::BuyRequest() { RequireModule<ShopModule>().BuyItem(_data->Id); }

void MyShopItem::Describe(engine::Type<MyShopItem>& type) {
    type.Base<PlayerShopItemBase>().Field("WithdrawBtn", &MyShopItem::WithdrawBtn);
}

void MyShopItem::OnCreated() {
    // Without the base call a click on the row itself would no longer open the detail view.
    PlayerShopItemBase::OnCreated();
    WithdrawBtn->onClick += {this, &MyShopItem::OnWithdraw};
}

void MyShopItem::OnWithdraw() {
    Alert::ShowWithKey("player_shop_confirm_withdraw", AlertShowType::OK_Cancel, {},
                       {this, &MyShopItem::OnConfirm});
}

void MyShopItem::OnConfirm(AlertCloseType closeType) {
    // The row does not send anything itself. It hands itself to the list, which subscribes in
    // MyShopList::AddData.
    if (closeType == AlertCloseType::OK) WithdrawEvent(Ref<MyShopItem>(this));
}

} // namespace Script
