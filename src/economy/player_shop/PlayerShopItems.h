#pragma once

#include "economy/player_shop/IconBundles.h"
#include "economy/player_shop/PlayerShopItemData.h"
#include "economy/player_shop/PlayerShopPackage.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace Script {

class Downloader;
class EditSourcePageListData;
class UText;
enum class AlertCloseType;

/// What stands for a picture of goods that is missing, damaged or past a level's picture's bounds.
Ptr<engine::Sprite> GoodsPlaceholder();

/// Shows a picture file made to the image's size; false when there is none.
bool ShowPicture(const Ref<engine::Image>& image, const std::string& path);

/// One goods row of the player shop. It fetches the goods' icon bundle into the thumbnail cache.
class PlayerShopItemBase : public engine::Component {
public:
    Ref<engine::Image> Icon;
    Ref<engine::Text> Name;
    /// Optional.
    Ref<engine::Text> IdText;
    Ref<engine::Image> CurrencyIcon;
    Ref<engine::Text> Price, PurchasedText;
    /// Optional.
    Ref<engine::Button> ItemButton;
    Ref<SceneObject> locker;
    Ref<UText> AmountText;

    /// The names of the goods' pictures, the goods' own first.
    List<std::string> iconsName;
    Event<const List<std::string>&> OnLoadedIcons;
    /// Empty until the goods' bundle has been fetched, or read aside from the cache.
    player_shop::IconBundle icons;
    Event<Ref<PlayerShopItemBase>> OnClickItem;

    static void Describe(engine::Type<PlayerShopItemBase>& type);

    virtual void SetData(Ptr<PlayerShopItemData> data);
    virtual void SetAmountText(int num);
    virtual void OnBuy() {}
    virtual void UpdateView();

    const Ptr<PlayerShopItemData>& GetData() const { return _data; }
    std::int64_t GetId() const { return _data->Id; }
    void OnClickItemBtn() { OnClickItem(Ref<PlayerShopItemBase>(this)); }

    /// Stores a downloaded bundle and its pictures aside, and shows them once they are kept.
    void SavePlayerShopThumbCache(const std::string& fileName, std::span<const std::uint8_t> bytes);
    void OnDownloadComplete(const Ptr<Downloader>& downloader);
    void OnDownloadErrorEvent(const std::string& /*text*/) {}

protected:
    void OnCreated() override;
    /// The goods' picture from the cache, sized to `Icon`.
    void ShowCachedIcon();

    Ptr<PlayerShopItemData> _data;

private:
    void TakeIcons(player_shop::IconBundle read);

    TaskHandle _showingIcon, _readingIcons;
};

/// Goods of another player, bought with the Buy button and downloaded with the owned mark.
class PlayerShopItem : public PlayerShopItemBase {
public:
    Ref<engine::Text> AuthorText;
    Ref<engine::Button> BuyBtn, Purchased;

    static void Describe(engine::Type<PlayerShopItem>& type);

    void OnBuy() override;
    void UpdateView() override;
    virtual void BuyRequest();

    void UpdatePurchased();
    void SetPurchased();
    void OnConfirm(AlertCloseType closeType);
    void OnDownload();

protected:
    void OnCreated() override;
};

/// Official goods: a block pack of the game's own, which opens a palette page.
class OfficialShopItem : public PlayerShopItem {
public:
    static void Describe(engine::Type<OfficialShopItem>& type);

    void UpdateView() override;
    void BuyRequest() override;
    /// The materials on the goods' palette page; 0 when there is no such page.
    int GetResCount();

private:
    Ptr<EditSourcePageListData> editSource;
};

/// The palette's pages, read on first use.
const Ptr<EditSourcePageListData>& ReadOnce(Ptr<EditSourcePageListData>& editSource);

/// Goods of the player, which can be withdrawn from sale.
class MyShopItem : public PlayerShopItemBase {
public:
    Ref<engine::Button> WithdrawBtn;
    Event<Ref<MyShopItem>> WithdrawEvent;

    static void Describe(engine::Type<MyShopItem>& type);

    void OnWithdraw();
    void OnConfirm(AlertCloseType closeType);

protected:
    void OnCreated() override;
    void OnDestroyed() override { WithdrawEvent.Clear(); }
};

} // namespace Script
