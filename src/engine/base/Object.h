#pragma once

#include "engine/base/NodeHeap.h"

#include <atomic>
#include <cstdint>
#include <utility>

namespace engine {

/// The root of everything that has an identity. It is either `Counted` or `Tracked`.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

protected:
    Object() = default;
};

/// An object that lives for as long as a `Ptr`, a listener list or a task holds it. Built by `Make`.
class Counted : public Object {
public:
    /// How many exist, for tests that check that cycles have ended.
    static int Living();

protected:
    Counted();
    ~Counted() override;

    /// The second phase of construction, in which overrides are reached.
    virtual void OnMade() {}

private:
    friend class Hold;
    // Starts at one, so that a constructor can hand out `this` without ending its own life.
    mutable std::atomic<int> _count = 1;
};

/// One count on a `Counted`, or none.
class Hold {
public:
    Hold() = default;
    explicit Hold(const Counted* target) : _target(target) {
        if (_target) _target->_count.fetch_add(1, std::memory_order_relaxed);
    }
    Hold(const Hold& other) : Hold(other._target) {}
    Hold(Hold&& other) noexcept : _target(other._target) { other._target = nullptr; }
    Hold& operator=(Hold other) noexcept {
        std::swap(_target, other._target);
        return *this;
    }
    ~Hold() {
        if (_target && _target->_count.fetch_sub(1, std::memory_order_acq_rel) == 1) delete _target;
    }

    /// Takes over the count with which an object is born.
    static Hold Adopt(const Counted* fresh) {
        Hold hold;
        hold._target = fresh;
        return hold;
    }
    static void FinishMaking(Counted& fresh) { fresh.OnMade(); }

private:
    const Counted* _target = nullptr;
};

namespace detail {

/// The generation counters of tracked objects, in blocks that never move, so that a ticket can be an index.
/// Small blocks, as the counters are never freed: up to 2^28 objects may live at once.
inline constexpr int kSlotBlockBits = 12, kSlotBlocks = 1 << 16;
inline constinit std::uint32_t* slotBlocks[kSlotBlocks] = {};

inline std::uint32_t& SlotAt(std::uint32_t index) {
    return slotBlocks[index >> kSlotBlockBits][index & ((1u << kSlotBlockBits) - 1)];
}

} // namespace detail

/// Tells whether a `Tracked` object still lives, without touching the object.
class Ticket {
public:
    bool IsAlive() const { return _slot && detail::SlotAt(_slot) == _generation; }
    /// An object's memory outlasts its death until the end of the frame.
    bool IsFreed() const { return _slot && detail::SlotAt(_slot) - _generation > 1; }
    bool operator==(const Ticket&) const = default;

private:
    friend class Tracked;
    /// Zero for no object.
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// An object that the scene owns and that everyone else holds by `Ref`. Main thread only.
class Tracked : public Object {
public:
    bool IsAlive() const { return _ticket.IsAlive(); }
    const Ticket& GetTicket() const { return _ticket; }

    /// A stage's objects and components are made together and go together, so they live together.
    static void* operator new(std::size_t bytes) { return NodeHeap::Take(bytes); }
    static void operator delete(void* object, std::size_t bytes) noexcept { NodeHeap::Give(object, bytes); }
    // A class aligned more strictly than the heap's pieces is left to the system.
    static void* operator new(std::size_t bytes, std::align_val_t align) {
        return ::operator new(bytes, align);
    }
    static void operator delete(void* object, std::size_t bytes, std::align_val_t align) noexcept {
        ::operator delete(object, bytes, align);
    }

protected:
    Tracked();
    ~Tracked() override;
    void MarkDead();

private:
    Ticket _ticket;
};

} // namespace engine
