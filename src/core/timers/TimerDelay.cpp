/*
 * Counts a delay down on one of Timer's two tick lists, then calls back once and leaves the list.
 */
#include "core/timers/TimerDelay.h"

#include "core/timers/Timer.h"

namespace ZemCore {

TimerDelay::TimerDelay(float delay, Action<> callback, bool perFrame, Values params)
    : _delayTime(std::max(0.0f, delay)),
      _callback(std::move(callback)),
      _perFrame(perFrame),
      _params(std::move(params)) {}

void TimerDelay::Start() {
    if (_isStart) return;
    _isStart = true;
    _leftTime = _delayTime;
    (_perFrame ? Timer::AddUpdateEvent : Timer::AddFixedUpdateEvent)({this, &TimerDelay::Tick});
}

void TimerDelay::Stop() {
    // The perFrame flag is const, so the removal goes to the same list that Start added to.
    _isStart = false;
    (_perFrame ? Timer::RemoveUpdateEvent : Timer::RemoveFixedUpdateEvent)({this, &TimerDelay::Tick});
}

void TimerDelay::Reset(float delay, Action<> callback, Values params) {
    Stop();
    _delayTime = std::max(0.0f, delay);
    _callback = std::move(callback);
    _params = std::move(params);
}

void TimerDelay::Tick(float step) {
    // The tick that uses up the time does not call back; the next one does. A delay of 0.05 with
    // steps of 0.02 falls to -0.01 on the third tick and calls back on the fourth, while a delay
    // of 0 calls back on the first.
    if (_leftTime > 0) {
        _leftTime -= step;
        return;
    }
    _leftTime = 0;
    _callback();
    Stop();
}

} // namespace ZemCore
