/*
 * Keeps the diamond and coin figures on screen in step with CurrencyModule. The component joins
 * both currencies' change events when it is created and leaves them when it is destroyed. Between
 * changes no event comes, so the figures are also read afresh whenever it is enabled.
 */
#include "economy/currency/CurrencyUI.h"

#include "economy/currency/CurrencyModule.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/resources/ResourceModule.h"
#include "shell/ui/Alert.h"

namespace Script {
namespace {

using enum CurrencyType;

// Stands in for both add buttons, which open no purchase.
void ShowNotOpenYet() { Alert::ShowWithKey("common_function_temporarily_open"); }

} // namespace

void CurrencyUI::Describe(engine::Type<CurrencyUI>& type) {
    type.Field("diamondsImage", &CurrencyUI::diamondsImage)
        .Field("coinImage", &CurrencyUI::coinImage)
        .Field("diamondAdd", &CurrencyUI::diamondAdd)
        .Field("coinAdd", &CurrencyUI::coinAdd)
        .Field("diamonText", &CurrencyUI::diamonText)
        .Field("coinText", &CurrencyUI::coinText);
}

void CurrencyUI::OnCreated() {
    // CurrencyModule must have its currencies by now, since the event is joined on the object that
    // GetCurrency returns.
    for (const CurrencyType type : {Coin, Diamond})
        RequireModule<CurrencyModule>().GetCurrency(type)->CurrencyChangedEvent +=
            {this, &CurrencyUI::ShowCounts};
    diamondAdd->onClick += &ShowNotOpenYet;
    coinAdd->onClick += &ShowNotOpenYet;
    diamondsImage->SetSprite(ResourceModule::GetCurrencyIcon(Diamond));
    coinImage->SetSprite(ResourceModule::GetCurrencyIcon(Coin));
}

// Mirrors the joining in OnCreated; a handler left behind would be called on a destroyed
// component.
void CurrencyUI::OnDestroyed() {
    for (const CurrencyType type : {Coin, Diamond})
        RequireModule<CurrencyModule>().GetCurrency(type)->CurrencyChangedEvent -=
            {this, &CurrencyUI::ShowCounts};
}

// Rewrites both figures whichever currency changed, so one handler serves both events.
void CurrencyUI::ShowCounts() {
    const CurrencyModule& balances = RequireModule<CurrencyModule>();
    diamonText->SetText(engine::Localization::Number(balances.GetCurrencyCount(Diamond)));
    coinText->SetText(engine::Localization::Number(balances.GetCurrencyCount(Coin)));
}

} // namespace Script
