/*
 * Names a copy by its last word: a number in brackets is counted up, any other name gets one
 * added, and taken names are passed over.
 */
#include "levels/screens/CopyName.h"

#include "engine/text/Unicode.h"

namespace Script {

std::string NameOfCopy(const std::string& name, const List<std::string>& taken) {
    const std::string word = engine::unicode::Split(name, " ").back();
    const std::optional<int> counted = word.starts_with('(') && word.ends_with(')')
                                           ? engine::unicode::ParseInt(word.substr(1, word.size() - 2))
                                           : std::nullopt;
    const std::string stem = counted ? name.substr(0, name.rfind('(')) : name + " ";
    // "Run (3)" has the stem "Run " and starts at 4. The 64-bit number can go past the largest
    // int.
    for (std::int64_t number = counted.value_or(0) + std::int64_t(1);; ++number)
        if (const std::string candidate = fmt::format("{}({})", stem, number); !taken.Contains(candidate))
            return candidate;
}

} // namespace Script
