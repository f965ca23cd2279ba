#pragma once

#include "core/Prelude.h"

namespace engine {
class InputField;
class Text;
} // namespace engine

namespace ZemCore {

/// A label and three number fields: its children "Label", "InputX", "InputY" and "InputZ".
class VectorField : public engine::Component {
public:
    void SetLabel(const std::string& label);

protected:
    void OnCreated() override;

    Ref<engine::Text> _label;
    Ref<engine::InputField> _fieldX, _fieldY, _fieldZ;
};

} // namespace ZemCore
