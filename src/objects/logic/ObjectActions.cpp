/*
 * Drives short-lived actions that an object's manager steps once a frame. An action is given its
 * owner, started, and listed only if the start succeeds; once it has ended, it is cleared and goes
 * back to its pool. Ending merely sets a state, so the current step still runs to its end.
 */
#include "objects/logic/ObjectActions.h"

#include "objects/model/EditObject.h"

namespace Script {

bool BaseAction::Start() {
    if (!owner || !CheckStart()) return false;
    _state = State::Work;
    return true;
}

void BaseAction::PoolRecycle() {
    Clear();
    if (pool) pool->Recycle(this);
}

void ActionVelocityMove::Step() {
    const float speed = owner ? glm::length(owner->GetMotion().velocity) : 0;
    // A missing owner counts as speed 0 and ends the action here, before the owner is used below.
    if (speed < 0.01f) return End(EndCode::Complete);
    if (engine::Time::Scale() == 0) return;

    // A velocity that is not zero has been set, so this makes nothing.
    EditObject::Motion& motion = owner->GetOrAddMotion();
    // One physics step's worth for each frame, whatever the frame's length.
    const float dt = engine::Time::FixedDelta();
    // The footprint's whole diagonal, with the height left out: a body of 3 by 2 by 4 reaches 5
    // ahead.
    const Vec3 reach = motion.normalizedVelocity * glm::length(motion.bodySize * Vec3(1, 0, 1));
    Vec3 next = owner->GetPosition() + motion.velocity * dt;
    if (Vec3 hit; owner->LineBlock(owner->GetPosition(), next + reach, hit)) {
        next = hit - reach;
        End(EndCode::Complete);
    }
    owner->SetPosition(next);
    // Speed 5 with a deceleration of 10 and a step of 0.02 is scaled by 4.8 / 5 = 0.96. The lower
    // bound of 0 keeps the motion from turning back.
    motion.velocity *= std::max(0.0f, speed - motion.acceleratedVelocity * dt) / speed;
}

Ref<ActionManager> ActionManager::Of(EditObject& owner) {
    const auto manager = owner.GetContainer()->GetOrAddComponent<ActionManager>();
    manager->_editObject = &owner;
    return manager;
}

bool ActionManager::Adopt(const Ptr<BaseAction>& action) {
    action->owner = _editObject;
    const bool started = action->Start();
    started ? _actions.push_back(action) : action->PoolRecycle();
    return started;
}

int ActionManager::IndexOf(const std::type_info& type) const {
    for (int i = 0; i < _actions.Count(); ++i)
        if (const BaseAction& action = *_actions[i]; typeid(action) == type) return i;
    return -1;
}

void ActionManager::RemoveAt(int index) {
    _actions[index]->PoolRecycle();
    _actions.RemoveAt(index);
}

void ActionManager::OnFrame() {
    for (int i = 0; i < _actions.Count();) {
        _actions[i]->Step();
        // After a removal the next action slides into this index, so the index must stay.
        _actions[i]->isEnded() ? RemoveAt(i) : void(++i);
    }
}

} // namespace Script
