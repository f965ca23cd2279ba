#pragma once

#include "engine/physics/Body.h"

namespace engine {

/// Moves the bodies that are awake.
///
/// Each in turn is moved and then pushed out of what it entered, always out of the deepest overlap first. The
/// tile under a body lifts it clear of the next one's edge too, which is why seams do not snag.
class Simulation {
public:
    Simulation();

    Vec3 gravity{0, -9.81f, 0};

    void Enlist(Body& body);
    void Step(float seconds);
    void Interpolate();

private:
    struct Overlap;

    void Advance(Body& body, float seconds);
    /// Adds to `shift` what gets the body clear, and takes away the speed with which it ran in.
    static bool PushOut(Body& body, Vec2& shift, Vec2 freeAxes);
    static Overlap DeepestOverlap(const Body& body, Vec2 shift, Vec2 freeAxes);
    static void Place(Body& body, Vec3 position);
    /// False once the body has no more use for steps.
    static bool FinishStep(Body& body);

    std::vector<Ref<Body>> _awake;
};

} // namespace engine
