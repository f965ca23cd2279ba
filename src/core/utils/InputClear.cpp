#include "core/utils/InputClear.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace ZemCore {

void InputClear::Describe(engine::Type<InputClear>& type) {
    type.Field("close", &InputClear::close).Field("inputField", &InputClear::inputField);
}

void InputClear::OnCreated() {
    if (!inputField) inputField = Owner()->GetComponentInParent<engine::InputField>();
    if (!inputField) return;
    inputField->onValueChanged += {this, &InputClear::Follow};
    close->onClick += {this, [this] { inputField->SetText({}); }};
    Follow(inputField->GetText());
}

} // namespace ZemCore
