#include "engine/base/Object.h"

#include <deque>
#include <vector>

namespace engine {
namespace {

constinit std::atomic<int> livingCounted = 0;

/// The generation counters. They outlast every run, so a handle from an earlier one stays harmless.
struct Slots {
    std::deque<std::uint32_t> all;
    std::vector<std::uint32_t*> free;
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
    if (slots.free.empty()) slots.free.push_back(&slots.all.emplace_back());
    _ticket._slot = slots.free.back();
    _ticket._generation = *_ticket._slot;
    slots.free.pop_back();
}

Tracked::~Tracked() {
    *_ticket._slot = _ticket._generation + 2;
    GetSlots().free.push_back(_ticket._slot);
}

void Tracked::MarkDead() { *_ticket._slot = _ticket._generation + 1; }

} // namespace engine
