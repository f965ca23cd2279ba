#pragma once

#include "objects/logic/boss/AnimatorData.h"
#include "objects/model/Role.h"

namespace Script {

class BossTriggerCheckBase;
class PhysicsItemAnimatorNPC;

/// An opponent that stays hidden until the player reaches it, and then plays the script of its settings.
class BossBlock : public Role, public IRestorable, public IReviveRestore {
public:
    using Role::Role;

    virtual Ptr<AnimatorData> GetAnimatorData();
    /// For the motion editor. Only an editable boss keeps the script in its record.
    virtual void SaveData(Ptr<AnimatorData> animatorData) { _animatorData = std::move(animatorData); }
    Ref<SceneObject> GetTransform() const { return _container; }

    int getFaceAngle() const override;
    bool CanGroup() const override { return false; }
    void RestoreToEdit() override;
    void RestoreToPlay() override;
    void Destroy() override;

protected:
    bool NeedCreateCollider() const override { return false; }
    void ContentUpdated() override;
    void OnLocated() override;
    void EnterPlayState() override;
    virtual Ptr<AnimatorData> ReadScript() const;

    Ptr<AnimatorData> _animatorData;
    Ref<PhysicsItemAnimatorNPC> _physicsItemAnimator;

private:
    void StopCheck();
    void OnTriggered();

    Ptr<BossTriggerCheckBase> _triggerCheck;
};

/// A boss whose script the player writes in the motion editor. Until then it has that of its settings.
class EditableBoss : public BossBlock, public IPanelEditableObject {
public:
    using BossBlock::BossBlock;

    Ptr<AnimatorData> GetAnimatorData() override { return _animatorData; }
    void SaveData(Ptr<AnimatorData> animatorData) override;
    Ptr<IPanelEditableData> GetEditData() override;

protected:
    Ptr<AnimatorData> ReadScript() const override;
};

} // namespace Script
