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

} // namespace Script
