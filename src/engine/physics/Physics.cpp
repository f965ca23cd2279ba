/*
 * Hands the frame loop's calls to the run's simulation, tracker and dispatcher; Step moves the
 * bodies before it looks for contacts, which then wait for DeliverContacts.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Run.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Simulation.h"

namespace engine {

Vec3 Physics::Gravity() { return RunState<Simulation>().gravity; }
void Physics::SetGravity(Vec3 gravity) { RunState<Simulation>().gravity = gravity; }

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    for (const auto& [own, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        if (!own->_ignored) own->_ignored = std::make_unique<List<Ref<Collider>>>();
        // Taking the old entry out first keeps a repeated call from listing the other twice, and
        // is all that undoing needs.
        std::erase_if(*own->_ignored, [&](const Ref<Collider>& known) { return !known || known == other; });
        if (ignore) own->_ignored->emplace_back(other);
        own->Invalidate();
    }
}

void Physics::Step(float seconds) {
    RunState<Simulation>().Step(seconds);
    RunState<ContactTracker>().Update();
}

void Physics::DeliverContacts() { RunState<ContactDispatcher>().Deliver(); }
void Physics::Interpolate() { RunState<Simulation>().Interpolate(); }

} // namespace engine
