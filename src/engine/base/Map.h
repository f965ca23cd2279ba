#pragma once

#include "engine/base/Error.h"

#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <ranges>
#include <vector>

namespace engine {

/// A hash map that iterates in insertion order. Entries stay where they are while others come and go.
template <class K, class V>
class Map {
    using Entries = std::list<std::pair<const K, V>>;

public:
    Map() = default;
    Map(std::initializer_list<std::pair<const K, V>> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }
    Map(const Map& other) {
        for (const auto& [key, value] : other) Add(key, value);
    }
    Map(Map&&) noexcept = default;
    Map& operator=(Map other) noexcept {
        _entries.swap(other._entries);
        _tags.swap(other._tags);
        _places.swap(other._places);
        return *this;
    }

    /// Throws if the key is present.
    V& Add(const K& key, V value) {
        if (Contains(key)) FailKey("is already present", key);
        _entries.emplace_back(key, std::move(value));
        Index(std::prev(_entries.end()));
        return _entries.back().second;
    }
    /// Keeps the present value, and answers false, if the key is present.
    bool TryAdd(const K& key, V value) {
        if (Contains(key)) return false;
        Add(key, std::move(value));
        return true;
    }
    void Set(const K& key, V value) { GetOrAdd(key) = std::move(value); }
    V& GetOrAdd(const K& key) {
        V* value = Find(key);
        return value ? *value : Add(key, V());
    }
    bool Remove(const K& key) {
        const std::optional<std::size_t> slot = SlotOf(key);
        if (!slot) return false;
        const Place entry = _places[*slot];
        Unindex(*slot);
        _entries.erase(entry);
        return true;
    }
    void clear() { *this = Map(); }

    V* Find(const K& key) { return Lookup(key); }
    const V* Find(const K& key) const { return Lookup(key); }
    /// Throws if the key is absent.
    V& At(const K& key) { return Require(key); }
    const V& At(const K& key) const { return Require(key); }
    V ValueOr(const K& key, V fallback = V()) const {
        const V* value = Find(key);
        return value ? *value : fallback;
    }
    bool Contains(const K& key) const { return SlotOf(key).has_value(); }
    int Count() const { return static_cast<int>(_entries.size()); }
    bool empty() const { return _entries.empty(); }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    auto Keys() const& { return std::views::keys(_entries); }
    auto Values() const& { return std::views::values(_entries); }
    /// A map that is going away hands its entries to the view, so that a loop over what a call returned
    /// still has them; the map is left empty.
    auto Keys() && { return std::views::keys(TakeEntries()); }
    auto Values() && { return std::views::values(TakeEntries()); }
    void Keys() const&& = delete;
    void Values() const&& = delete;

private:
    using Place = typename Entries::iterator;

    Entries TakeEntries() {
        Entries taken = std::move(_entries);
        clear();
        return taken;
    }

    /// Where an entry is looked for first, and the tag that its slot carries: a free slot's tag is 0, and a
    /// taken one's holds seven more bits of its entry's hash, so that most slots of other keys are passed
    /// over without reading their entries.
    struct Hashed {
        std::size_t home;
        std::uint8_t tag;
    };
    Hashed HashOf(const K& key) const {
        // Spreads keys that differ in a few bits, as counted ids do, over the whole table.
        std::uint64_t hash = std::hash<K>()(key);
        hash = (hash ^ (hash >> 33)) * 0xff51afd7ed558ccdULL;
        hash = (hash ^ (hash >> 33)) * 0xc4ceb9fe1a85ec53ULL;
        hash ^= hash >> 33;
        return {static_cast<std::size_t>(hash) & (_tags.size() - 1),
                static_cast<std::uint8_t>(0x80 | (hash >> 57))};
    }
    std::size_t Next(std::size_t slot) const { return (slot + 1) & (_tags.size() - 1); }

    std::optional<std::size_t> SlotOf(const K& key) const {
        if (_tags.empty()) return std::nullopt;
        const auto [home, tag] = HashOf(key);
        for (std::size_t slot = home; _tags[slot] != 0; slot = Next(slot))
            if (_tags[slot] == tag && _places[slot]->first == key) return slot;
        return std::nullopt;
    }
    /// Gives the entry a free slot, first making the table twice as large if it would be more than three
    /// quarters full.
    void Index(Place entry) {
        if (4 * _entries.size() <= 3 * _tags.size()) return Take(entry);
        const std::size_t slots = std::max<std::size_t>(8, 2 * _tags.size());
        _tags.assign(slots, 0);
        _places.assign(slots, Place());
        for (Place place = _entries.begin(); place != _entries.end(); ++place) Take(place);
    }
    void Take(Place entry) {
        const auto [home, tag] = HashOf(entry->first);
        std::size_t slot = home;
        while (_tags[slot] != 0) slot = Next(slot);
        _tags[slot] = tag;
        _places[slot] = entry;
    }
    /// Frees the slot, and moves back into it each entry after it that the gap would hide from its search.
    void Unindex(std::size_t gap) {
        _tags[gap] = 0;
        for (std::size_t slot = Next(gap); _tags[slot] != 0; slot = Next(slot)) {
            const std::size_t home = HashOf(_places[slot]->first).home;
            // An entry stays where its home lies after the gap and up to its slot, going round the table.
            if (gap < slot ? gap < home && home <= slot : gap < home || home <= slot) continue;
            _tags[gap] = std::exchange(_tags[slot], 0);
            _places[gap] = _places[slot];
            gap = slot;
        }
    }

    V* Lookup(const K& key) const {
        const std::optional<std::size_t> slot = SlotOf(key);
        return slot ? &_places[*slot]->second : nullptr;
    }
    V& Require(const K& key) const {
        V* value = Lookup(key);
        if (!value) FailKey("was not found", key);
        return *value;
    }
    [[noreturn]] static void FailKey(const char* problem, const K& key) {
        if constexpr (std::is_arithmetic_v<K> || std::is_convertible_v<K, std::string_view>)
            Fail("the key {} {}", key, problem);
        else
            Fail("a key {}", problem);
    }

    Entries _entries;
    /// Open slots over the entries, a power of two of them, each entry in the first free one from its home
    /// on: a slot costs far less than a node of its own would.
    std::vector<std::uint8_t> _tags;
    std::vector<Place> _places;
};

} // namespace engine
