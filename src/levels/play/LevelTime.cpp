/*
 * Counts the physics steps and frames of the level being played and adds up their seconds. Once
 * Init has run, each level start resets the clock and hooks it to the timer; quitting unhooks it
 * and leaves the last values readable.
 */
#include "levels/play/LevelTime.h"

#include "core/timers/Timer.h"
#include "levels/LevelManager.h"

namespace Script {

namespace {

struct Clock {
    int fixedCount = 0;
    int updateCount = 0;
    float usedTime = 0;
    float usedTotalTime = 0;
    bool isInited = false;
};

Clock& State() { return engine::RunState<Clock>(); }

void OnStep(float step) {
    State().usedTime += step;
    ++State().fixedCount;
}

void OnFrame(float seconds) {
    State().usedTotalTime += seconds;
    ++State().updateCount;
}

void Stop() {
    Timer::RemoveFixedUpdateEvent(&OnStep);
    Timer::RemoveUpdateEvent(&OnFrame);
}

void Start() {
    // Keeps a start without a quit before it from counting each step twice.
    Stop();
    // This resets the whole struct, so isInited must be set again, or a later Init would add its
    // listeners twice.
    State() = {.isInited = true};
    Timer::AddFixedUpdateEvent(&OnStep);
    Timer::AddUpdateEvent(&OnFrame);
}

} // namespace

void LevelTime::Init() {
    if (std::exchange(State().isInited, true)) return;
    LevelManager::GetInstance()->LevelStartEvent += &Start;
    LevelManager::GetInstance()->LevelPlayQuitEvent += &Stop;
}

void LevelTime::ResetFrame(int frame) {
    State().fixedCount = frame;
    // Worked out from the count so that the two agree: 150 steps of 0.02 seconds make 3.
    State().usedTime = static_cast<float>(frame) * engine::Time::FixedDelta();
}

int LevelTime::GetFixedCountSinceStart() { return State().fixedCount; }
float LevelTime::GetTimeSinceStart() { return State().usedTime; }
int LevelTime::GetUpdateCountSinceStart() { return State().updateCount; }
float LevelTime::GetTotalTimeSinceStart() { return State().usedTotalTime; }

} // namespace Script
