#pragma once

#include "core/Prelude.h"

namespace ZemCore {

/// The keyboard as of the latest key event. Keys go by name: "A", "Space", "LeftArrow".
struct KeyboardInfo {
    /// The key pressed last; repeats do not count.
    std::string DownKey;
    std::string UpKey;
    bool IsShiftDown = false;
    bool IsCtrlDown = false;
    bool IsAltDown = false;
    bool IsCommand = false;
    /// The keys that are held, in the order they were pressed.
    List<std::string> DownList;

    bool GetIsModifier() const { return IsCtrlDown || IsShiftDown || IsAltDown || IsCommand; }
};

class IkeyboardHandler {
public:
    virtual ~IkeyboardHandler() = default;

    virtual void OnKeyDown(const KeyboardInfo& info) = 0;
    virtual void OnKeyUp(const KeyboardInfo& info) = 0;
    /// For a first press, before its `OnKeyDown`, and for each of the system's repeats.
    virtual void OnKeyHeld(const KeyboardInfo& info) = 0;
};

} // namespace ZemCore
