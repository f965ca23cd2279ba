#pragma once

#include "core/Prelude.h"
#include "engine/text/Localize.h"
#include "engine/ui/Text.h"

namespace Script {

/// A label that shows a term, with values for its placeholders.
class UText : public engine::Text, public engine::IParameterProvider {
public:
    /// Keeps the values that it was last given.
    void SetTerm(const std::string& term);
    /// The values come as name, value, name, value... With an odd number of them nothing happens at all.
    void SetTerm(const std::string& term, const List<std::string>& termParams);

    std::optional<std::string> GetParameterValue(const std::string& name) const override;

private:
    Map<std::string, std::string> _paramsDictionary;
};

/// Gives a plain label a term, whose text then follows the language as a layout's term does, and so do the
/// values that the lookup gives for its placeholders (see `engine::Localization::TermsOf`). No term empties
/// it.
void ShowTerm(engine::Text& label, std::string term, engine::Localization::Lookup values = {});

/// A term that says a count, the one way that the game says counts: its form for one where the count is one
/// (`Localization::CountTerm`), and the count, under the placeholder `name`, with its thousands set apart
/// (`Localization::Number`), before `values` for its other placeholders, as name, value, name, value...
struct CountedTerm {
    std::string term;
    List<std::string> values;
};
CountedTerm Counted(std::string_view term, std::string_view name, std::int64_t count,
                    List<std::string> values = {});
/// The text of such a term, in the language of the moment.
std::string CountText(std::string_view term, std::string_view name, std::int64_t count,
                      List<std::string> values = {});
/// The same on a label, which then follows the language as `ShowTerm` does.
void ShowCount(engine::Text& label, std::string_view term, std::string_view name, std::int64_t count,
               List<std::string> values = {});

/// How many of a reward or an item there are, beside its picture: "x12,000".
std::string AmountText(std::int64_t amount);
/// The same after its name, "Stamina x12,000"; without a name, the amount alone.
std::string AmountText(std::string_view name, std::int64_t amount);
/// A count on its way to a whole, "1,200/12,000".
std::string CountOutOf(std::int64_t count, std::int64_t whole);

} // namespace Script
