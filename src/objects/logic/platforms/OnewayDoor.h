#pragma once

#include "objects/logic/RotationTool.h"
#include "objects/model/CollidableObject.h"
#include "objects/model/ObjectInterfaces.h"

namespace Script {

/// A solid block that lets the player through in every direction but against its arrow.
class OnewayDoor : public CollidableObject, public IRestorable, public IReviveRestore {
public:
    using CollidableObject::CollidableObject;

    bool CanGroup() const override { return false; }
    void RestoreToEdit() override { SetEditToolEnable(true); }
    void RestoreToPlay() override { SetEditToolEnable(false); }

protected:
    void ContentUpdated() override;
    void OnLocated() override;
    void EnterEditState() override { SetEditToolEnable(true); }
    void EnterPlayState() override { SetEditToolEnable(false); }

private:
    void RefreshDirectionBar() const;
    void OnTapDirectionBar();
    void SetEditToolEnable(bool enable) const;

    RotationTool _tool;
};

} // namespace Script
