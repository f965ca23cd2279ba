/*
 * Makes a control interactable according to the text in a list of input fields, checked on
 * enabling, on each change that a field reports and on a direct call of Refresh.
 */
#include "engine/ui/NeedsText.h"

#include "engine/text/Unicode.h"

#include <algorithm>

namespace engine {

void NeedsText::Describe(Type<NeedsText>& type) { type.Field("fields", &NeedsText::fields); }

bool NeedsText::IsFilled(std::string_view text) { return !unicode::Trim(text).empty(); }

bool NeedsText::AllFilled(const List<Ref<InputField>>& fields) {
    return std::ranges::all_of(fields, [](const Ref<InputField>& field) {
        // An empty list, or one whose fields are all switched off, counts as filled.
        return !field->Owner()->IsActiveSelf() || IsFilled(field->GetText());
    });
}

void NeedsText::Refresh() {
    if (const Ref<Selectable> control = Owner()->GetComponent<Selectable>())
        control->SetInteractable(AllFilled(fields));
}

void NeedsText::OnEnabled() {
    for (const Ref<InputField>& field : fields) field->onValueChanged += {this, &NeedsText::OnFieldChanged};
    Refresh();
}

void NeedsText::OnDisabled() {
    for (const Ref<InputField>& field : fields)
        if (field) field->onValueChanged -= {this, &NeedsText::OnFieldChanged};
}

} // namespace engine
