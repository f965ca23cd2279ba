#pragma once

#include "objects/logic/RotationTool.h"
#include "objects/model/CollidableObject.h"
#include "objects/model/ObjectInterfaces.h"

namespace Script {

class CustomMoveBehaviour;

/// A one-way platform whose content is moved by a list of commands, and carries the player.
class PlatformV2 : public CollidableObject, public IRestorable, public IReviveRestore {
public:
    using CollidableObject::CollidableObject;

    bool CanGroup() const override { return false; }
    void RestoreToEdit() override;
    void RestoreToPlay() override;
    /// Empty for one that stands still.
    Ref<CustomMoveBehaviour> GetMoveComponent() const { return _moveComp; }

protected:
    bool NeedCreateCollider() const override { return false; }
    void ContentUpdated() override;
    void OnLocated() override;
    void EnterEditState() override { SetEditToolEnable(true); }
    void EnterPlayState() override { SetEditToolEnable(false); }
    virtual void SetEditToolEnable(bool enable);
    virtual void ResetData();

private:
    Ref<engine::BoxCollider> _colliderComp;
    Ref<CustomMoveBehaviour> _moveComp;
};

/// Swings to one side of its place, across to the other, and back. Its handle turns the side that comes
/// first.
class FloatingPlatform : public PlatformV2 {
public:
    using PlatformV2::PlatformV2;

protected:
    void ContentUpdated() override;
    void SetEditToolEnable(bool enable) override;

private:
    void RefreshData() const;
    void OnTapDirectionBar();

    RotationTool _tool;
};

} // namespace Script
