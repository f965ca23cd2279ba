/*
 * Keeps the free slots in a bitmap of two levels, so that a search skips 4096 slots for each empty
 * upper word. Free and Take must keep both levels in step, because TakeLowest picks its word from
 * the upper one alone.
 */
#include "engine/base/FreeSlots.h"

#include <algorithm>
#include <bit>

namespace engine {

void FreeSlots::Free(std::uint32_t slot) {
    // Slot 4200 is bit 40 of word 65, which is bit 1 of upper word 1.
    const std::size_t word = slot / 64;
    if (word >= _words.size()) {
        _words.resize(word + 1);
        _wordsWithRoom.resize(word / 64 + 1);
    }
    _words[word] |= std::uint64_t{1} << slot % 64;
    _wordsWithRoom[word / 64] |= std::uint64_t{1} << word % 64;
    // Only Free moves this mark back; TakeLowest moves it forward over empty words.
    _firstWithRoom = std::min(_firstWithRoom, word / 64);
}

void FreeSlots::Take(std::uint32_t slot) {
    const std::size_t word = slot / 64;
    _words[word] &= ~(std::uint64_t{1} << slot % 64);
    if (_words[word] == 0) _wordsWithRoom[word / 64] &= ~(std::uint64_t{1} << word % 64);
}

std::optional<std::uint32_t> FreeSlots::TakeLowest() {
    while (_firstWithRoom < _wordsWithRoom.size() && _wordsWithRoom[_firstWithRoom] == 0) ++_firstWithRoom;
    if (_firstWithRoom == _wordsWithRoom.size()) return std::nullopt;
    const std::size_t word = _firstWithRoom * 64 + std::countr_zero(_wordsWithRoom[_firstWithRoom]);
    const auto slot = static_cast<std::uint32_t>(word * 64 + std::countr_zero(_words[word]));
    Take(slot);
    return slot;
}

} // namespace engine
