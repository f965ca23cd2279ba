#pragma once

#include "core/Prelude.h"

namespace ZemCore {

/// The two tick lists. A handler runs once per registration; joining or leaving counts from the next pass on.
class Timer {
public:
    using Handler = Action<float>;

    /// Every frame, with its real length: these go on while the game is paused.
    static void AddUpdateEvent(Handler handler);
    static void RemoveUpdateEvent(const Handler& handler);
    /// Every physics step, with the step's length.
    static void AddFixedUpdateEvent(Handler handler);
    static void RemoveFixedUpdateEvent(const Handler& handler);

    static void OnUpdate(float step);
    static void OnFixedUpdate(float step);
};

} // namespace ZemCore
