/*
 * Stands between the recognizer and the receiver and drops gestures that belong to the UI. The
 * recognizer's touch filter leaves its verdict in `_lastTouchOnUI`, and the gesture callbacks read
 * that flag before they forward anything. `BindTo` must come before `Start` and `Stop`, which use
 * the recognizer it adds, and a receiver must be set before gestures arrive.
 */
#include "core/input/FingerGestureExecutor.h"

#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "core/input/WheelScrollRecognizer.h"
#include "core/ui/UICanvas.h"
#include "engine/base/Platform.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Input.h"

namespace ZemCore {

using engine::Gesture, engine::GestureStage;

namespace {
// Any stage other than started or in progress counts as the end.
GesturePhase PhaseOf(const Gesture& gesture) {
    if (gesture.stage == GestureStage::Started) return GesturePhase::GesturePhaseStart;
    return gesture.stage == GestureStage::InProgress ? GesturePhase::GesturePhaseProcess
                                                     : GesturePhase::GesturePhaseEnd;
}
} // namespace

void FingerGestureExecutor::BindTo(Ref<SceneObject> inputObject) {
    _recognizer = inputObject->AddComponent<engine::GestureRecognizer>();
    _recognizer->camera = _gameApplication->AppCamera()->GetCamera();
    _recognizer->maxDrags = 2;
    _recognizer->tapTolerance = 0.02f;
    _recognizer->longPressDuration = 0.1f;
    // The counted pointer keeps this executor alive for as long as the recognizer holds the
    // filter.
    _recognizer->touchFilter = [self = Ptr<FingerGestureExecutor>(this)](int, Vec2) {
        return self->TouchFilter();
    };
    // On other platforms `_wheel` stays empty, which is why `Listen` tests it.
    if (engine::Platform::Form() == engine::Form::Desktop)
        _wheel = inputObject->AddComponent<WheelScrollRecognizer>();
}

// Joining and leaving share one list, because a listener is removed by naming the same object and
// method again. A gesture added here is thus also dropped by `Stop`.
void FingerGestureExecutor::Listen(bool listen) {
    const auto follow = [&](auto& event, auto translator) {
        if (listen)
            event += {this, translator};
        else
            event -= {this, translator};
    };
    follow(_recognizer->tap, &FingerGestureExecutor::OnTap);
    follow(_recognizer->secondaryTap, &FingerGestureExecutor::OnSecondaryTap);
    follow(_recognizer->drag, &FingerGestureExecutor::OnDrag);
    follow(_recognizer->longPress, &FingerGestureExecutor::OnTapLongPress);
    follow(_recognizer->twoFingerDrag, &FingerGestureExecutor::OnTwoFingers);
    follow(_recognizer->fingerDown, &FingerGestureExecutor::OnFingerDown);
    follow(_recognizer->fingerUp, &FingerGestureExecutor::OnFingerUp);
    follow(_recognizer->hover, &FingerGestureExecutor::OnFingerHover);
    if (_wheel) follow(_wheel->WheelScrollEvent, &FingerGestureExecutor::OnWheelScroll);
}

bool FingerGestureExecutor::TouchFilter() {
    const auto touches = engine::Input::Touches();
    if (touches.empty()) return _lastTouchOnUI = false;
    const bool onUI = !_gameApplication->AppUiCanvas()->GetHoverUiList(touches.front().position).empty();
    // Set only as the first finger lands, so a drag that began on the stage goes on when it slides
    // over a panel. The result follows the finger's present place instead: in that case the flag
    // stays false, while a further touch is judged as on the UI.
    if (touches.front().phase == engine::TouchPhase::Began) _lastTouchOnUI = onUI;
    return !onUI;
}

void FingerGestureExecutor::OnTap(const Gesture& gesture) {
    if (!_lastTouchOnUI) _handler->OnTap(gesture.position, gesture.finger, gesture.selection);
}

void FingerGestureExecutor::OnSecondaryTap(const Gesture& gesture) {
    if (!_lastTouchOnUI) _handler->OnSecondaryTap(gesture.position);
}

void FingerGestureExecutor::OnDrag(const Gesture& gesture) {
    if (_lastTouchOnUI) return;
    // The last argument is the whole way from the start, not the step since the last call: from
    // (100, 50) to (130, 40) it is (30, -10).
    _handler->OnDrag(PhaseOf(gesture), gesture.finger, gesture.selection, gesture.startPosition,
                     gesture.position, gesture.position - gesture.startPosition);
}

void FingerGestureExecutor::OnTapLongPress(const Gesture& gesture) {
    if (!_lastTouchOnUI)
        _handler->OnLongPress(gesture.position, gesture.selection, engine::Time::Now() - gesture.startTime);
}

void FingerGestureExecutor::OnTwoFingers(const Gesture& gesture) {
    if (_lastTouchOnUI) return;
    _handler->OnTwoFingers(PhaseOf(gesture), gesture.startPosition, gesture.position,
                           gesture.position - gesture.startPosition);
}

void FingerGestureExecutor::OnFingerDown(const Gesture& gesture) {
    if (!_lastTouchOnUI) _handler->OnDown(gesture.position, gesture.finger, gesture.selection);
}

void FingerGestureExecutor::OnFingerUp(const Gesture& gesture) {
    if (!_lastTouchOnUI) _handler->OnUp(gesture.position, gesture.finger, gesture.selection);
}

void FingerGestureExecutor::OnFingerHover(const Gesture& gesture) {
    // Reads the flag and clears it in one go: the first hover after a touch on the UI is dropped,
    // and the next gets through.
    if (std::exchange(_lastTouchOnUI, false)) return;
    // Any stage but `Started` is reported as an exit; `Empty` is not sent from here.
    const HoverPhase phase = gesture.stage == GestureStage::Started ? HoverPhase::Enter : HoverPhase::Exit;
    _handler->OnHover(phase, gesture.selection, gesture.position);
}

} // namespace ZemCore
