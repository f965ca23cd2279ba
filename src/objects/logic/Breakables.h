/*
 * Declares a box and a stone that share the same pattern: a physics item decides when they break,
 * and restoring them simply enters the edit or play state again, so a reset and an ordinary state
 * change take one path.
 */
#pragma once

#include "objects/logic/PhysicalObject.h"

namespace engine {
class ParticleSystem;
}

namespace Script {

class PhysicsItemBreakableStone;
class PhysicsItemDestructibleWoodenbox;

/// A box that breaks when it is attacked, or a moment after it has been run into.
class DamageBlock : public PhysicalObject<PhysicsItemDestructibleWoodenbox>,
                    public IRestorable,
                    public IReviveRestore {
public:
    using PhysicalObject::PhysicalObject;

    void RestoreToEdit() override { EnterEditState(); }
    void RestoreToPlay() override { EnterPlayState(); }
    // Zero until the box first breaks, then the fixed frame count of its latest break.
    int GetTriggeredFrame() const override { return _frame; }

protected:
    void ContentUpdated() override;
    void OnLocated() override;
    void EnterEditState() override;
    void EnterPlayState() override;

private:
    void OnDestruct();

    // Null when the content has no particle system.
    Ref<engine::ParticleSystem> _breakEffect;
    int _frame = 0;
};

/// A stone that the player breaks through.
class BreakableStone : public PhysicalObject<PhysicsItemBreakableStone>,
                       public IRestorable,
                       public IReviveRestore {
public:
    using PhysicalObject::PhysicalObject;

    void RestoreToEdit() override { EnterEditState(); }
    void RestoreToPlay() override { EnterPlayState(); }

protected:
    void ContentUpdated() override;
    // Shows the stone whole but leaves its physics item disabled.
    void EnterEditState() override { Mend(false); }
    void EnterPlayState() override { Mend(true); }
    // Both Mend and OnDestruct switch the skin through this method, so an override covers breaking
    // and restoring alike.
    virtual void ContentSkinVisible(bool visible);

private:
    void Mend(bool solid);
    void OnDestruct();

    Ref<engine::ParticleSystem> _brokenEffect;
};

} // namespace Script
