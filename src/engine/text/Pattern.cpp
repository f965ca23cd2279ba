/*
 * Runs regular expressions through PCRE2. The constructor compiles the expression once, and copies
 * of a `Pattern` share that compiled code. `Find` makes one search with match data of its own, so
 * no search leaves state for the next. `FindAll` repeats `Find`, and `Replace` and `Split` walk
 * its matches and copy the text between them.
 */
#include "engine/text/Pattern.h"

#include "engine/text/Unicode.h"

// Must stand before the include: it makes the plain `pcre2_` names mean the functions for 8-bit
// units.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace engine {
namespace {

PCRE2_SPTR Units(std::string_view text) {
    // An empty view may hold a null pointer, so PCRE2 gets the address of an empty literal
    // instead.
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

/// PCRE2 takes `[\w-.]` for a malformed range. An escaped hyphen means the same inside and outside brackets.
std::string EscapeHyphensAfterClasses(std::string_view expression) {
    std::string escaped;
    for (std::size_t i = 0; i < expression.size(); ++i) {
        escaped += expression[i];
        // Steps onto the escaped character, so that the two are copied as a pair: in `\\w-` the
        // second backslash is used up and the `w` is no class. A lone backslash at the end is
        // copied as it is.
        if (expression[i] != '\\' || ++i == expression.size()) continue;
        escaped += expression[i];
        const bool isClass = std::string_view("wWdDsS").find(expression[i]) != std::string_view::npos;
        // `[\w-.]` becomes `[\w\-.]`.
        if (isClass && expression.substr(i + 1).starts_with('-')) escaped += '\\';
    }
    return escaped;
}

} // namespace

Pattern::Pattern(std::string_view expression) {
    const std::string source = EscapeHyphensAfterClasses(expression);
    int error = 0;
    PCRE2_SIZE where = 0;
    pcre2_code* code =
        pcre2_compile(Units(source), source.size(), PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF, &error,
                      &where, nullptr);
    if (!code) Fail("the pattern \"{}\" is malformed at {}", expression, where);
    // The deleter is stored with the pointer, so it still runs once the type is erased to `void`.
    _code = std::shared_ptr<pcre2_code>(code, pcre2_code_free);
}

std::optional<Pattern::Match> Pattern::Find(std::string_view text, std::size_t from) const {
    const auto* code = static_cast<const pcre2_code*>(_code.get());
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
    const int found = pcre2_match(code, Units(text), text.size(), from, 0, data.get(), nullptr);
    // Negative for no match and for errors alike, such as a `from` beyond the end.
    if (found < 0) return std::nullopt;

    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());
    // There is an entry for every group of the expression, and those that took no part stay empty:
    // `(a)|(b)` on "a" gives "a", "a" and "".
    Match match{bounds[0], List<std::string>(pcre2_get_ovector_count(data.get()))};
    for (int i = 0; i < found; ++i)
        if (const PCRE2_SIZE begin = bounds[2 * i]; begin != PCRE2_UNSET)
            match.groups[i] = text.substr(begin, bounds[2 * i + 1] - begin);
    return match;
}

List<Pattern::Match> Pattern::FindAll(std::string_view text) const {
    List<Match> matches;
    for (std::size_t from = 0; const std::optional<Match> match = Find(text, from);) {
        matches.push_back(*match);
        from = match->End();
        // An empty match would be found again at the same place, so the search moves on by a whole
        // code point. `x*` on "ab" matches at 0, 1 and 2. The check for the end comes first
        // because `Next` throws there.
        if (!match->Value().empty()) continue;
        if (from == text.size()) break;
        unicode::Next(text, from);
    }
    return matches;
}

std::string Pattern::Replace(std::string_view text, std::string_view replacement) const {
    std::string result;
    std::size_t copied = 0;
    for (const Match& match : FindAll(text)) {
        result += text.substr(copied, match.offset - copied);
        copied = match.End();
        for (std::size_t i = 0; i < replacement.size(); ++i) {
            const int group =
                replacement[i] == '$' && i + 1 < replacement.size() ? replacement[i + 1] - '0' : -1;
            // "$0" gives the whole match, and "$12" is group 1 followed by a "2". The digit of a
            // group that the expression lacks is copied as text, with its "$".
            if (match.groups.HasIndex(group)) {
                result += match.groups[group];
                ++i;
            } else {
                result += replacement[i];
            }
        }
    }
    return result.append(text.substr(copied));
}

// Gives one piece more than there are matches, so a match at either end leaves an empty piece: ","
// splits ",a" into "" and "a".
List<std::string> Pattern::Split(std::string_view text) const {
    List<std::string> pieces;
    std::size_t begin = 0;
    for (const Match& match : FindAll(text)) {
        pieces.emplace_back(text.substr(begin, match.offset - begin));
        begin = match.End();
    }
    pieces.emplace_back(text.substr(begin));
    return pieces;
}

} // namespace engine
