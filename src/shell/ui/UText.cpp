#include "shell/ui/UText.h"

namespace Script {

void UText::SetTerm(const std::string& term) {
    Owner()->GetOrAddComponent<engine::Localize>()->SetTerm(term);
}

void UText::SetTerm(const std::string& term, const List<std::string>& termParams) {
    if (termParams.Count() % 2 != 0) return;
    _paramsDictionary.clear();
    for (int i = 0; i < termParams.Count(); i += 2) _paramsDictionary.Add(termParams[i], termParams[i + 1]);
    SetTerm(term);
}

std::optional<std::string> UText::GetParameterValue(const std::string& name) const {
    const std::string* value = _paramsDictionary.Find(name);
    return value ? std::optional(*value) : std::nullopt;
}

void ShowTerm(engine::Text& label, std::string term, engine::Localization::Lookup values) {
    if (term.empty()) return label.SetText("");
    label.Owner()->GetOrAddComponent<engine::Localize>()->SetTerm(std::move(term), std::move(values));
}

} // namespace Script
