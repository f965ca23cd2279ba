#pragma once

#include "engine/base/Event.h"
#include "engine/base/List.h"

#include <optional>
#include <string>

namespace engine {

/// Turns terms into texts of the current language. That is the remembered choice, or else the system's.
class Localization {
public:
    /// The bundle entries that hold a language's terms, as one JSON object named by `Language::tag`.
    static constexpr std::string_view kAssetKind = "translations";

    struct Language {
        std::string_view name;
        std::string_view code;
        std::string_view tag;
    };
    static constexpr std::array<Language, 2> kLanguages{
        {{"English", "en", "en"}, {"简体中文", "zh", "zh-Hans"}}};

    static List<std::string> LanguageNames();
    static std::string LanguageName();
    /// "en" or "zh".
    static std::string LanguageCode();
    /// These two take a name, a code or a tag, with or without a region. An unknown one changes nothing.
    static bool HasLanguage(std::string_view language);
    static void SetLanguage(std::string_view language);
    static Event<>& LanguageChanged();

    /// Nothing for an unknown term.
    static std::optional<std::string> Find(std::string_view term);
    /// The term itself if it is unknown.
    static std::string Translate(std::string_view term);
    /// Fills each "{name}" of the text from a list of name, value, name, value...
    static std::string Translate(std::string_view term, const List<std::string>& parameters);

    /// A whole number as a player reads it, in every language: its thousands set apart, "96,000".
    static std::string Number(std::int64_t number);
    /// The term that says that many of something: for one, its form for one, named "_one" after it, which
    /// each language that has the term has too.
    static std::string CountTerm(std::string_view term, std::int64_t count);

    using Lookup = std::function<std::optional<std::string>(const std::string& name)>;
    /// A placeholder without a value stays as it is, and values are not searched for placeholders.
    static std::string Fill(std::string_view text, const Lookup& lookup);
    /// The values of a list of name, value, name, value...
    static Lookup ValuesOf(List<std::string> namesAndValues);
    /// The same for a list of name, term, name, term...: each value is its term in the language of the
    /// moment.
    static Lookup TermsOf(List<std::string> namesAndTerms);
};

} // namespace engine
