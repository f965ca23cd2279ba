/*
 * Offers a stamina refill in exchange for a share. The panel opens on its own show event, and
 * confirming it hides it and raises a share event; no stamina is added here.
 */
#include "economy/adventure/BuyStaminaPanel.h"

#include "core/ui/UiEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/config/ConfigDataName.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/GlobalVarConfigData.h"
#include "shell/game/events/AccountEvents.h"
#include "shell/ui/UText.h"

namespace Script {

// The share type sent with the event, which tells this share from those that other screens ask
// for.
constexpr int kStaminaShare = 1;

void BuyStaminaPanel::Describe(engine::Type<BuyStaminaPanel>& type) {
    type.Base<CommonPanel>()
        .Field("CloseBtn", &BuyStaminaPanel::CloseBtn)
        .Field("ItemNum", &BuyStaminaPanel::ItemNum)
        .Field("ConfirmBtn", &BuyStaminaPanel::ConfirmBtn);
}

// The amount on offer is read from the global settings once, here, so the configuration must be
// loaded before the panel is initialised.
void BuyStaminaPanel::OnInited() {
    CommonPanel::OnInited();
    CloseBtn->onClick += {this, &BuyStaminaPanel::Hide};
    ConfirmBtn->onClick += {this, &BuyStaminaPanel::OnConfirm};
    UiEvents().AddEventListener(kShowEvent, {this, &CommonPanel::Show});
    const auto economy =
        DataConfigManager::GetInstance()->GetConfigData<GlobalVarConfigData>(ConfigDataName::GlobalVarData);
    ItemNum->SetText(AmountText(economy->GetGlobalVarData(1)->RefillGetStamina));
}

void BuyStaminaPanel::OnConfirm() {
    Hide();
    OnBuyConfirm(AlertCloseType::OK);
}

// Static and shaped like an alert's close handler, so it can serve without a panel. A close type
// other than OK does nothing; OnConfirm passes OK itself.
void BuyStaminaPanel::OnBuyConfirm(AlertCloseType closeType) {
    if (closeType == AlertCloseType::OK)
        UiEvents().DispatchEvent(ShareEvent(ShareEvent::ShowEvent, {kStaminaShare}, ""));
}

} // namespace Script
