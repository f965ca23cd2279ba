#pragma once

#include "core/Prelude.h"
#include "engine/ui/Button.h"

namespace ZemCore {

/// A button that acts in every frame for which it is held.
class UButton : public engine::Button {
public:
    Event<> onPress;

    static void Describe(engine::Type<UButton>& type) {
        type.Base<Button>().Field("onPress", &UButton::onPress);
    }

protected:
    void OnFrame() override {
        if (State() == engine::VisualState::Pressed) onPress();
    }
};

} // namespace ZemCore
