/*
 * Decides when a boss is set off by comparing the player's position with the boss's rectangle on
 * each fixed update. Create picks the rule, and Start waits for the rule's delay before Watch
 * notes where the player stands and subscribes OnStep. Each step asks Check for a verdict;
 * anything but Wait ends the watch, and only Trigger raises the event.
 */
#include "objects/logic/boss/BossTriggerCheck.h"

#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "core/objects/CoreObject.h"
#include "core/timers/Timer.h"
#include "core/timers/TimerDelay.h"
#include "physics/player/PlayerController.h"

namespace Script {

namespace {

/// The player crosses the boss's centre line.
class BossTriggerVertical : public BossTriggerCheckBase {
public:
    explicit BossTriggerVertical(Rect boss) : BossTriggerCheckBase(boss) {}

private:
    Verdict Check(Vec2 player) const override {
        // For a boss from x 8 to 12, a player at 9 waits, at 11 triggers, and at 13 has missed it.
        // The right edge is tested first, because a player beyond it is past the centre too.
        if (player.x > _boss.Max().x) return Verdict::Missed;
        return player.x > _boss.Center().x ? Verdict::Trigger : Verdict::Wait;
    }
};

/// The player crosses the boss's height.
class BossTriggerHorizontal : public BossTriggerCheckBase {
public:
    explicit BossTriggerHorizontal(Rect boss) : BossTriggerCheckBase(boss) {}

private:
    Verdict Check(Vec2 player) const override {
        // Waits while the player is on the same side of the centre height as at the start, so a
        // crossing counts from above and from below. With the centre at 5 and a start at 2,
        // reaching 6 is a crossing.
        if ((_playerAtStart.y <= _boss.Center().y) == (player.y <= _boss.Center().y)) return Verdict::Wait;
        return player.x <= _boss.Max().x ? Verdict::Trigger : Verdict::Missed;
    }
};

/// The player comes into a box of the view's size around the boss.
class BossTriggerArea : public BossTriggerCheckBase {
public:
    explicit BossTriggerArea(Rect boss) : BossTriggerCheckBase(boss) {}

private:
    float Delay() const override { return 0; }
    Verdict Check(Vec2 player) const override {
        // The view size is read at each check, so the box follows changes of the camera.
        const Rect area =
            Rect::FromCenter(_boss.Center(), GameApplication::Current().AppCamera()->GetViewSize());
        return area.Contains(player) ? Verdict::Trigger : Verdict::Wait;
    }
};

} // namespace

Ptr<BossTriggerCheckBase> BossTriggerCheckBase::Create(BossTriggerWay way, const CoreObject& boss) {
    // The rectangle is taken once; a check doesn't notice a boss that moves later.
    const Rect place = Rect::FromCenter(boss.GetWorldPosition(), boss.GetSize());
    if (way == BossTriggerWay::Vertical) return Make<BossTriggerVertical>(place);
    if (way == BossTriggerWay::Horizontal) return Make<BossTriggerHorizontal>(place);
    // Any other value, None included, watches the area.
    return Make<BossTriggerArea>(place);
}

void BossTriggerCheckBase::Start() {
    // Clears an earlier run, so that starting twice leaves one timer and one step handler.
    Stop();
    _timerDelay = Make<TimerDelay>(Delay(), Action<>(this, &BossTriggerCheckBase::Watch), false);
    _timerDelay->Start();
}

void BossTriggerCheckBase::Watch() {
    // Only now is the player sure to stand at the start of the run.
    _playerAtStart = PlayerController::Instance()->Position();
    Timer::AddFixedUpdateEvent({this, &BossTriggerCheckBase::OnStep});
}

void BossTriggerCheckBase::Stop() {
    // Ends both phases, since it may be called during the delay or during the watch.
    Timer::RemoveFixedUpdateEvent({this, &BossTriggerCheckBase::OnStep});
    if (const Ptr<TimerDelay> delay = std::exchange(_timerDelay, nullptr)) delay->Stop();
}

void BossTriggerCheckBase::OnStep() {
    const Verdict verdict = Check(PlayerController::Instance()->Position());
    if (verdict == Verdict::Wait) return;
    Stop();
    // The event is emptied before it is called, which keeps it to a single raise. The watch has
    // already stopped by then, so the handler may start a new one.
    if (verdict == Verdict::Trigger) std::exchange(TriggerEvent, nullptr)();
}

} // namespace Script
