#pragma once

#include "objects/logic/PhysicalObject.h"

namespace Script {

class ObjectViewController;
class PhysicsItemAttackEffect;
class PhysicsItemDamager;

/// Hurts on contact. In a played level it is animated only while it is on screen.
class Damager : public PhysicalObject<PhysicsItemDamager>, public IRestorable {
public:
    using PhysicalObject::PhysicalObject;

    void RestoreToEdit() override { EnterEditState(); }
    void RestoreToPlay() override { EnterPlayState(); }

protected:
    void ContentUpdated() override;
    void OnLocated() override;
    void EnterEditState() override;
    void EnterPlayState() override;
    void EnterGamePlayState() override;

private:
    void OnVisible(bool visible);

    Ref<ObjectViewController> _viewController;
};

/// Sparkles when it is hit.
class AttackEffectBlock : public PhysicalObject<PhysicsItemAttackEffect> {
public:
    using PhysicalObject::PhysicalObject;

protected:
    void ContentUpdated() override;
    /// Its component has none, and without one no attack would find it.
    bool NeedCreateCollider() const override { return true; }

private:
    void OnDamage();

    float _lastTime = 0;
};

class Effector : public CollidableObject {
public:
    using CollidableObject::CollidableObject;
};

class KillWall : public CommonObject {
public:
    using CommonObject::CommonObject;

protected:
    std::string GetContainerName() const override { return "KillWall"; }
};

} // namespace Script
