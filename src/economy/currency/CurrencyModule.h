#pragma once

#include "economy/currency/Currency.h"
#include "shell/game/GameModuleBase.h"

namespace Script {

/// The device's copy of the player's balances; the server keeps the true ones.
/// Everything but `GetCurrency` throws for a type that is no currency.
class CurrencyModule : public GameModuleBase {
public:
    Ptr<CurrencyBase> GetCurrency(CurrencyType type) const { return _currencyDictionary.ValueOr(type); }
    std::int64_t GetCurrencyCount(CurrencyType type) const { return GetCurrency(type)->GetCount(); }
    std::string GetCurrencyName(CurrencyType type) const { return GetCurrency(type)->GetName(); }
    bool IsCurrencyEnough(CurrencyType type, std::int64_t amount) const {
        return GetCurrencyCount(type) >= amount;
    }

    void SetCurrency(CurrencyType type, std::int64_t count) { GetCurrency(type)->SetCount(count); }
    void AddCurrency(CurrencyType type, std::int64_t delta);
    /// Pays, if the count allows it.
    bool UseCurrency(CurrencyType type, std::int64_t delta);

protected:
    void OnInited() override { InitAllCurrency(); }

private:
    void InitAllCurrency();
    void Add(const Ptr<CurrencyBase>& currency) {
        _currencyDictionary.Add(currency->GetCurrencyType(), currency);
    }

    Map<CurrencyType, Ptr<CurrencyBase>> _currencyDictionary;
};

} // namespace Script
