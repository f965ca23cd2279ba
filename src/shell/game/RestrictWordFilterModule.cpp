/*
 * Looks for banned words by trying each character of a text as the start of a word, against a
 * table that groups the words by their first character.
 */
#include "shell/game/RestrictWordFilterModule.h"

#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/RestrictWordFilterData.h"

namespace Script {

void RestrictWordFilterModule::OnInited() {
    _keywordData = GetManager<DataConfigManager>()->GetConfigData<RestrictWordFilterData>(
        ConfigDataName::KeywordFilterData);
    if (!_keywordData)
        engine::Fail("the configuration table \"{}\" is missing", ConfigDataName::KeywordFilterData);
}

bool RestrictWordFilterModule::Validate(std::string_view text) {
    const RestrictWordFilterData& words = *RequireModule<RestrictWordFilterModule>()._keywordData;
    while (!text.empty()) {
        std::size_t headSize = 0;
        engine::unicode::Next(text, headSize);
        // A word is stored as head and tail: for "abc" the list under "a" holds "bc". The head is
        // cut off before the comparison, so a tail must begin right after it; an empty tail
        // matches at once.
        const List<std::string>* tails = words.GetListByHead(std::string(text.substr(0, headSize)));
        text.remove_prefix(headSize);
        if (tails &&
            std::ranges::any_of(*tails, [&](const std::string& tail) { return text.starts_with(tail); }))
            return true;
    }
    return false;
}

} // namespace Script
