#pragma once

#include "engine/base/Ptr.h"

namespace engine {

namespace detail {
void AtRunEnd(void (*drop)());

template <class T>
struct SingletonSlot {
    Ptr<T> instance;
};
} // namespace detail

/// The one `T` of this run of the game, built at first use. It stands in for every mutable static variable,
/// so that a test can start the game again in the same process. Main thread only.
template <class T>
T& RunState() {
    static constinit T* state = nullptr;
    if (!state) [[unlikely]] {
        state = new T();
        detail::AtRunEnd([] {
            delete state;
            state = nullptr;
        });
    }
    return *state;
}

/// The one counted `T` of this run, made at first use. It can be reached from its `OnMade` on.
template <class T>
T& Singleton() {
    Ptr<T>& instance = RunState<detail::SingletonSlot<T>>().instance;
    if (!instance) [[unlikely]] {
        instance = detail::Construct<T>();
        Hold::FinishMaking(*instance);
    }
    return *instance;
}

/// Drops every run state, the youngest first.
void EndRun();

} // namespace engine
