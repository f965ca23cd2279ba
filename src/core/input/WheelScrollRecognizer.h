#pragma once

#include "core/Prelude.h"

namespace ZemCore {

/// Reports the mouse wheel, unless the pointer is over the UI.
class WheelScrollRecognizer : public engine::Component {
public:
    /// In notches; positive away from the user.
    Event<float> WheelScrollEvent;

protected:
    void OnFrame() override;
};

} // namespace ZemCore
