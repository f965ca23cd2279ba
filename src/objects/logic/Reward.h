/*
 * Declares a pick-up that reports its record when taken and tells one special reward, known by its
 * source id, from the ordinary ones.
 */
#pragma once

#include "objects/model/CollidableObject.h"
#include "objects/model/records/ParkourRecords.h"

namespace Script {

/// Is collected by running through it. A replay brings it back; a revive does not.
class Reward : public CollidableObject, public IRestorable {
public:
    using CollidableObject::CollidableObject;

    Event<Ptr<RewardData>> GetRewardEvent;

    // The special reward can be neither grouped nor copied.
    bool CanGroup() const override { return !IsSpecial(); }
    bool CanCopy() const override { return !IsSpecial(); }
    void RestoreToEdit() override { Restore(false); }
    void RestoreToPlay() override { Restore(true); }
    void Destroy() override;

protected:
    void ContentUpdated() override;
    void EnterEditState() override { Restore(false); }
    // Only arms the trigger; bringing back the look is left to the restores and to the editor's
    // entry.
    void EnterPlayState() override { _physicsReward->SetEnabled(true); }
    void EnterGamePlayState() override;
    virtual void ContentVisible(bool visible);

private:
    bool IsSpecial() const;
    void OnPickedUp();
    Task HideAfter(float seconds);
    void OnVisible(bool visible);
    void Restore(bool collectable);
    void ShowParticles(bool shown);

    Ref<PlayerEnterComponent> _physicsReward;
    // The wait before a special reward is hidden; Restore stops it.
    TaskHandle _hiding;
};

} // namespace Script
