/*
 * Calls back once for each waiter that the runner has passed. One map sorts the waiters by place
 * and another finds an entry by its waiter; both change together, and the timer event is attached
 * only while something waits.
 */
#include "physics/RunnerPasses.h"

#include "core/timers/Timer.h"

namespace Script {

void RunnerPasses::Wait(const void* who, float x, Passed passed) {
    Forget(who);
    if (_byPlace.empty()) Listen(true);
    _places.emplace(who, _byPlace.emplace(x, std::pair(who, std::move(passed))));
}

void RunnerPasses::Forget(const void* who) {
    const auto place = _places.find(who);
    if (place == _places.end()) return;
    _byPlace.erase(place->second);
    _places.erase(place);
    if (_byPlace.empty()) Listen(false);
}

void RunnerPasses::Check(float runnerX) {
    // A runner exactly at the place has not passed it yet.
    while (!_byPlace.empty() && _byPlace.begin()->first < runnerX) {
        // The entry leaves both maps before the call, so the callback may wait or forget without
        // upsetting the loop.
        auto [who, passed] = std::move(_byPlace.begin()->second);
        _byPlace.erase(_byPlace.begin());
        _places.erase(who);
        if (_byPlace.empty()) Listen(false);
        passed(runnerX);
    }
}

void RunnerPasses::Listen(bool listening) const {
    if (_checked == Checked::EachStep)
        listening ? Timer::AddFixedUpdateEvent(_check) : Timer::RemoveFixedUpdateEvent(_check);
    else
        listening ? Timer::AddUpdateEvent(_check) : Timer::RemoveUpdateEvent(_check);
}

} // namespace Script
