#pragma once

#include "core/Prelude.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Script {

/// The bar that shows both balances as they change.
class CurrencyUI : public engine::Component {
public:
    Ref<engine::Image> diamondsImage, coinImage;
    Ref<engine::Button> diamondAdd, coinAdd;
    Ref<engine::Text> diamonText, coinText;

    static void Describe(engine::Type<CurrencyUI>& type);

protected:
    void OnCreated() override;
    void OnEnabled() override { ShowCounts(); }
    void OnDestroyed() override;

private:
    void ShowCounts();
};

} // namespace Script
