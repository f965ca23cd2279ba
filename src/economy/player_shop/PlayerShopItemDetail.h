/*
 * Declares the detail view of a shop row and the small previews inside it. The view owns the
 * previews, which it copies from detailItem and destroys on Clear, and it hears of a pick through
 * their OnSelectedEvent. Show has to come before the other calls that read the row, since Init and
 * InitItems rely on shopItem being set.
 */
#pragma once

#include "core/Prelude.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
class Toggle;
} // namespace engine

namespace Script {

class EditSourcePageListData;
class PlayerShopItemBase;
enum class AlertCloseType;

/// One small preview of the detail view.
class PlayerShopDetailItem : public engine::Component {
public:
    Ref<engine::Image> Thumb;
    /// Optional.
    Ref<engine::Toggle> toggle;
    // Raised when the toggle goes on, never when it goes off.
    Event<Ref<PlayerShopDetailItem>> OnSelectedEvent;

    static void Describe(engine::Type<PlayerShopDetailItem>& type);
    void SetData(Ptr<engine::Sprite> sprite);
    /// Another player's picture, from that file.
    void ShowPicture(const std::string& path);
    const std::string& Path() const { return _path; }
    void OnClick(bool isOn);
    void InitView() {}

protected:
    void OnCreated() override;
    void OnDestroyed() override { OnSelectedEvent.Clear(); }

private:
    // Empty unless ShowPicture was called.
    std::string _path;
    TaskHandle _showing;
};

/// The goods of one row, large: texts, lock flag, pictures, and the one action that applies.
class PlayerShopItemDetail : public engine::Component {
public:
    Ref<engine::Text> NameText, PriceText, DescText;
    Ref<SceneObject> CoinGo, DiamondGo;
    Ref<engine::Button> OkBtn, BuyBtn, OfflineBtn, CancelBtn, CloseBtn;
    Ref<engine::Image> Thumb;
    // A button whose object also carries the placeholder image; OnDisabled copies that sprite into
    // Thumb.
    Ref<engine::Button> NoneImage;
    Ref<SceneObject> lockYes, lockNo;
    Ref<SceneObject> detailRoot;
    // The template for previews, kept inactive under detailRoot and spared by Clear.
    Ref<PlayerShopDetailItem> detailItem;

    static void Describe(engine::Type<PlayerShopItemDetail>& type);

    void Show(Ref<PlayerShopItemBase> item);
    void Hide();
    void Init();
    void InitItems();
    void UpdateIcon();
    void Clear();
    void OnClose();
    void OnBuyBtn();
    void OnOfflineBtn();
    void OnOfflineConfirm(AlertCloseType closeType);
    void OnSelectedItem(Ref<PlayerShopDetailItem> preview);
    void OnLoadItems(const List<std::string>& names);
    Ref<PlayerShopItemBase> GetShopItem() const { return shopItem; }

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    Ref<PlayerShopDetailItem> AddPreview(Ptr<engine::Sprite> sprite);
    void StopListening();

    // The row last shown. Hide does not reset it, and it may turn null when the row is destroyed.
    Ref<PlayerShopItemBase> shopItem;
    // Filled by ReadOnce when official goods are first shown.
    Ptr<EditSourcePageListData> editSource;
    bool _created = false;
    // The read of the large picture, stopped on a new pick and when the view is disabled.
    TaskHandle _showingThumb;
};

} // namespace Script
