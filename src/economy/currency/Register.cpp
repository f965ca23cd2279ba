/*
 * Adds the currency bar, the exchange view and its rows to the type registry.
 */
#include "economy/currency/CurrencyUI.h"
#include "economy/currency/CurrencyView.h"

void RegisterEconomyCurrency(engine::TypeRegistry& types) {
    types.Add<Script::CurrencyUI, Script::CurrencyView, Script::CurrencyItem>();
}
