/*
 * Passes the gathered contact reports on to components as collision or trigger callbacks.
 * `Deliver` takes the reports in order and calls `Tell` for each side, with the normal reversed
 * for the second. `Tell` lists the listeners, and `Call` picks the callback by phase and by
 * whether the contact is solid. Callbacks may disable or destroy objects, so the references are
 * checked again along the way.
 */
#include "engine/physics/ContactDispatcher.h"

#include "engine/base/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/Hit.h"

namespace engine {

ContactDispatcher::ContactDispatcher() {
    _reports.reserve(1024);
    _listeners.reserve(64);
}

void ContactDispatcher::Deliver() {
    const auto takesPart = [](const Ref<Collider>& collider) {
        return collider && collider->IsActiveAndEnabled();
    };
    for (const ContactReport& report : _reports) {
        // This holds for exits too: once either collider is disabled, neither side hears of the
        // contact.
        if (!takesPart(report.first) || !takesPart(report.second)) continue;
        Tell(report.first, report.second, report, report.normal);
        Tell(report.second, report.first, report, -report.normal);
    }
    _reports.clear();
}

void ContactDispatcher::Tell(const Ref<Collider>& own, const Ref<Collider>& other,
                             const ContactReport& report, Vec3 normal) {
    // The callbacks of the first side may have destroyed this collider.
    if (!own) return;
    const auto enlist = [this](const SceneObject& object) {
        _listeners.insert(_listeners.end(), object.Components().begin(), object.Components().end());
    };
    // Listeners are gathered before any is called, so that a callback that adds or removes
    // components does not upset the loop.
    _listeners.clear();
    enlist(*own->Owner());
    // A body on the collider's own object is already listed, and would be told twice.
    if (const Ref<Body> body = own->AttachedBody(); body && body->Owner() != own->Owner())
        enlist(*body->Owner());

    // Two equal points count as one contact point, and an exit has none.
    const std::size_t pointCount =
        report.phase == ContactReport::Phase::Exit ? 0 : (report.points[0] == report.points[1] ? 1 : 2);
    const Collision collision{other, normal, std::span(report.points).first(pointCount)};
    // An earlier listener may have destroyed `other`, which `Call` dereferences, so it is tested
    // for each one.
    for (const Ref<Component>& listener : _listeners)
        if (listener && other && listener->Owner()->IsActiveInHierarchy())
            Guarded(listener->GetType().name, [&] { Call(*listener, report, collision); });
}

void ContactDispatcher::Call(Component& listener, const ContactReport& report, const Collision& collision) {
    Collider& other = *collision.collider;
    switch (report.phase) {
    case ContactReport::Phase::Enter:
        return report.isSolid ? listener.OnCollisionEnter(collision) : listener.OnTriggerEnter(other);
    case ContactReport::Phase::Stay:
        return report.isSolid ? listener.OnCollisionStay(collision) : listener.OnTriggerStay(other);
    case ContactReport::Phase::Exit:
        return report.isSolid ? listener.OnCollisionExit(collision) : listener.OnTriggerExit(other);
    }
}

} // namespace engine
