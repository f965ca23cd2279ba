/*
 * Declares a level object that its physics item can kill and that the editor, a replay or a revive
 * can put back to idle.
 */
#pragma once

#include "objects/logic/PhysicalObject.h"

namespace Script {

class PhysicsItemEnemy;

/// A foe that dies by an attack, or by being landed on.
class Enemy : public PhysicalObject<PhysicsItemEnemy>, public IRestorable, public IReviveRestore {
public:
    using PhysicalObject::PhysicalObject;

    void RestoreToEdit() override { EnterEditState(); }
    void RestoreToPlay() override;
    void Destroy() override;

protected:
    void ContentUpdated() override;
    void OnLocated() override;
    void EnterEditState() override;
    void EnterPlayState() override;
    // Subclasses can replace how the enemy shows and hides; the timing stays in the private
    // methods.
    virtual void Appear() { ShowRenderers(true); }
    virtual void Disappear() { ShowRenderers(false); }

private:
    void OnStruck();
    void OnStamped();
    Task DisappearWhenFlat();
    void ResetToIdle();
    void ShowRenderers(bool shown);

    TaskHandle _disappearing;
};

} // namespace Script
