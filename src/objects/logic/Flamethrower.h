/*
 * Declares a trap whose direction can be turned in the editor and whose flame is timed by its
 * physics item.
 */
#pragma once

#include "objects/logic/PhysicalObject.h"
#include "objects/logic/RotationTool.h"

namespace engine {
class ParticleSystem;
}

namespace Script {

class PhysicsItemFlamethrower;

/// A nozzle that fires in one of eight directions. Its content must have a child "fire".
class Flamethrower : public PhysicalObject<PhysicsItemFlamethrower>,
                     public IRestorable,
                     public IReviveRestore {
public:
    using PhysicalObject::PhysicalObject;

    void RestoreToEdit() override { EnterEditState(); }
    // A restore needs no more than a fresh entry into play, since that clears the flame and
    // restarts the item.
    void RestoreToPlay() override { EnterPlayState(); }
    // The fixed step count at the latest start of the flame, or 0 before the first.
    int GetTriggeredFrame() const override { return _triggeredFrame; }

protected:
    void ContentUpdated() override;
    void OnLocated() override;
    void EnterEditState() override;
    void EnterPlayState() override;

private:
    void OnChangeDirection();
    void ApplyDirection();
    void OnFlamingStart();
    void OnFlamingEnd();

    RotationTool _rotationTool;
    Ref<engine::ParticleSystem> _fire;
    int _triggeredFrame = 0;
};

} // namespace Script
