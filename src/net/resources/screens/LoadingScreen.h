#pragma once

#include "core/Prelude.h"

namespace ZemCore {
class UIEventCenter;
}

namespace Script {

class LoadingManagerBase;
class UIModule;

/// What the start-up screens share: once loading is complete they stay above the screens that are added, and
/// when the UI is ready they remove themselves.
class LoadingScreen : public engine::Component {
public:
    /// A screen binds to its own kind of manager only. With another it stays as it is, for ever.
    virtual void SetManager(Ptr<LoadingManagerBase> manager) = 0;

protected:
    /// Which of the UI module's events the screen waits for, and for how many seconds it stays after that.
    struct HandOver {
        Event<> UIModule::* ready = nullptr;
        float delay = 0;
    };

    void Bind(LoadingManagerBase& manager, HandOver handOver);
    /// Listens until loading is complete.
    template <class... Args>
    void Follow(Event<Args...>& event, std::type_identity_t<Action<Args...>> listener) {
        event += listener;
        _leaveAll += [&event, listener] { event -= listener; };
    }
    virtual void OnLoadComplete();

private:
    void StayOnTop();
    void OnModuleInited();
    void OnUiReady();

    HandOver _handOver;
    Event<> _leaveAll;
    Ptr<UIEventCenter> _eventCenter;
};

} // namespace Script
