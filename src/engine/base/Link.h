#pragma once

#include "engine/base/Ptr.h"
#include "engine/base/Ref.h"

namespace engine {

/// Minds the life of a target of any kind: it keeps a counted one alive and notices the end of a tracked one.
/// Any other target must outlive it.
class Anchor {
public:
    Anchor() = default;
    template <class T>
    explicit Anchor(const T* target) {
        if constexpr (std::is_polymorphic_v<T>) {
            _hold = Hold(dynamic_cast<const Counted*>(target));
            if (const auto* tracked = dynamic_cast<const Tracked*>(target)) _ticket = tracked->GetTicket();
        }
    }

    bool IsDead() const { return _ticket != Ticket() && !_ticket.IsAlive(); }
    bool IsFreed() const { return _ticket.IsFreed(); }
    /// Tells apart two targets that had the same address at different times.
    bool IsSameLife(const Anchor& other) const { return _ticket == other._ticket; }

private:
    Hold _hold;
    Ticket _ticket;
};

/// Holds an interface that both counted objects and components implement: as a `Ptr` does, or as a `Ref`
/// does.
template <class T>
class Link {
public:
    Link() = default;
    Link(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Link(U* target) : _target(target), _anchor(target) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Link(const Ptr<U>& target) : Link(target.Get()) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Link(const Ref<U>& target) : Link(target.Get()) {}

    T* Get() const { return _anchor.IsDead() ? nullptr : _target; }
    T* operator->() const { return &Required(Get()); }
    T& operator*() const { return Required(Get()); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Link& other) const {
        return _target == other._target && _anchor.IsSameLife(other._anchor);
    }

    template <class U>
    Link<U> As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    T* _target = nullptr;
    Anchor _anchor;
};

} // namespace engine
