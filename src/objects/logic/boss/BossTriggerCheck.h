#pragma once

#include "objects/model/records/BossBlockData.h"

namespace ZemCore {
class CoreObject;
class TimerDelay;
} // namespace ZemCore

namespace Script {

/// Watches the player each step, until it sets its boss off or the player has gone by.
class BossTriggerCheckBase : public Counted {
public:
    static Ptr<BossTriggerCheckBase> Create(BossTriggerWay way, const CoreObject& boss);

    /// Raised at most once.
    Action<> TriggerEvent;

    void Start();
    void Stop();

protected:
    enum class Verdict { Wait, Trigger, Missed };

    explicit BossTriggerCheckBase(Rect boss) : _boss(boss) {}
    virtual Verdict Check(Vec2 player) const = 0;
    virtual float Delay() const { return 0.5f; }

    const Rect _boss;
    Vec2 _playerAtStart{};

private:
    void Watch();
    void OnStep();

    Ptr<TimerDelay> _timerDelay;
};

} // namespace Script
