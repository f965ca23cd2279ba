/*
 * Stores a balance and tells its listeners, and looks up the currencies' display names.
 */
#include "economy/currency/Currency.h"

#include "engine/text/Localization.h"

namespace Script {

// The count is stored before the event is raised, so a listener that reads GetCount gets the new
// value.
void CurrencyBase::SetCount(std::int64_t count) {
    _count = count;
    CurrencyChangedEvent(*this);
}

// Translated anew on each call, so the name follows a change of language.
std::string CurrencyCoin::GetName() const { return engine::Localization::Translate("common_coin"); }
std::string CurrencyDiamond::GetName() const { return engine::Localization::Translate("common_diamond"); }

} // namespace Script
