#include "engine/base/Object.h"

#include "engine/base/Error.h"
#include "engine/base/FreeSlots.h"

namespace engine {
namespace {

constinit std::atomic<int> livingCounted = 0;

/// Slots are handed out again once their object is gone, lowest first, so that a stage's objects, made one
/// after another, look at their counters one after another. They outlast every run, so a handle from an
/// earlier one stays harmless.
struct Slots {
    std::uint32_t made = 1;
    FreeSlots free;
};

Slots& GetSlots() {
    static Slots& slots = *new Slots();
    return slots;
}

} // namespace

Counted::Counted() { ++livingCounted; }
Counted::~Counted() { --livingCounted; }
int Counted::Living() { return livingCounted; }

Tracked::Tracked() {
    Slots& slots = GetSlots();
    if (const std::optional<std::uint32_t> free = slots.free.TakeLowest()) {
        _ticket._slot = *free;
    } else {
        const std::uint32_t slot = slots.made;
        if (slot >> detail::kSlotBlockBits >= detail::kSlotBlocks)
            Fail("more scene objects and components than the engine can tell apart");
        ++slots.made;
        std::uint32_t*& block = detail::slotBlocks[slot >> detail::kSlotBlockBits];
        if (!block) block = new std::uint32_t[std::size_t{1} << detail::kSlotBlockBits]();
        _ticket._slot = slot;
    }
    _ticket._generation = detail::SlotAt(_ticket._slot);
}

Tracked::~Tracked() {
    detail::SlotAt(_ticket._slot) = _ticket._generation + 2;
    GetSlots().free.Free(_ticket._slot);
}

void Tracked::MarkDead() { detail::SlotAt(_ticket._slot) = _ticket._generation + 1; }

} // namespace engine
