#pragma once

#include "core/Prelude.h"

namespace engine {
class Renderer;
}

namespace Script {

/// A flash that a block shows as the runner reaches it.
struct BlinkData : Counted {
    Vec3 position{};
    /// There and back.
    float duration = 0;
    Color defaultColor;
    /// What the block shows while it waits, and at the height of the flash.
    Color startColor;
    Color endColor;
    Ref<engine::Renderer> meshRenderer;
    /// Whether it colours the shared material, and with it every block that has it, or this block alone.
    bool isShared = false;

    void Show(Color color) const;
};

/// The flashes of a level, in the order in which the runner reaches them.
class BlinkQueue {
public:
    void Add(const Ptr<BlinkData>& blink);
    void Sort();
    /// Fires every flash up to that x. One whose block lies wholly behind it is dropped unseen.
    void Reach(float x);
    /// Gives every block its own colour back.
    void Clear();
    /// Puts every flash back to wait for the runner, as a replay begins the level again.
    void Rewind();

private:
    /// The nearest last.
    List<Ptr<BlinkData>> _waiting;
    List<Ptr<BlinkData>> _fired;
};

} // namespace Script
