#pragma once

#include "core/Prelude.h"

namespace ZemCore {

/// A one-shot countdown that calls back on the first tick after its time has run out.
///
/// It keeps itself alive while it runs, and its callback's target for as long as it lives: an owner that is
/// also the target drops the delay when it is destroyed.
class TimerDelay : public Counted {
public:
    /// Counts real time each frame if `perFrame`, else game time each physics step.
    TimerDelay(float delay, Action<> callback, bool perFrame, Values params = {});

    /// Ignored while running, which includes the callback itself.
    void Start();
    void Stop();
    /// Stops, and takes the new values without starting.
    void Reset(float delay, Action<> callback, Values params = {});
    /// Calls back now; a running countdown goes on.
    void Exec() const { _callback(); }

    float DelayTime() const { return _delayTime; }
    float LeftTime() const { return _leftTime; }
    bool IsStart() const { return _isStart; }
    const Values& Params() const { return _params; }

private:
    void Tick(float step);

    float _delayTime;
    Action<> _callback;
    const bool _perFrame;
    Values _params;
    float _leftTime = 0;
    bool _isStart = false;
};

} // namespace ZemCore
