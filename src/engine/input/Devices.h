#pragma once

#include "engine/base/Math.h"

#include <optional>

namespace engine::detail {

/// Turns the window system's reports into input events. Without a window it does nothing.
class Devices {
public:
    ~Devices();

    void Poll();
    /// Switches the input method on for a field, or off.
    static void SetTextField(std::optional<Rect> field);

private:
    bool _isStarted = false;
};

} // namespace engine::detail
