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

/// How far apart the upright boxes around the two are, negative where they overlap: the shapes are never
/// closer than that.
float BoxGap(const Shape& a, const Shape& b) {
    const Bounds one = a.Box(), other = b.Box();
    const Vec2 apart = glm::abs(Vec2(one.center - other.center)) - Vec2(one.extents + other.extents);
    return std::max(apart.x, apart.y);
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
        if (index[slot].collider) index.NearMeetable(slot, [&](int other) { Examine(slot, other); });
    for (const int slot : index.Due()) EndUnseen(slot);
    index.ClearDue();
}

void ContactTracker::Examine(int slot, int other) {
    ColliderIndex& index = RunState<ColliderIndex>();
    const Entry &a = index[slot], &b = index[other];
    // When both are due, the pair is examined from one side only.
    if ((b.isDue && other < slot) || !ColliderIndex::CanMeet(a, b)) return;
    // Two solid colliders of which neither moves are never in contact, however they stand; and a stage of
    // objects side by side has most pairs at their boxes' edges.
    const float gap = ContactGap(a, b);
    if (gap == -kInfinity || BoxGap(a.shape, b.shape) > gap + kTouchTolerance / 2) return;
    const auto [distance, normal] = Separate(a.shape, b.shape);
    if (!(distance <= gap)) return;

    ContactDispatcher& dispatcher = RunState<ContactDispatcher>();
    const bool isSolid = IsSolid(a, b);
    // Both sides' lists first, so that making one leaves the other where it is.
    Of(std::max(slot, other));
    Contacts& mine = Of(slot);
    auto known = Find(mine, other);
    bool isNew = known == mine.end() || known->other != other;
    if (isNew) {
        known = mine.insert(known, {other});
        Contacts& theirs = Of(other);
        theirs.insert(Find(theirs, slot), {slot});
    } else if (known->isSolid != isSolid) {
        dispatcher.Add({a.collider, b.collider, Phase::Exit, known->isSolid});
        if (known->isSolid) Wake(a), Wake(b);
        isNew = true;
    }
    *known = {other, isSolid, _update};
    *Find(Of(other), slot) = {slot, isSolid, _update};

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
    Contacts& mine = Of(slot);
    for (std::size_t at = 0; at < mine.size();) {
        const Contact contact = mine[at];
        if (contact.seen == _update) {
            ++at;
            continue;
        }
        const Entry &a = index[slot], &b = index[contact.other];
        RunState<ContactDispatcher>().Add({a.collider, b.collider, Phase::Exit, contact.isSolid});
        if (contact.isSolid) Wake(a), Wake(b);
        Remove(slot, contact.other);
    }
}

void ContactTracker::Forget(int slot) {
    for (Contacts& mine = Of(slot); !mine.empty();) {
        const Contact contact = mine.front();
        if (contact.isSolid) Wake(RunState<ColliderIndex>()[contact.other]);
        Remove(slot, contact.other);
    }
}

void ContactTracker::Release(int slot) {
    if (slot < std::ssize(_contacts)) Contacts().swap(_contacts[slot]);
}

void ContactTracker::Prepare(int slot, bool moves) {
    // A tile touches the few colliders of what stands on it, the runner's feet among them; what moves
    // touches a few tiles and what it passes. One that touches more keeps the room that it grew to for the
    // next collider of its slot.
    const std::size_t few = moves ? 8 : 4;
    Contacts& contacts = Of(slot);
    if (contacts.capacity() < few) contacts.reserve(few);
}

ContactTracker::Contacts& ContactTracker::Of(int slot) {
    // A slot past the last one that has a contact has none.
    if (slot >= std::ssize(_contacts)) _contacts.resize(slot + 1);
    return _contacts[slot];
}

ContactTracker::Contacts::iterator ContactTracker::Find(Contacts& contacts, int other) {
    return std::ranges::lower_bound(contacts, other, {}, &Contact::other);
}

void ContactTracker::Remove(int slot, int other) {
    Contacts& mine = Of(slot);
    mine.erase(Find(mine, other));
    Contacts& theirs = Of(other);
    theirs.erase(Find(theirs, slot));
}

} // namespace engine
