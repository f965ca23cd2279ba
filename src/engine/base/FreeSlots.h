#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

/// The free slots of a table whose slots are handed out again, lowest first: what is made one after another
/// then takes slots one after another, wherever in the table the things of an earlier stage left room, and
/// a walk over a stage's things walks the table in order.
class FreeSlots {
public:
    bool IsFree(std::uint32_t slot) const {
        return slot / 64 < _words.size() && (_words[slot / 64] >> slot % 64 & 1) != 0;
    }
    void Free(std::uint32_t slot);
    /// Takes a slot that is free.
    void Take(std::uint32_t slot);
    /// The lowest, taken; none if none is free.
    std::optional<std::uint32_t> TakeLowest();

private:
    /// A bit for each slot, set while it is free, and a bit for each of those words, set while any is.
    std::vector<std::uint64_t> _words;
    std::vector<std::uint64_t> _wordsWithRoom;
    /// No word of `_wordsWithRoom` before this one has a bit set.
    std::size_t _firstWithRoom = 0;
};

} // namespace engine
