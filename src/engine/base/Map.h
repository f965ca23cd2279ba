#pragma once

#include "engine/base/Error.h"

#include <list>
#include <ranges>
#include <unordered_map>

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
        _index.swap(other._index);
        return *this;
    }

    /// Throws if the key is present.
    V& Add(const K& key, V value) {
        if (Contains(key)) FailKey("is already present", key);
        _entries.emplace_back(key, std::move(value));
        _index.emplace(key, std::prev(_entries.end()));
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
        const auto found = _index.find(key);
        if (found == _index.end()) return false;
        const auto entry = found->second;
        _index.erase(found);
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
    bool Contains(const K& key) const { return _index.contains(key); }
    int Count() const { return static_cast<int>(_entries.size()); }
    bool empty() const { return _entries.empty(); }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    auto Keys() const { return std::views::keys(_entries); }
    auto Values() const { return std::views::values(_entries); }

private:
    V* Lookup(const K& key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &found->second->second;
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
    std::unordered_map<K, typename Entries::iterator> _index;
};

} // namespace engine
