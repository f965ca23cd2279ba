#pragma once

#include "physics/blink/PhysicsIndependentBlink.h"

namespace Script {

struct SuperContinuousBlockControllerData;

/// Hides a cell's borders "up", "right", "down" and "left" wherever a cell of the same id lies beyond them.
class PhysicsItemSuperContinuousBlock : public engine::Component {
public:
    int id = 0;

    /// Checks the borders of the cells around this one, or of all under its parent.
    void Process(bool searchAll);
    void CheckIntersection();

protected:
    void OnAttached() override;
    void OnDestroyed() override;

private:
    /// An enabled cell of the same id; otherwise empty.
    Ref<PhysicsItemSuperContinuousBlock> KinOn(const SceneObject& object) const;
};

/// Sets all the cells of one source blinking as the player passes its object. That disables it.
class PhysicsItemSuperContinuousBlockBlink : public engine::Component {
public:
    /// The player has passed it, and it has switched itself off.
    Event<> onPassed;

    void SetData(Ptr<SuperContinuousBlockControllerData> data, Ptr<engine::Material> bgMaterial,
                 Ptr<engine::Material> borderMaterial);
    void Blink();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// Once the runner is beyond it: a blink if it has only just passed, and then no more.
    void Passed(float runnerX);

    Ptr<SuperContinuousBlockControllerData> _data;
    BlinkCacheData _bgBlinkData, _borderBlinkData;
};

} // namespace Script
