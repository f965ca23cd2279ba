#include "engine/physics/ContactTracker.h"

#include "engine/base/Run.h"

namespace engine {

namespace {

using Entry = ColliderIndex::Entry;
using Phase = ContactReport::Phase;

/// Solid colliders are kept from overlapping, so they are in contact when they are this close.
constexpr float kRestingGap = 0.005f;

bool IsSolid(const Entry& a, const Entry& b) { return !a.collider->IsTrigger() && !b.collider->IsTrigger(); }

/// The widest gap at which two colliders are in contact. A trigger has to be entered, not grazed, except that
/// one carried by a moving body also notices what the body rests on.
float ContactGap(const Entry& a, const Entry& b) {
    const auto restsOn = [](const Entry& one, const Entry& other) {
        return one.IsDynamic() && !other.collider->IsTrigger();
    };
    if (restsOn(a, b) || restsOn(b, a)) return kRestingGap;
    return IsSolid(a, b) ? -kInfinity : -kTouchTolerance;
}

void Wake(const Entry& entry) {
    if (entry.IsDynamic() && entry.body->IsSleeping()) entry.body->Wake();
}

} // namespace

ContactTracker::ContactTracker() { _contacts.reserve(2048); }

void ContactTracker::Update() {
    ColliderIndex& index = RunState<ColliderIndex>();
    index.Refresh();
    ++_update;
    for (const int slot : index.Due())
        if (index[slot].collider)
            index.Near(index[slot].shape.Box(), [&](int other) { Examine(slot, other); });
    for (const int slot : index.Due()) EndUnseen(slot);
    index.ClearDue();
}

void ContactTracker::Examine(int slot, int other) {
    ColliderIndex& index = RunState<ColliderIndex>();
    const Entry &a = index[slot], &b = index[other];
    // When both are due, the pair is examined from one side only.
    if ((b.isDue && other < slot) || !ColliderIndex::CanMeet(a, b)) return;
    const auto [distance, normal] = Separate(a.shape, b.shape);
    if (!(distance <= ContactGap(a, b))) return;

    ContactDispatcher& dispatcher = RunState<ContactDispatcher>();
    const bool isSolid = IsSolid(a, b);
    const Iterator known = Find(slot, other);
    bool isNew = known == _contacts.end() || known->slot != slot || known->other != other;
    if (isNew) {
        _contacts.insert(known, {slot, other});
        _contacts.insert(Find(other, slot), {other, slot});
    } else if (known->isSolid != isSolid) {
        dispatcher.Add({a.collider, b.collider, Phase::Exit, known->isSolid});
        if (known->isSolid) Wake(a), Wake(b);
        isNew = true;
    }
    *Find(slot, other) = {slot, other, isSolid, _update};
    *Find(other, slot) = {other, slot, isSolid, _update};

    if (isSolid && a.isDisturbed && !a.IsDynamic()) Wake(b);
    if (isSolid && b.isDisturbed && !b.IsDynamic()) Wake(a);
    const auto [first, last] = FacingStretch(a.shape, b.shape, normal);
    dispatcher.Add({a.collider,
                    b.collider,
                    isNew ? Phase::Enter : Phase::Stay,
                    isSolid,
                    Vec3(normal, 0),
                    {Vec3(first, a.shape.z), Vec3(last, a.shape.z)}});
}

void ContactTracker::EndUnseen(int slot) {
    ColliderIndex& index = RunState<ColliderIndex>();
    for (Iterator it = Find(slot, 0); it != _contacts.end() && it->slot == slot;) {
        const Contact contact = *it;
        if (contact.seen != _update) {
            const Entry &a = index[slot], &b = index[contact.other];
            RunState<ContactDispatcher>().Add({a.collider, b.collider, Phase::Exit, contact.isSolid});
            if (contact.isSolid) Wake(a), Wake(b);
            Remove(slot, contact.other);
        }
        it = Find(slot, contact.other + 1);
    }
}

void ContactTracker::Forget(int slot) {
    for (Iterator it = Find(slot, 0); it != _contacts.end() && it->slot == slot; it = Find(slot, 0)) {
        if (it->isSolid) Wake(RunState<ColliderIndex>()[it->other]);
        Remove(slot, it->other);
    }
}

ContactTracker::Iterator ContactTracker::Find(int slot, int other) {
    return std::ranges::lower_bound(_contacts, std::pair(slot, other), {}, [](const Contact& contact) {
        return std::pair(contact.slot, contact.other);
    });
}

void ContactTracker::Remove(int slot, int other) {
    _contacts.erase(Find(slot, other));
    _contacts.erase(Find(other, slot));
}

} // namespace engine
