#pragma once

#include "engine/base/NodeHeap.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace engine::detail {

/// A list of pointers that holds its first one in place: most scene objects have a single child or a single
/// component, and a level holds a hundred thousand of them. Null entries are kept, as a vector keeps them.
template <class T>
class NodeList {
public:
    NodeList() = default;
    NodeList(const NodeList&) = delete;
    NodeList& operator=(const NodeList&) = delete;
    ~NodeList() { Release(); }

    T* const* begin() const { return Data(); }
    T* const* end() const { return Data() + _size; }
    T** begin() { return Data(); }
    T** end() { return Data() + _size; }
    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    T*& operator[](std::size_t index) { return Data()[index]; }
    T* operator[](std::size_t index) const { return Data()[index]; }
    operator std::span<T* const>() const { return {Data(), _size}; }

    T*& push_back(T* item) {
        if (_size == _capacity) Grow();
        return Data()[_size++] = item;
    }
    void insert(std::size_t index, T* item) {
        push_back(nullptr);
        T** data = Data();
        std::move_backward(data + index, data + _size - 1, data + _size);
        data[index] = item;
    }
    void erase_at(std::size_t index) {
        T** data = Data();
        std::move(data + index + 1, data + _size, data + index);
        --_size;
    }
    /// Takes out every entry equal to `item`.
    void remove(T* item) { _size = static_cast<std::uint32_t>(std::remove(begin(), end(), item) - begin()); }
    void clear() {
        Release();
        _size = 0;
        _capacity = 1;
        _one = nullptr;
    }

private:
    T** Data() { return _capacity == 1 ? &_one : _many; }
    T* const* Data() const { return _capacity == 1 ? &_one : _many; }

    void Grow() {
        const std::uint32_t capacity = _capacity * 2;
        T** grown = static_cast<T**>(NodeHeap::Take(capacity * sizeof(T*)));
        std::copy(begin(), end(), grown);
        Release();
        _many = grown;
        _capacity = capacity;
    }
    void Release() {
        if (_capacity > 1) NodeHeap::Give(_many, _capacity * sizeof(T*));
    }

    union {
        T* _one = nullptr;
        T** _many;
    };
    std::uint32_t _size = 0;
    std::uint32_t _capacity = 1;
};

} // namespace engine::detail
