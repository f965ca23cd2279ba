#pragma once

#include "core/application/GameApplicationManager.h"
#include "core/input/IIOInputExecutor.h"

namespace engine {
class GestureRecognizer;
struct Gesture;
} // namespace engine

namespace ZemCore {

class WheelScrollRecognizer;

/// Passes the gestures that do not begin on the UI to the receiver; on a desktop, the wheel as well.
class FingerGestureExecutor : public GameApplicationManager, public IGestureExecutor {
public:
    void BindTo(Ref<SceneObject> inputObject) override;
    void Start() override { Listen(true); }
    void Stop() override { Listen(false); }
    void UpdateGestureHandler(Link<IGestureHandler> handler) override { _handler = std::move(handler); }

private:
    void Listen(bool listen);
    /// Judges every new finger by where the first one is.
    bool TouchFilter();

    void OnTap(const engine::Gesture& gesture);
    void OnSecondaryTap(const engine::Gesture& gesture);
    void OnDrag(const engine::Gesture& gesture);
    void OnTapLongPress(const engine::Gesture& gesture);
    void OnTwoFingers(const engine::Gesture& gesture);
    void OnFingerDown(const engine::Gesture& gesture);
    void OnFingerUp(const engine::Gesture& gesture);
    void OnFingerHover(const engine::Gesture& gesture);
    void OnWheelScroll(float delta) { _handler->OnWheelScroll(delta); }

    Link<IGestureHandler> _handler;
    Ref<engine::GestureRecognizer> _recognizer;
    Ref<WheelScrollRecognizer> _wheel;
    bool _lastTouchOnUI = false;
};

} // namespace ZemCore
