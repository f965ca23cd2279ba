#pragma once

#include "objects/logic/PhysicalObject.h"
#include "objects/logic/RotationTool.h"

namespace Script {

class PhysicsItemJumpPoint;
class PhysicsItemSpring;

/// Throws the player. In a Free level, one whose content has a rotation handle can be turned.
class Spring : public PhysicalObject<PhysicsItemSpring>, public IRestorable {
public:
    using PhysicalObject::PhysicalObject;

    void RestoreToEdit() override { _rotationTool.Show(_isRotatable, true); }
    void RestoreToPlay() override { EnterPlayState(); }

protected:
    void ContentUpdated() override;
    void OnLocated() override;
    void EnterEditState() override;
    void EnterPlayState() override;

private:
    void OnChangeDirection();
    void UpdateDirectionBar();
    void OnCollided();

    RotationTool _rotationTool;
    /// Carries the content and the collider of a spring that can be turned.
    Ref<SceneObject> _customContainer;
    bool _isRotatable = false;
};

/// Throws the player to a height, and at a speed, that the builder chooses.
class SuperSpring : public PhysicalObject<PhysicsItemSpring>,
                    public IRestorable,
                    public IPanelEditableObject {
public:
    using PhysicalObject::PhysicalObject;

    void RestoreToEdit() override;
    void RestoreToPlay() override {}
    Ptr<IPanelEditableData> GetEditData() override { return _objectData.Cast<IPanelEditableData>(); }

protected:
    void ContentUpdated() override;
    void EnterPlayState() override;

private:
    void OnCollided();
};

/// Lets the player jump again in mid-air. It pulses with the music.
class JumpPoint : public PhysicalObject<PhysicsItemJumpPoint>, public IRestorable, public IReviveRestore {
public:
    using PhysicalObject::PhysicalObject;

    void RestoreToEdit() override { EnterEditState(); }
    void RestoreToPlay() override { EnterPlayState(); }
    int GetTriggeredFrame() const override { return _triggeredFrame; }

protected:
    void ContentUpdated() override;
    void EnterEditState() override;
    void EnterPlayState() override;

private:
    void HandleOnActivate();

    int _triggeredFrame = 0;
};

} // namespace Script
