#include "engine/text/Localize.h"

#include "engine/text/Localization.h"

namespace engine {

void Localize::Describe(Type<Localize>& type) {
    type.Field("term", &Localize::_term).Field("shown", &Localize::_shown);
}

void Localize::SetTerm(std::string term) {
    _term = std::move(term);
    Show();
}

void Localize::OnEnabled() {
    Localization::LanguageChanged() += {this, &Localize::Refresh};
    Refresh();
}

void Localize::OnDisabled() { Localization::LanguageChanged() -= {this, &Localize::Refresh}; }

void Localize::Refresh() {
    const Ref<ITextDisplay> display = Owner()->GetComponent<ITextDisplay>();
    if (display && _language != Localization::LanguageCode() && display->GetText() == _shown) Show();
}

void Localize::Show() {
    const Ref<ITextDisplay> display = Owner()->GetComponent<ITextDisplay>();
    if (!display || _term.empty()) return;
    const Ref<IParameterProvider> provider = Owner()->GetComponent<IParameterProvider>();
    _language = Localization::LanguageCode();
    _shown = Localization::Fill(Localization::Translate(_term), [&](const std::string& name) {
        return provider ? provider->GetParameterValue(name) : std::nullopt;
    });
    display->SetText(_shown);
}

} // namespace engine
