/*
 * Finds the label and the three inputs by child name when the component is created, which must
 * come before SetLabel, as that writes through the label found here.
 */
#include "core/widgets/VectorField.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace ZemCore {

void VectorField::OnCreated() {
    _label = Owner()->Find("Label")->GetComponent<engine::Text>();
    _fieldX = Owner()->Find("InputX")->GetComponent<engine::InputField>();
    _fieldY = Owner()->Find("InputY")->GetComponent<engine::InputField>();
    _fieldZ = Owner()->Find("InputZ")->GetComponent<engine::InputField>();
}

void VectorField::SetLabel(const std::string& label) { _label->SetText(label); }

} // namespace ZemCore
