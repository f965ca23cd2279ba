#pragma once

#include "engine/base/NodeHeap.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/ContactDispatcher.h"

namespace engine {

/// Remembers which colliders are in contact, and finds what a step changed about that. Pairs in which nothing
/// moves and nothing is awake are not looked at, and get no stay hook.
class ContactTracker {
public:
    ContactTracker();

    void Update();
    /// Makes room for the contacts of a collider that has just been given that slot, so that steps need
    /// none: more for one that moves.
    void Prepare(int slot, bool moves);
    /// Drops a collider's contacts without a report.
    void Forget(int slot);
    /// Gives back the room for the contacts of a slot that no collider holds.
    void Release(int slot);

private:
    /// A contact as one side of it sees it: each is listed twice, once from either side.
    struct Contact {
        int other = 0;
        bool isSolid = false;
        /// The update that last found it.
        unsigned seen = 0;
    };
    /// A collider's contacts, sorted by `other`. Each collider keeps its own, so that a contact begins and
    /// ends at the cost of the few that its two colliders have, however many the stage has; beside those of
    /// the colliders made with it.
    using Contacts = std::vector<Contact, NodeAllocator<Contact>>;

    void Examine(int slot, int other);
    void EndUnseen(int slot);
    Contacts& Of(int slot);
    /// The contact, or the place where it would be.
    static Contacts::iterator Find(Contacts& contacts, int other);
    void Remove(int slot, int other);

    /// By slot.
    std::vector<Contacts> _contacts;
    unsigned _update = 0;
};

} // namespace engine
