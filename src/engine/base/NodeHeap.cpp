#include "engine/base/NodeHeap.h"

#include <sys/mman.h>

#include <array>
#include <bit>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// Slabs are aligned to their size, so that a piece finds its slab from its address alone.
constexpr std::size_t kSlabBytes = 64 * 1024;
/// Pieces are a multiple of this, and aligned to it.
constexpr std::size_t kGrain = alignof(std::max_align_t);
/// Larger pieces are few, and go to the system.
constexpr std::size_t kLargestPiece = 2048;
/// Empty slabs kept for the next pieces, so that a piece made and freed over and over at a slab's edge does
/// not map and unmap a slab each time.
constexpr std::size_t kSpareSlabs = 16;
/// The address sanitizer sees a use of a freed piece, or a leak through one, only in pieces of its own.
#if __has_feature(address_sanitizer)
constexpr bool kToTheSystem = true;
#else
constexpr bool kToTheSystem = false;
#endif

constexpr std::size_t kMostPieces = kSlabBytes / kGrain;

/// Its pieces are handed out lowest first, so that what is made one after another lies in that order
/// wherever a slab has room, and is walked in it as the memory's prefetching expects.
struct Slab {
    std::size_t pieceBytes = 0;
    std::size_t capacity = 0;
    std::size_t used = 0;
    /// No word before this one has a free piece.
    std::size_t firstFree = 0;
    /// A bit for each piece, set while it is free.
    std::array<std::uint64_t, kMostPieces / 64> free{};
};

constexpr std::size_t kFirstPiece = (sizeof(Slab) + kGrain - 1) / kGrain * kGrain;

/// The slabs of one size of piece that have room, by address. A piece goes to the lowest, so that what is
/// made one after another is laid out in ascending order through the room that pieces of a long life leave,
/// and the slabs of a stage that has gone are empty and given back.
struct SizeClass {
    std::set<Slab*> withRoom;
};

struct Heap {
    std::array<SizeClass, kLargestPiece / kGrain> classes;
    std::vector<Slab*> spare;
    std::size_t slabs = 0;

    Slab* NewSlab(std::size_t pieceBytes) {
        Slab* slab = nullptr;
        if (!spare.empty()) {
            slab = spare.back();
            spare.pop_back();
        } else {
            // Twice the size, to cut an aligned slab out of it.
            void* mapped =
                mmap(nullptr, 2 * kSlabBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (mapped == MAP_FAILED) throw std::bad_alloc();
            const auto start = reinterpret_cast<std::uintptr_t>(mapped);
            const std::uintptr_t aligned = (start + kSlabBytes - 1) & ~(kSlabBytes - 1);
            if (aligned > start) munmap(mapped, aligned - start);
            if (const std::uintptr_t end = aligned + kSlabBytes; end < start + 2 * kSlabBytes)
                munmap(reinterpret_cast<void*>(end), start + 2 * kSlabBytes - end);
            slab = reinterpret_cast<Slab*>(aligned);
            ++slabs;
        }
        *slab = {.pieceBytes = pieceBytes, .capacity = (kSlabBytes - kFirstPiece) / pieceBytes};
        for (std::size_t piece = 0; piece < slab->capacity; piece += 64)
            slab->free[piece / 64] = slab->capacity - piece >= 64
                                         ? ~std::uint64_t{0}
                                         : (std::uint64_t{1} << (slab->capacity - piece)) - 1;
        return slab;
    }

    void Release(Slab* slab) {
        if (spare.size() < kSpareSlabs) {
            spare.push_back(slab);
            return;
        }
        munmap(slab, kSlabBytes);
        --slabs;
    }
};

Heap& GetHeap() {
    // Pieces outlive every run's state, and are given back while statics are destroyed.
    static Heap& heap = *new Heap();
    return heap;
}

std::size_t PieceBytes(std::size_t bytes) { return std::max(kGrain, (bytes + kGrain - 1) / kGrain * kGrain); }

SizeClass& ClassOf(Heap& heap, std::size_t pieceBytes) { return heap.classes[pieceBytes / kGrain - 1]; }

Slab* SlabOf(void* piece) {
    return reinterpret_cast<Slab*>(reinterpret_cast<std::uintptr_t>(piece) & ~(kSlabBytes - 1));
}

bool IsFull(const Slab& slab) { return slab.used == slab.capacity; }

std::byte* FirstPiece(Slab& slab) { return reinterpret_cast<std::byte*>(&slab) + kFirstPiece; }

} // namespace

void* NodeHeap::Take(std::size_t bytes) {
    const std::size_t pieceBytes = PieceBytes(bytes);
    if (kToTheSystem || pieceBytes > kLargestPiece) return ::operator new(bytes);
    Heap& heap = GetHeap();
    SizeClass& sizeClass = ClassOf(heap, pieceBytes);
    if (sizeClass.withRoom.empty()) sizeClass.withRoom.insert(heap.NewSlab(pieceBytes));
    Slab& slab = **sizeClass.withRoom.begin();
    while (slab.free[slab.firstFree] == 0) ++slab.firstFree;
    std::uint64_t& word = slab.free[slab.firstFree];
    const std::size_t index = slab.firstFree * 64 + std::countr_zero(word);
    word &= word - 1;
    ++slab.used;
    if (IsFull(slab)) sizeClass.withRoom.erase(sizeClass.withRoom.begin());
    return FirstPiece(slab) + index * pieceBytes;
}

void NodeHeap::Give(void* piece, std::size_t bytes) noexcept {
    if (!piece) return;
    const std::size_t pieceBytes = PieceBytes(bytes);
    if (kToTheSystem || pieceBytes > kLargestPiece) return ::operator delete(piece, bytes);
    Heap& heap = GetHeap();
    SizeClass& sizeClass = ClassOf(heap, pieceBytes);
    Slab* slab = SlabOf(piece);
    const bool wasFull = IsFull(*slab);
    const auto index =
        static_cast<std::size_t>(static_cast<std::byte*>(piece) - FirstPiece(*slab)) / pieceBytes;
    slab->free[index / 64] |= std::uint64_t{1} << index % 64;
    slab->firstFree = std::min(slab->firstFree, index / 64);
    if (--slab->used == 0) {
        if (!wasFull) sizeClass.withRoom.erase(slab);
        heap.Release(slab);
    } else if (wasFull) {
        // A set's node is all that this can ask of the system, and a failure to get one only leaves the
        // slab's room unused.
        try {
            sizeClass.withRoom.insert(slab);
        } catch (...) {
        }
    }
}

std::size_t NodeHeap::HeldBytes() { return GetHeap().slabs * kSlabBytes; }

} // namespace engine
