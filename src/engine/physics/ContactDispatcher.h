#pragma once

#include "engine/physics/Collider.h"

namespace engine {

struct ContactReport {
    enum class Phase { Enter, Stay, Exit };

    Ref<Collider> first;
    Ref<Collider> second;
    Phase phase = Phase::Enter;
    bool isSolid = false;
    /// Points from the second to the first.
    Vec3 normal{};
    std::array<Vec3, 2> points{};
};

/// Holds a step's contacts until the simulation is done, then runs the hooks of both sides.
class ContactDispatcher {
public:
    ContactDispatcher();

    void Add(const ContactReport& report) { _reports.push_back(report); }
    /// A contact is dropped if an earlier hook has disabled one of its colliders.
    void Deliver();

private:
    void Tell(const Ref<Collider>& own, const Ref<Collider>& other, const ContactReport& report, Vec3 normal);
    static void Call(Component& listener, const ContactReport& report, const Collision& collision);

    std::vector<ContactReport> _reports;
    std::vector<Ref<Component>> _listeners;
};

} // namespace engine
