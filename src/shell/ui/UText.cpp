/*
 * Gives labels their localized terms and builds the texts for counts and amounts. UText keeps its
 * placeholder values itself and answers for them by name, while the free functions hand the values
 * over with the term. Counted is the shared base of CountText, which returns a finished string,
 * and ShowCount, which sets a label.
 */
#include "shell/ui/UText.h"

namespace Script {

void UText::SetTerm(const std::string& term) {
    Owner()->GetOrAddComponent<engine::Localize>()->SetTerm(term);
}

void UText::SetTerm(const std::string& term, const List<std::string>& termParams) {
    // An unpaired list is refused before the clear, so the old term and its values both stay.
    if (termParams.Count() % 2 != 0) return;
    _paramsDictionary.clear();
    for (int i = 0; i < termParams.Count(); i += 2) _paramsDictionary.Add(termParams[i], termParams[i + 1]);
    SetTerm(term);
}

// An unknown name gives no value at all, which differs from a known name whose value is empty.
std::optional<std::string> UText::GetParameterValue(const std::string& name) const {
    const std::string* value = _paramsDictionary.Find(name);
    return value ? std::optional(*value) : std::nullopt;
}

void ShowTerm(engine::Text& label, std::string term, engine::Localization::Lookup values) {
    // Returns before a Localize component is asked for, so a label without one doesn't get one for
    // an empty term.
    if (term.empty()) return label.SetText("");
    label.Owner()->GetOrAddComponent<engine::Localize>()->SetTerm(std::move(term), std::move(values));
}

CountedTerm Counted(std::string_view term, std::string_view name, std::int64_t count,
                    List<std::string> values) {
    // The count's pair goes in front: name "N", count 1200 and values {"A", "b"} become {"N",
    // "1,200", "A", "b"}.
    values.insert(values.begin(), {std::string(name), engine::Localization::Number(count)});
    return {engine::Localization::CountTerm(term, count), std::move(values)};
}

std::string CountText(std::string_view term, std::string_view name, std::int64_t count,
                      List<std::string> values) {
    const CountedTerm counted = Counted(term, name, count, std::move(values));
    return engine::Localization::Translate(counted.term, counted.values);
}

void ShowCount(engine::Text& label, std::string_view term, std::string_view name, std::int64_t count,
               List<std::string> values) {
    CountedTerm counted = Counted(term, name, count, std::move(values));
    ShowTerm(label, std::move(counted.term), engine::Localization::ValuesOf(std::move(counted.values)));
}

std::string AmountText(std::int64_t amount) { return "x" + engine::Localization::Number(amount); }

std::string AmountText(std::string_view name, std::int64_t amount) {
    return name.empty() ? AmountText(amount) : fmt::format("{} {}", name, AmountText(amount));
}

std::string CountOutOf(std::int64_t count, std::int64_t whole) {
    return fmt::format("{}/{}", engine::Localization::Number(count), engine::Localization::Number(whole));
}

} // namespace Script
