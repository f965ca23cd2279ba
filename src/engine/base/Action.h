#pragma once

#include "engine/base/Link.h"

#include <array>
#include <cstring>
#include <memory>

namespace engine {

/// A callback: `{this, &Door::Open}`, `{this, [this] { Open(3); }}`, or a function that needs no target.
///
/// It keeps a counted target alive, and does nothing when it is empty or its component has been freed.
/// The callee takes either all of the arguments or none. Two actions are equal when target and method are;
/// one made from a lambda equals only its own copies.
template <class... Args>
class Action {
    template <class F, class... Bound>
    static constexpr bool kCallable = std::invocable<F&, Bound..., Args&...> || std::invocable<F&, Bound...>;

public:
    Action() = default;
    Action(std::nullptr_t) {}

    template <class T, class Method, class Owner>
        requires std::is_function_v<Method> && kCallable<Method Owner::*, T*>
    Action(T* target, Method Owner::* method) : _anchor(target) {
        _target = const_cast<Owner*>(static_cast<const Owner*>(&Required(target)));
        Store(method);
        _call = [](const Action& self, Args&... args) {
            Call(self.Stored<Method Owner::*>(), std::tuple(static_cast<Owner*>(self._target)), args...);
        };
    }

    template <class T, class F>
        requires std::is_class_v<F> && kCallable<F>
    Action(T* target, F function) : Action(std::move(function)) {
        _anchor = Anchor(target);
    }

    template <class Handle, class F>
        requires requires(Handle handle) { handle.Get(); }
    Action(const Handle& target, F callee) : Action(&*target, std::move(callee)) {}

    template <class F>
        requires(!std::same_as<F, Action>) && kCallable<F>
    Action(F function) {
        if constexpr (std::is_pointer_v<F>) {
            Store(function);
            _call = [](const Action& self, Args&... args) { Call(self.Stored<F>(), std::tuple(), args...); };
        } else {
            _closure = std::make_shared<F>(std::move(function));
            _call = &CallClosure<F>;
        }
    }

    void operator()(Args... args) const {
        if (!_call || _anchor.IsFreed()) return;
        // The callee may overwrite the variable that holds this action.
        const Action self = *this;
        self._call(self, args...);
    }

    explicit operator bool() const { return _call != nullptr; }
    bool operator==(const Action& other) const {
        return _target == other._target && _code == other._code && _closure == other._closure &&
               _anchor.IsSameLife(other._anchor);
    }
    bool IsOrphaned() const { return _anchor.IsFreed(); }

    /// The function object that the action was made from, if it is an `F`.
    template <class F>
    const F* Closure() const {
        return _call == &CallClosure<F> ? static_cast<const F*>(_closure.get()) : nullptr;
    }

private:
    template <class F, class... Bound>
    static void Call(F&& callee, std::tuple<Bound...> bound, Args&... args) {
        if constexpr (std::invocable<F&, Bound..., Args&...>)
            (void)std::invoke(callee, std::get<Bound>(bound)..., args...);
        else
            (void)std::invoke(callee, std::get<Bound>(bound)...);
    }
    template <class F>
    static void CallClosure(const Action& self, Args&... args) {
        Call(*static_cast<F*>(self._closure.get()), std::tuple(), args...);
    }
    template <class Code>
    void Store(Code code) {
        static_assert(sizeof code <= sizeof _code);
        std::memcpy(_code.data(), &code, sizeof code);
    }
    template <class Code>
    Code Stored() const {
        Code code;
        std::memcpy(&code, _code.data(), sizeof code);
        return code;
    }

    void (*_call)(const Action&, Args&...) = nullptr;
    void* _target = nullptr;
    std::array<std::uintptr_t, 2> _code{};
    std::shared_ptr<void> _closure;
    Anchor _anchor;
};

} // namespace engine
