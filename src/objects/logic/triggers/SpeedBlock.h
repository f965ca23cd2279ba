#pragma once

#include "objects/model/EditObject.h"
#include "objects/model/ObjectInterfaces.h"
#include "physics/SpeedLevel.h"

namespace Script {

/// Sets the running speed, once a run, as the player passes its middle at any height.
class SpeedBlock : public EditObject, public IRestorable, public IReviveRestore {
public:
    using EditObject::EditObject;

    SpeedLevel GetSpeedLevel() const;

    bool CanGroup() const override { return false; }
    void Destroy() override;
    void RestoreToEdit() override { Arm(false); }
    void RestoreToPlay() override { Arm(true); }

protected:
    void EnterPlayState() override { Arm(true); }

private:
    void Arm(bool armed);
    void CheckPassing(float runnerX);

    bool _isActive = false;
};

} // namespace Script
