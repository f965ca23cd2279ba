/*
 * Defines a currency as a type, a translated name and a count that reports its changes.
 * CurrencyBase holds the count and raises the event, while the two concrete classes supply just
 * the name and the type.
 */
#pragma once

#include "core/Prelude.h"
#include "economy/currency/CurrencyType.h"

namespace Script {

// The destructor is virtual, so a currency can be deleted through this interface.
class ICurrency {
public:
    virtual ~ICurrency() = default;
    /// In the current language.
    virtual std::string GetName() const = 0;
    // CurrencyModule files each currency under this value, so two classes must not return the same
    // one.
    virtual CurrencyType GetCurrencyType() const = 0;
    virtual std::int64_t GetCount() const = 0;
    virtual void SetCount(std::int64_t count) = 0;
};

class CurrencyBase : public Counted, public ICurrency {
public:
    /// After every `SetCount`, also one that changes nothing.
    Event<CurrencyBase&> CurrencyChangedEvent;

    std::int64_t GetCount() const override { return _count; }
    void SetCount(std::int64_t count) override;

private:
    // Private, so that derived classes also change it through SetCount and listeners hear of it.
    std::int64_t _count = 0;
};

class CurrencyCoin : public CurrencyBase {
public:
    std::string GetName() const override;
    CurrencyType GetCurrencyType() const override { return CurrencyType::Coin; }
};

class CurrencyDiamond : public CurrencyBase {
public:
    std::string GetName() const override;
    CurrencyType GetCurrencyType() const override { return CurrencyType::Diamond; }
};

} // namespace Script
