#pragma once

#include "engine/base/Error.h"
#include "engine/base/Object.h"

#include <concepts>
#include <functional>

namespace engine {

/// Shares a `Counted` object, also through one of its interfaces. Using an empty one throws.
/// `T` may be incomplete wherever the pointer is only stored, copied or dropped.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ptr(U* target) : _target(target), _hold(CountedOf(target)) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ptr(const Ptr<U>& other) : _target(other._target), _hold(other._hold) {}
    Ptr(T* target, Hold hold) : _target(target), _hold(std::move(hold)) {}
    Ptr(const Ptr&) = default;
    Ptr(Ptr&& other) noexcept : _target(other._target), _hold(std::move(other._hold)) {
        other._target = nullptr;
    }
    Ptr& operator=(Ptr other) noexcept {
        std::swap(_target, other._target);
        std::swap(_hold, other._hold);
        return *this;
    }

    T* Get() const { return _target; }
    T* operator->() const { return &Required(_target); }
    T& operator*() const { return Required(_target); }
    explicit operator bool() const { return _target != nullptr; }

    /// The same object as a `U`; empty if it is none.
    template <class U>
    Ptr<U> As() const {
        U* target = dynamic_cast<U*>(_target);
        return target ? Ptr<U>(target, _hold) : Ptr<U>();
    }
    /// The same object as a `U`; throws if it is none.
    template <class U>
    Ptr<U> Cast() const {
        Ptr<U> result = As<U>();
        if (_target && !result) detail::FailCast(typeid(U));
        return result;
    }

    template <class U>
    bool operator==(const Ptr<U>& other) const {
        return _target == other._target;
    }
    bool operator==(const T* other) const { return _target == other; }

private:
    template <class>
    friend class Ptr;

    template <class U>
    static const Counted* CountedOf(U* target) {
        static_assert(!std::derived_from<U, Tracked>, "scene objects and components are held by Ref");
        const auto* counted = dynamic_cast<const Counted*>(target);
        if (target && !counted) detail::FailCast(typeid(Counted));
        return counted;
    }

    T* _target = nullptr;
    Hold _hold;
};

namespace detail {
template <class T, class... Args>
Ptr<T> Construct(Args&&... args) {
    T* fresh = new T(std::forward<Args>(args)...);
    return {fresh, Hold::Adopt(fresh)};
}
} // namespace detail

/// Builds a counted object: its constructor, then its `OnMade`.
template <std::derived_from<Counted> T, class... Args>
Ptr<T> Make(Args&&... args) {
    Ptr<T> made = detail::Construct<T>(std::forward<Args>(args)...);
    Hold::FinishMaking(*made);
    return made;
}

/// Gives a plain value an identity, as for a list that two owners edit: `Ptr<Shared<List<int>>>`.
template <class T>
class Shared : public Counted, public T {
public:
    Shared() = default;
    explicit Shared(T value) : T(std::move(value)) {}
};

} // namespace engine

template <class T>
struct std::hash<engine::Ptr<T>> {
    std::size_t operator()(const engine::Ptr<T>& pointer) const { return std::hash<T*>()(pointer.Get()); }
};
