#pragma once

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/ContactDispatcher.h"

namespace engine {

/// Remembers which colliders are in contact, and finds what a step changed about that. Pairs in which nothing
/// moves and nothing is awake are not looked at, and get no stay hook.
class ContactTracker {
public:
    ContactTracker();

    void Update();
    /// Drops a collider's contacts without a report.
    void Forget(int slot);

private:
    /// Each contact is listed twice, once from either side.
    struct Contact {
        int slot = 0;
        int other = 0;
        bool isSolid = false;
        /// The update that last found it.
        unsigned seen = 0;
    };
    using Iterator = std::vector<Contact>::iterator;

    void Examine(int slot, int other);
    void EndUnseen(int slot);
    /// The contact, or the place where it would be.
    Iterator Find(int slot, int other);
    void Remove(int slot, int other);

    /// Sorted by `slot`, then `other`.
    std::vector<Contact> _contacts;
    unsigned _update = 0;
};

} // namespace engine
