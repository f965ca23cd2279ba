#pragma once

#include "core/timers/Timer.h"
#include "engine/base/Time.h"
#include "physics/player/PlayerController.h"
#include "support/Allocations.h"
#include "support/LevelGame.h"

namespace Script {

using engine::Key;

/// A level played with the keys. The ground's top is at 2, so a standing runner's centre is at 3.
class RunningGame : public LevelGame {
public:
    static constexpr int kCrate = 210, kRock = 220, kSpring = 230, kBogling = 240;
    static constexpr int kFree = 1, kShooter = 2;

    RunningGame() {
        Levels().LevelFailEvent += [this] { ++deaths; };
    }

    static PlayerController& Controller() { return *PlayerController::Instance(); }
    static Vec2 At() { return Controller().Position(); }
    /// The first object of that source.
    static Ptr<EditObject> Thing(int srcId) {
        for (const Ptr<EditObject>& object : ObjectManager::GetInstance()->GetEditObjects())
            if (object->GetSrcId() == srcId) return object;
        return nullptr;
    }

    void Hold(Key key) { Post(engine::KeyEvent{key, true}); }
    void Release(Key key) { Post(engine::KeyEvent{key, false}); }
    void RunTo(float x) {
        WaitUntil("the runner is there", [=, this] { return At().x >= x || deaths > 0; });
    }
    void Land() {
        WaitUntil("the runner stands", [] { return Controller().IsGrounded(); });
    }
    /// The highest that the runner's centre gets in that time.
    float Peak(double seconds) {
        float peak = At().y;
        for (const double end = engine::Time::Precise() + seconds; engine::Time::Precise() < end; Frames())
            peak = std::max(peak, At().y);
        return peak;
    }
    /// From one step to the next within a frame, so that drawing is left out.
    std::size_t AllocationsInSteps(double seconds) {
        SetFrameRate(15);
        std::size_t total = 0, count = 0;
        std::int64_t frame = -1;
        const Action<float> note = [&] {
            const std::size_t before = std::exchange(count, engine::test::AllocationCount());
            if (std::exchange(frame, engine::Time::FrameCount()) == engine::Time::FrameCount())
                total += count - before;
        };
        Timer::AddFixedUpdateEvent(note);
        Run(seconds);
        Timer::RemoveFixedUpdateEvent(note);
        return total;
    }
    void Replay() {
        Levels().ReplayLevel();
        Await(Levels().LevelStartEvent);
    }

    int deaths = 0;
};

} // namespace Script
