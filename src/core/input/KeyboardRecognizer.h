#pragma once

#include "core/input/IkeyboardHandler.h"

namespace engine {
struct KeyEvent;
}

namespace ZemCore {

/// Turns key events into reports of one shared record. Keys meant for a text field or the file picker are
/// left out.
class KeyboardRecognizer : public engine::Component {
public:
    Event<const KeyboardInfo&> KeyDownEvent;
    Event<const KeyboardInfo&> KeyUpEvent;
    Event<const KeyboardInfo&> KeyHeldEvent;

    /// Whether the keys of this frame are a text field's or the file picker's, and no one else's.
    static bool IsTyping();

protected:
    void OnFrame() override;

private:
    void Report(const engine::KeyEvent& event, bool typing);

    KeyboardInfo _info;
};

} // namespace ZemCore
