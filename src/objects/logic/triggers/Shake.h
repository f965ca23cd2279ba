#pragma once

#include "objects/model/EditObject.h"
#include "objects/model/ObjectInterfaces.h"

namespace Script {

class GLDraw;
class PhysicsItemShake;

/// Shakes the camera as the player passes. A played level does not show it.
class Shake : public Decoration, public IRestorable {
public:
    using Decoration::Decoration;

    void RestoreToEdit() override;
    void RestoreToPlay() override { EnterPlayState(); }

protected:
    void ContentUpdated() override;
    void EnterEditState() override;
    void EnterPlayState() override;
    void EnterGamePlayState() override;
    void OnSelected() override;

private:
    Ref<PhysicsItemShake> _physicsItemShake;
    Ref<GLDraw> _glDrawer;
};

} // namespace Script
