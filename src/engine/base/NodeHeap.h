#pragma once

#include <cstddef>
#include <new>

namespace engine {

/// Where scene objects, components and the engine's small lists of them live: in slabs that each hold pieces
/// of one size, filled in the order in which the pieces are asked for, so that what a stage makes together
/// lies together however long the game has run; a slab that empties goes back to the system. Main thread
/// only, as the scene is.
class NodeHeap {
public:
    static void* Take(std::size_t bytes);
    /// With the size that it was taken with.
    static void Give(void* piece, std::size_t bytes) noexcept;

    /// What the slabs hold of the system's memory, those kept empty for what comes next among them.
    static std::size_t HeldBytes();
};

/// A standard allocator over the `NodeHeap`, for the few entries that each node keeps in a list of its own.
template <class T>
struct NodeAllocator {
    using value_type = T;

    NodeAllocator() = default;
    template <class U>
    NodeAllocator(const NodeAllocator<U>& /*other*/) {}

    T* allocate(std::size_t count) { return static_cast<T*>(NodeHeap::Take(count * sizeof(T))); }
    void deallocate(T* piece, std::size_t count) noexcept { NodeHeap::Give(piece, count * sizeof(T)); }
    template <class U>
    bool operator==(const NodeAllocator<U>& /*other*/) const {
        return true;
    }
};

} // namespace engine
