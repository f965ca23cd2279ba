#pragma once

#include "objects/logic/PhysicalObject.h"

namespace ZemCore {
class TimerDelay;
}

namespace Script {

class PhysicsItemGiantRock;

/// A rock that is set off by the player, shudders, falls and crashes.
class GiantBlock : public PhysicalObject<PhysicsItemGiantRock>, public IRestorable, public IReviveRestore {
public:
    using PhysicalObject::PhysicalObject;

    void RestoreToEdit() override;
    void RestoreToPlay() override;
    int GetTriggeredFrame() const override { return _triggeredFrame; }
    void Destroy() override;

protected:
    void ContentUpdated() override;
    void EnterEditState() override;
    void EnterPlayState() override;

private:
    /// The values of the animator's "action".
    enum Look { kResting, kShuddering, kMoving };

    void OnActivate();
    void Move();
    void OnCollided();
    void CancelMove();

    Ptr<TimerDelay> _pendingMove;
    int _triggeredFrame = 0;
};

} // namespace Script
