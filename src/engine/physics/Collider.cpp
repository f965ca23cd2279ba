#include "engine/physics/Collider.h"

#include "engine/base/Run.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/ContactTracker.h"

namespace engine {

void Collider::Describe(Type<Collider>& type) {
    type.Field("center", &Collider::_center)
        .Field("trigger", &Collider::_isTrigger)
        .Field("friction", &Collider::friction);
}

void Collider::SetTrigger(bool isTrigger) {
    if (std::exchange(_isTrigger, isTrigger) != isTrigger) Invalidate();
}

void Collider::SetMeets(LayerMask layers) {
    if (std::exchange(_meets, layers) != layers) Invalidate();
}

void Collider::SetCenter(Vec3 center) {
    if (std::exchange(_center, center) != center) Invalidate();
}

Bounds Collider::WorldBounds() const { return WorldShape().Box(); }
Ref<Body> Collider::AttachedBody() const { return Owner()->GetComponentInParent<Body>(); }

void Collider::OnEnabled() {
    // Looked for once: a stage's colliders come back together as a level is played again.
    Ref<Body> body = AttachedBody();
    const bool moves = static_cast<bool>(body);
    RunState<ColliderIndex>().Add(*this, std::move(body));
    RunState<ContactTracker>().Prepare(_slot, moves);
}

void Collider::OnDisabled() {
    if (_slot < 0) return;
    RunState<ContactTracker>().Forget(_slot);
    RunState<ColliderIndex>().Remove(*this);
}

void Collider::OnDestroyed() {
    // Its place in the index and the room for its contacts are kept for it while it is switched off, but not
    // once it is gone: a stage that has gone would be met by every query over the next.
    if (_lastSlot < 0 || !RunState<ColliderIndex>().IsFree(_lastSlot)) return;
    RunState<ColliderIndex>().Release(_lastSlot);
    RunState<ContactTracker>().Release(std::exchange(_lastSlot, -1));
}

void Collider::Invalidate() {
    if (_slot >= 0) RunState<ColliderIndex>().Invalidate(_slot, false);
}

void Collider::Rebind() {
    if (_slot >= 0) RunState<ColliderIndex>().Invalidate(_slot, true);
}

} // namespace engine
