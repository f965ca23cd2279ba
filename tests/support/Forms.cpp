/*
 * Runs a check on the four pairs of form and language, desktop first. The form is just handed
 * over, so the check has to apply it itself.
 */
#include "support/Forms.h"

#include "engine/text/Localization.h"

#include <fmt/format.h>

namespace engine::test {

std::string Look::Name() const { return fmt::format("{}_{}", PictureNameOf(form), language); }

void ForEachLook(const std::function<void(const Look&)>& check) {
    for (const Form form : {Form::Desktop, Form::Phone})
        for (const std::string_view language : {"en", "zh"}) {
            const Look look{form, language};
            SCOPED_TRACE(look.Name());
            // Nothing restores the former language: zh stays set after the loop.
            Localization::SetLanguage(language);
            check(look);
        }
}

} // namespace engine::test
