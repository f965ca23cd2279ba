#pragma once

#include "physics/PhysicsItemBase.h"
#include "physics/items/ItemMotion.h"

namespace Script {

/// An item that plays one clip in play, and returns to where it started.
class PhysicsAnimatableItem : public PhysicsItemBase {
public:
    void SetAnimationClip(Ptr<engine::AnimationSet> clip) { _motion.SetClip(std::move(clip)); }
    void PlayAnimation() { _motion.Play(*Owner()); }
    void StopAnimation() { _motion.Stop(); }

    virtual void HandleOnEnterPlayState();
    virtual void HandleOnEnterEditState();

protected:
    ItemMotion _motion;

private:
    /// Noted as play begins, since the editor may have moved the item.
    std::optional<Vec3> _startPosition;
};

} // namespace Script
