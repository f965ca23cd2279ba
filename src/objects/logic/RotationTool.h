#pragma once

#include "core/Prelude.h"

namespace Script {

class EditRotationBar;

/// An object's handle for being turned in the editor. Without one in the content it does nothing.
class RotationTool {
public:
    /// An eighth of a turn on; a full turn or more gives 0.
    static float Turned(float angle) { return angle + 45 >= 360 ? 0 : angle + 45; }
    /// For the four directions, from 0 for up, clockwise.
    static int NextDirection(int direction) { return ((direction & 3) + 1) & 3; }
    static float AngleOf(int direction) { return 360 - 90 * static_cast<float>(direction); }

    /// False if there is no handle below the node.
    bool Bind(const SceneObject& node, Action<> onTap);
    /// A handle that shows can be tapped only once its object has been put down.
    void Show(bool visible, bool tappable) const;
    /// Takes the handle off a node that turns, so that it stays where it is.
    void HangUnder(Ref<SceneObject> parent) const;

private:
    Ref<EditRotationBar> _bar;
};

} // namespace Script
