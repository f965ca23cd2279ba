#pragma once

#include "engine/base/Error.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// A vector on which a bad index throws. Loop over a copy where the loop's body can change the list.
template <class T>
class List : public std::vector<T> {
    using Vector = std::vector<T>;

public:
    using Vector::Vector;
    List(Vector items) : Vector(std::move(items)) {}

    decltype(auto) operator[](long long index) { return Vector::operator[](Checked(index)); }
    decltype(auto) operator[](long long index) const { return Vector::operator[](Checked(index)); }
    decltype(auto) front() { return (*this)[0]; }
    decltype(auto) front() const { return (*this)[0]; }
    decltype(auto) back() { return (*this)[Count() - 1]; }
    decltype(auto) back() const { return (*this)[Count() - 1]; }
    void pop_back() { RemoveAt(Count() - 1); }

    int Count() const { return static_cast<int>(this->size()); }
    bool HasIndex(long long index) const { return index >= 0 && index < Count(); }
    /// -1 if the item is absent.
    template <class U = T>
    int IndexOf(const U& item) const {
        const auto found = std::find(this->begin(), this->end(), item);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }
    template <class U = T>
    bool Contains(const U& item) const {
        return IndexOf(item) >= 0;
    }
    /// The first item that passes the test, or an empty `T`.
    template <class Test>
    T Find(Test test) const {
        const auto found = std::find_if(this->begin(), this->end(), test);
        return found == this->end() ? T() : *found;
    }

    template <class Range>
    void Append(const Range& items) {
        this->insert(this->end(), std::begin(items), std::end(items));
    }
    void RemoveAt(long long index) { this->erase(this->begin() + Checked(index)); }
    /// Takes out the first equal item.
    template <class U = T>
    bool Remove(const U& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

private:
    long long Checked(long long index) const {
        if (!HasIndex(index)) detail::FailIndex(index, this->size());
        return index;
    }
};

using Bytes = std::vector<std::uint8_t>;

inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Values that a caller hands in and reads back later with `std::any_cast`.
using Values = List<std::any>;

} // namespace engine
