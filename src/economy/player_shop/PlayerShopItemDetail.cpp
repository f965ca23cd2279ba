/*
 * Fills the large view of one shop row and carries out the action chosen there. Show takes a row,
 * copies its texts and flags, borrows the row's icon for the large picture and builds one preview
 * per picture from a hidden template. If the row has no pictures yet, the view waits for the row's
 * OnLoadedIcons and builds the previews then. Picking a preview changes the large picture, while
 * buying goes back to the row and withdrawing goes out through PlayerShopWithdrawRequest.
 */
#include "economy/player_shop/PlayerShopItemDetail.h"

#include "economy/player_shop/PlayerShopItems.h"
#include "economy/player_shop/PlayerShopLists.h"
#include "engine/files/Files.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/resources/ResourceModule.h"
#include "net/resources/SentPictures.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/EditSourcePageListData.h"
#include "shell/storage/FileExtension.h"
#include "shell/ui/Alert.h"
#include "shell/ui/UISound.h"

namespace Script {

void PlayerShopDetailItem::Describe(engine::Type<PlayerShopDetailItem>& type) {
    type.Field("Thumb", &PlayerShopDetailItem::Thumb).Field("toggle", &PlayerShopDetailItem::toggle);
}

void PlayerShopDetailItem::OnCreated() {
    if (toggle) toggle->onValueChanged += {this, &PlayerShopDetailItem::OnClick};
}

// A null sprite hides the image, which is how a preview starts before ShowPicture gives it a file.
void PlayerShopDetailItem::SetData(Ptr<engine::Sprite> sprite) {
    Thumb->Owner()->SetActive(static_cast<bool>(sprite));
    Thumb->SetSprite(std::move(sprite));
}

void PlayerShopDetailItem::ShowPicture(const std::string& path) {
    Thumb->Owner()->SetActive(true);
    // Kept so that OnSelectedItem can read the same file again for the large picture. It stays
    // empty for previews that were given only a sprite.
    _path = path;
    _showing = SentPictures::Show(Thumb, path, GoodsPlaceholder());
}

void PlayerShopDetailItem::OnClick(bool isOn) {
    // A toggle also reports being switched off, and that must not select the preview left behind.
    if (isOn) OnSelectedEvent(Ref<PlayerShopDetailItem>(this));
}

void PlayerShopItemDetail::Describe(engine::Type<PlayerShopItemDetail>& type) {
    using Self = PlayerShopItemDetail;
    type.Field("NameText", &Self::NameText)
        .Field("PriceText", &Self::PriceText)
        .Field("DescText", &Self::DescText)
        .Field("CoinGo", &Self::CoinGo)
        .Field("DiamondGo", &Self::DiamondGo)
        .Field("OkBtn", &Self::OkBtn)
        .Field("BuyBtn", &Self::BuyBtn)
        .Field("OfflineBtn", &Self::OfflineBtn)
        .Field("CancelBtn", &Self::CancelBtn)
        .Field("CloseBtn", &Self::CloseBtn)
        .Field("Thumb", &Self::Thumb)
        .Field("NoneImage", &Self::NoneImage)
        .Field("lockYes", &Self::lockYes)
        .Field("lockNo", &Self::lockNo)
        .Field("detailRoot", &Self::detailRoot)
        .Field("detailItem", &Self::detailItem);
}

void PlayerShopItemDetail::OnCreated() {
    // Show and Hide call this themselves because they may run before the engine does. The flag
    // lets the handlers be added once, as a second subscription would run each click twice.
    if (std::exchange(_created, true)) return;
    for (const Ref<engine::Button>& close : {OkBtn, CancelBtn, CloseBtn})
        close->onClick += {this, &PlayerShopItemDetail::OnClose};
    OfflineBtn->onClick += {this, &PlayerShopItemDetail::OnOfflineBtn};
    BuyBtn->onClick += {this, &PlayerShopItemDetail::OnBuyBtn};
    lockYes->SetActive(true);
    lockNo->SetActive(false);
    // The template stays inactive; AddPreview switches on each copy.
    detailItem->Owner()->SetActive(false);
}

void PlayerShopItemDetail::OnDisabled() {
    // Stopped first, so that a picture still being read does not replace the placeholder set
    // below.
    _showingThumb.Stop();
    if (const Ref<engine::Image> placeholder = NoneImage->Owner()->GetComponent<engine::Image>())
        Thumb->SetSprite(placeholder->GetSprite());
    Clear();
}

void PlayerShopItemDetail::Show(Ref<PlayerShopItemBase> item) {
    // The order matters: shopItem must be set before Init and InitItems, which both read its data
    // without a null test.
    OnCreated();
    shopItem = item;
    Init();
    Owner()->SetActive(true);
    InitItems();
}

void PlayerShopItemDetail::Hide() {
    // A list hides its detail view while it is being created, possibly before this view has run
    // its own set-up.
    OnCreated();
    Owner()->SetActive(false);
    Clear();
    StopListening();
}

void PlayerShopItemDetail::StopListening() {
    // The row can be destroyed while the view still refers to it, hence the test.
    if (shopItem) shopItem->OnLoadedIcons -= {this, &PlayerShopItemDetail::OnLoadItems};
}

void PlayerShopItemDetail::Init() {
    const PlayerShopItemData& data = *shopItem->GetData();
    NameText->SetText(data.Name);
    DescText->SetText(data.Desc);
    PriceText->SetText(engine::Localization::Number(data.Price));
    CoinGo->SetActive(data.BuyType == CurrencyType::Coin);
    DiamondGo->SetActive(data.BuyType == CurrencyType::Diamond);
    lockYes->SetActive(data.IsLocked);
    lockNo->SetActive(!data.IsLocked);
    // The placeholder stands until UpdateIcon finds a sprite on the row.
    NoneImage->Owner()->SetActive(true);
    Thumb->Owner()->SetActive(false);
    // One of the three buttons shows. Own goods arrive from the server with IsPurchased true as
    // well, so IsMine decides first: both true gives OfflineBtn alone, only IsPurchased gives
    // OkBtn, neither gives BuyBtn.
    OfflineBtn->Owner()->SetActive(data.IsMine);
    OkBtn->Owner()->SetActive(!data.IsMine && data.IsPurchased);
    BuyBtn->Owner()->SetActive(!data.IsMine && !data.IsPurchased);
    UpdateIcon();
}

void PlayerShopItemDetail::UpdateIcon() {
    // Uses the sprite that the row already shows, so no file is read here. Without one the
    // placeholder from Init remains.
    if (!shopItem || !shopItem->Icon->GetSprite()) return;
    Thumb->SetSprite(shopItem->Icon->GetSprite());
    Thumb->Owner()->SetActive(true);
    NoneImage->Owner()->SetActive(false);
}

Ref<PlayerShopDetailItem> PlayerShopItemDetail::AddPreview(Ptr<engine::Sprite> sprite) {
    const Ref<PlayerShopDetailItem> preview = engine::Instantiate(detailItem, detailRoot);
    preview->Owner()->SetActive(true);
    preview->OnSelectedEvent += {this, &PlayerShopItemDetail::OnSelectedItem};
    preview->SetData(std::move(sprite));
    return preview;
}

// Rebuilds the previews from one of two sources: the palette page for official goods, or the row's
// icon bundle for goods of players. It may run twice for one showing, first to find the bundle
// missing and then from OnLoadItems.
void PlayerShopItemDetail::InitItems() {
    Clear();
    const PlayerShopItemData& data = *shopItem->GetData();
    const Rect previewRect = detailItem->Thumb->Rectangle().LocalRect();
    // Official rows never fetch a bundle, so without this branch the view would wait for an event
    // that does not come.
    if (dynamic_cast<const OfficialShopItemData*>(&data)) {
        const Ptr<EditSourcePageData> page = ReadOnce(editSource)->GetPageData(data.PackageId);
        if (!page) return;
        // Materials whose SrcId is 0 get no preview.
        for (const Ptr<EditSourcePageItemData>& material : page->Data)
            if (material->SrcId != 0)
                AddPreview(ResourceModule::CreateUISprite(material->ThumbPath(), previewRect));
        return;
    }
    if (!shopItem->icons || shopItem->icons->empty()) {
        // Removing before adding keeps a single subscription however often the view is shown for
        // the same row.
        shopItem->OnLoadedIcons -= {this, &PlayerShopItemDetail::OnLoadItems};
        shopItem->OnLoadedIcons += {this, &PlayerShopItemDetail::OnLoadItems};
        return;
    }
    // The row keeps the goods' own picture apart; the others are kept so as they are shown here.
    for (int i = 0; i < shopItem->icons->Count(); ++i) {
        const auto& [named, picture] = (*shopItem->icons)[i];
        // The first picture is filed under the goods' key and the others under their names in the
        // bundle. For goods 42 the first file is "player_shop_42" plus the extension, whatever
        // name the bundle gives it.
        const std::string name = i == 0 ? data.Thumb : named;
        const auto path = player_shop::CachePath(name + FileExtension::PLAYER_SHOP_THUMB);
        if (path && i > 0 && !picture.empty() && !engine::Files::Exists(*path))
            player_shop::WriteCache(name + FileExtension::PLAYER_SHOP_THUMB, picture);
        // A picture that the seller's game sent none of stands as the placeholder, as on the row.
        if (!path || !engine::Files::Exists(*path)) {
            AddPreview(GoodsPlaceholder());
            continue;
        }
        // The preview starts hidden without a sprite, and ShowPicture switches it on.
        AddPreview(nullptr)->ShowPicture(*path);
    }
}

void PlayerShopItemDetail::Clear() {
    // The template is a child of the same root and has to survive, as AddPreview copies it.
    for (const Ref<SceneObject>& child : detailRoot->Children())
        if (child != detailItem->Owner()) child->DestroyNow();
}

void PlayerShopItemDetail::OnClose() {
    PlayUISound(UIAudioEvent::CLOSEWINDOW);
    Hide();
}

void PlayerShopItemDetail::OnBuyBtn() {
    PlayUISound(UIAudioEvent::CLICK);
    // The view closes before the row opens its own alert about price or balance. What buying means
    // is left to the row's OnBuy.
    const Ref<PlayerShopItemBase> item = shopItem;
    Hide();
    if (item) item->OnBuy();
}

void PlayerShopItemDetail::OnOfflineBtn() {
    PlayUISound(UIAudioEvent::CLICK);
    Alert::ShowWithKey("player_shop_confirm_withdraw", AlertShowType::OK_Cancel, {},
                       {this, &PlayerShopItemDetail::OnOfflineConfirm});
}

void PlayerShopItemDetail::OnOfflineConfirm(AlertCloseType closeType) {
    // The row may have gone while the alert was open, so it is tested again before its id is read.
    if (closeType != AlertCloseType::OK || !shopItem) return;
    const std::int64_t id = shopItem->GetId();
    Hide();
    PlayerShopWithdrawRequest::Send(id);
}

void PlayerShopItemDetail::OnSelectedItem(Ref<PlayerShopDetailItem> preview) {
    // A preview whose picture has not arrived cannot be picked.
    if (!preview->Thumb->GetSprite()) return;
    // An earlier pick may still be loading and would otherwise land on top of this one.
    _showingThumb.Stop();
    // Another player's picture is read again at the size at which the large view draws it.
    if (!preview->Path().empty())
        _showingThumb = SentPictures::Show(Thumb, preview->Path(), preview->Thumb->GetSprite());
    else
        Thumb->SetSprite(preview->Thumb->GetSprite());
    Thumb->Owner()->SetActive(true);
    NoneImage->Owner()->SetActive(false);
}

void PlayerShopItemDetail::OnLoadItems(const List<std::string>& /*names*/) {
    // One notice is enough. The row fills its icons before it raises the event, so InitItems can
    // read them from there and the names are not needed.
    StopListening();
    // The pictures came after the view opened.
    if (Owner()->IsActiveSelf()) InitItems();
}

} // namespace Script
