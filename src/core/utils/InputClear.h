#pragma once

#include "core/Prelude.h"

namespace engine {
class Button;
class InputField;
} // namespace engine

namespace ZemCore {

/// A button inside an input field that empties it, and shows only while there is something to clear.
class InputClear : public engine::Component {
public:
    Ref<engine::Button> close;
    /// The nearest one above, if left empty.
    Ref<engine::InputField> inputField;

    static void Describe(engine::Type<InputClear>& type);

protected:
    void OnCreated() override;

private:
    void Follow(const std::string& text) { Owner()->SetActive(!text.empty()); }
};

} // namespace ZemCore
