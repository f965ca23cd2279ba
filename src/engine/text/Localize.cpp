/*
 * Keeps the text of a display on the same object in the current language. Show writes the text and
 * remembers it with its language, and Refresh compares both before it calls Show again.
 */
#include "engine/text/Localize.h"

#include "engine/base/Platform.h"
#include "engine/text/Localization.h"

namespace engine {

void Localize::Describe(Type<Localize>& type) {
    type.Field("term", &Localize::_term)
        .Field("touchTerm", &Localize::_touchTerm)
        .Field("shown", &Localize::_shown);
}

const std::string& Localize::Term() const {
    return !_touchTerm.empty() && Platform::Form() == Form::Phone ? _touchTerm : _term;
}

void Localize::SetTerm(std::string term, Localization::Lookup values) {
    _term = std::move(term);
    // Otherwise a phone would go on showing the old touch term.
    _touchTerm.clear();
    _values = std::move(values);
    Show();
}

void Localize::OnEnabled() {
    Localization::LanguageChanged() += {this, &Localize::Refresh};
    // Catches up with a language change that came while this was disabled and not listening.
    Refresh();
}

void Localize::OnDisabled() { Localization::LanguageChanged() -= {this, &Localize::Refresh}; }

void Localize::Refresh() {
    const Ref<ITextDisplay> display = Owner()->GetComponent<ITextDisplay>();
    // A text that other code has set since differs from `_shown` and is left alone.
    if (display && _language != Localization::LanguageCode() && display->GetText() == _shown) Show();
}

void Localize::Show() {
    const Ref<ITextDisplay> display = Owner()->GetComponent<ITextDisplay>();
    const std::string& term = Term();
    if (!display || term.empty()) return;
    const Ref<IParameterProvider> provider = Owner()->GetComponent<IParameterProvider>();
    _language = Localization::LanguageCode();
    _shown = Localization::Fill(Localization::Translate(term), [&](const std::string& name) {
        // Values given to SetTerm replace the provider entirely: a name they lack is not asked of
        // it.
        if (_values) return _values(name);
        return provider ? provider->GetParameterValue(name) : std::nullopt;
    });
    display->SetText(_shown);
}

} // namespace engine
