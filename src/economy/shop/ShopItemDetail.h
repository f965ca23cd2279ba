#pragma once

#include "economy/shop/ShopItemData.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Script {

/// A goods' picture, name, story and price. Its buy button waits for a purchase made elsewhere.
class ShopItemDetail : public engine::Component {
public:
    Ref<engine::Image> CurrencyIcon, ThumbImage;
    Ref<engine::Text> PriceText, DescText, NameText;
    Ptr<IShopItemData> _shopItemData;
    Ref<engine::Button> BuyButton;
    Ref<SceneObject> CloseCollider;

    static void Describe(engine::Type<ShopItemDetail>& type);

    void Show(Ptr<IShopItemData> data);
    void Show() { Owner()->SetActive(true); }
    void SetData(Ptr<IShopItemData> data);
    void Hide();
    void HandleBuyResult(bool succeeded);

protected:
    void OnCreated() override;

private:
    void OnBuy();
    void OnSendError();
    void StopListening();
};

} // namespace Script
