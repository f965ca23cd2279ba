#pragma once

#include "objects/logic/player/AnimationControlBase.h"

namespace Script {

/// Picks the animation control that suits a role's model.
class AnimationFactory {
public:
    static AnimationFactory& GetInstance() { return engine::RunState<AnimationFactory>(); }
    Ptr<AnimationControlBase> GetAnimationControl(int id, Player* player, Action<> die) const;
};

} // namespace Script
