#pragma once

#include "engine/base/Error.h"
#include "engine/base/Object.h"

#include <concepts>
#include <functional>

namespace engine {

/// A handle to a scene object or component. It tests false once its target is destroyed; using it then
/// throws. `T` may be an interface of the target, and may be incomplete wherever the handle is only stored or
/// copied.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target) {
        static_assert(!std::derived_from<U, Counted>, "counted objects are held by Ptr");
        if (target) _ticket = Required(dynamic_cast<const Tracked*>(target)).GetTicket();
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _target(other._target), _ticket(other._ticket) {}

    /// The target, or null if there is none or it is dead.
    T* Get() const { return _ticket.IsAlive() ? _target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_ticket.IsAlive()) _target ? detail::FailDead() : detail::FailNull();
        return *_target;
    }
    explicit operator bool() const { return _ticket.IsAlive(); }

    /// The same target as a `U`; empty if it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }
    /// The same target as a `U`; throws if it is none.
    template <class U>
    Ref<U> Cast() const {
        Ref<U> result = As<U>();
        if (*this && !result) detail::FailCast(typeid(U));
        return result;
    }

    /// Handles keep their identity after the target's death, so they can still be found in lists and maps.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _ticket == other._ticket;
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;
    friend struct std::hash<Ref>;

    T* _target = nullptr;
    Ticket _ticket;
};

} // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const { return std::hash<T*>()(ref._target); }
};
