/*
 * Holds the current language and its terms in one State for the run, and makes texts from them.
 * Find loads the terms when they are first needed, Translate falls back on the term itself, and
 * Fill puts in values that a Lookup supplies. SetLanguage drops the loaded terms before it raises
 * the event, so that listeners which translate again get the new language.
 */
#include "engine/text/Localization.h"

#include "engine/assets/Bundle.h"
#include "engine/base/Run.h"
#include "engine/files/Preferences.h"
#include "engine/text/Unicode.h"

#include <cstdlib>

namespace engine {
namespace {

using Language = Localization::Language;

constexpr std::string_view kPreferenceKey = "LocalizationLanguage";

const Language* Named(std::string_view name) {
    // Cuts off region, encoding and remarks: "zh_CN.UTF-8" and "zh-Hans" become "zh", and "English
    // (US)" becomes "english". A locale such as "C" matches nothing.
    const std::string bare = unicode::ToLower(unicode::Trim(name.substr(0, name.find_first_of("-_.(:"))));
    for (const Language& language : Localization::kLanguages)
        if (bare == language.code || bare == unicode::ToLower(language.name)) return &language;
    return nullptr;
}

const Language* FirstChoice() {
    if (const Language* remembered = Named(Preferences::GetString(kPreferenceKey))) return remembered;
    // The first variable that is set decides, even if its language is unknown: LC_ALL=fr_FR gives
    // English, whatever LANG says.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale)
            return Named(locale) ? Named(locale) : &Localization::kLanguages[0];
    return &Localization::kLanguages[0];
}

std::optional<std::string> ValueIn(const List<std::string>& namesAndValues, const std::string& name) {
    // The first of equal names wins, and a last name without a value is passed over.
    for (int i = 0; i + 1 < namesAndValues.Count(); i += 2)
        if (namesAndValues[i] == name) return namesAndValues[i + 1];
    return std::nullopt;
}

struct State {
    const Language* current = FirstChoice();
    Event<> changed;
    /// Read when a term is first asked for.
    std::unordered_map<std::string, std::string> terms;
};

} // namespace

List<std::string> Localization::LanguageNames() {
    List<std::string> names;
    for (const Language& language : kLanguages) names.emplace_back(language.name);
    return names;
}

std::string Localization::LanguageName() { return std::string(RunState<State>().current->name); }
std::string Localization::LanguageCode() { return std::string(RunState<State>().current->code); }
bool Localization::HasLanguage(std::string_view language) { return Named(language) != nullptr; }
Event<>& Localization::LanguageChanged() { return RunState<State>().changed; }

void Localization::SetLanguage(std::string_view name) {
    const Language* language = Named(name);
    State& state = RunState<State>();
    if (!language) return;
    // Remembered even when it is the current one already, so that the locale of a first start, once the
    // game has applied it, stays the choice.
    Preferences::SetString(kPreferenceKey, std::string(language->tag));
    // Both point into `kLanguages`, so comparing addresses is enough. Choosing the same language
    // again raises no event.
    if (language == state.current) return;
    state.current = language;
    state.terms.clear();
    state.changed();
}

std::optional<std::string> Localization::Find(std::string_view term) {
    State& state = RunState<State>();
    // Empty stands for not yet loaded. A language whose entry is missing or empty is therefore
    // looked up again at each call.
    if (state.terms.empty())
        if (const std::optional<Bytes> entry = Resources().Read(kAssetKind, state.current->tag)) {
            const Json terms = Json::Parse(AsText(*entry));
            for (const auto& [key, text] : terms.AsObject()) state.terms[key] = text.AsString();
        }
    const auto found = state.terms.find(std::string(term));
    return found == state.terms.end() ? std::nullopt : std::optional(found->second);
}

std::string Localization::Translate(std::string_view term) { return Find(term).value_or(std::string(term)); }

std::string Localization::Translate(std::string_view term, const List<std::string>& parameters) {
    return Fill(Translate(term), [&](const std::string& name) { return ValueIn(parameters, name); });
}

Localization::Lookup Localization::ValuesOf(List<std::string> namesAndValues) {
    // The lookup owns its list, so it can be kept after the caller's list is gone.
    return [list = std::move(namesAndValues)](const std::string& name) { return ValueIn(list, name); };
}

Localization::Lookup Localization::TermsOf(List<std::string> namesAndTerms) {
    return [list = std::move(namesAndTerms)](const std::string& name) {
        const std::optional<std::string> term = ValueIn(list, name);
        // Translated at each call and not when the lookup is made, so a kept lookup follows a
        // change of language.
        return term ? std::optional(Translate(*term)) : std::nullopt;
    };
}

std::string Localization::Number(std::int64_t number) {
    std::string digits = std::to_string(number);
    const std::size_t first = number < 0 ? 1 : 0;
    // Works from the right: 1234567 becomes "1234,567", then "1,234,567". `first` leaves the sign
    // out of the count, so -123 does not become "-,123".
    for (std::size_t at = digits.size(); at > first + 3; at -= 3) digits.insert(at - 3, 1, ',');
    return digits;
}

std::string Localization::CountTerm(std::string_view term, std::int64_t count) {
    // Only exactly 1 takes the special form: "coins" gives "coins_one" for 1, but stays "coins"
    // for 0 and -1.
    return count == 1 ? fmt::format("{}_one", term) : std::string(term);
}

std::string Localization::Fill(std::string_view text, const Lookup& lookup) {
    std::string filled;
    while (true) {
        const std::size_t open = text.find('{');
        const std::size_t close = text.find('}', open);
        // Also ends the loop when there is no '{', since a search from npos finds nothing.
        if (close == text.npos) return filled.append(text);
        const std::optional<std::string> value = lookup(std::string(text.substr(open + 1, close - open - 1)));
        filled += value ? std::string(text.substr(0, open)) + *value : text.substr(0, open + 1);
        // After a placeholder without a value only its '{' is passed, so a later one inside it
        // still counts: in "{a {name}" the name is filled.
        text.remove_prefix(value ? close + 1 : open + 1);
    }
}

} // namespace engine
