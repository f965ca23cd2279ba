/*
 * Creates the two currencies and changes their balances, with each change passing through
 * SetCurrency so that listeners are told.
 */
#include "economy/currency/CurrencyModule.h"

namespace Script {

void CurrencyModule::InitAllCurrency() {
    Add(Make<CurrencyCoin>());
    Add(Make<CurrencyDiamond>());
}

// The delta is signed; a negative one lowers the count without the check that UseCurrency makes.
void CurrencyModule::AddCurrency(CurrencyType type, std::int64_t delta) {
    SetCurrency(type, GetCurrencyCount(type) + delta);
}

// With 100 held, a price of 100 is paid and leaves 0; a price of 101 returns false, changes
// nothing and raises no event.
bool CurrencyModule::UseCurrency(CurrencyType type, std::int64_t delta) {
    if (!IsCurrencyEnough(type, delta)) return false;
    SetCurrency(type, GetCurrencyCount(type) - delta);
    return true;
}

} // namespace Script
