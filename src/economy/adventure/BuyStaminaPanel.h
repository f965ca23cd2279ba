#pragma once

#include "shell/ui/Alert.h"

namespace engine {
class Text;
}

namespace Script {

/// Offers a refill of stamina, which is the reward for a share.
class BuyStaminaPanel : public CommonPanel {
public:
    static constexpr std::string_view kShowEvent = "BuyStaminaPanel";

    Ref<engine::Button> CloseBtn, ConfirmBtn;
    Ref<engine::Text> ItemNum;

    static void Describe(engine::Type<BuyStaminaPanel>& type);
    int GetLayerIndex() const override { return UILayerIndex::kTop; }
    static void OnBuyConfirm(AlertCloseType closeType);

protected:
    void OnInited() override;

private:
    void OnConfirm();
};

} // namespace Script
