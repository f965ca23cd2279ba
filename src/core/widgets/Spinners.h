#pragma once

#include "core/Prelude.h"

namespace ZemCore {

/// Spins an object evenly, also while the game is paused.
class Rotation : public engine::Component {
public:
    Ref<SceneObject> image;
    /// Degrees a frame, anticlockwise.
    float speed = 10;

    static void Describe(engine::Type<Rotation>& type) {
        type.Field("image", &Rotation::image).Field("speed", &Rotation::speed);
    }

protected:
    void OnEnabled() override { image->SetLocalEuler({}); }
    void OnFrame() override { image->Rotate({0, 0, speed}); }
};

/// Spins its object in surges, one every two seconds.
class RotationSelf : public engine::Component {
public:
    /// Degrees a physics step, of which it averages nine tenths.
    float speed = 10;
    bool isClockwise = false;

    static void Describe(engine::Type<RotationSelf>& type);

protected:
    void OnEnabled() override;
    void OnStep() override;

private:
    float _currentPI = 0;
};

} // namespace ZemCore
