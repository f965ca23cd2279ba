/*
 * Sets the player's speed level when the runner's x passes the block's middle. An armed block
 * waits in a list shared by its type, which hands it the runner's x; the active flag mirrors
 * whether it waits.
 */
#include "objects/logic/triggers/SpeedBlock.h"

#include "objects/logic/player/Player.h"
#include "objects/model/ObjectManager.h"
#include "physics/RunnerPasses.h"
#include "physics/settings/TriggerSettings.h"

namespace Script {
namespace {

std::optional<float> RunnerX() {
    const Ptr<Player> player = ObjectManager::GetInstance()->GetPlayer();
    return player ? std::optional(player->GetPosition().x) : std::nullopt;
}

RunnerPasses& Waiting() { return RunnerPasses::Of<SpeedBlock>(RunnerPasses::Checked::EachStep, &RunnerX); }

} // namespace

SpeedLevel SpeedBlock::GetSpeedLevel() const {
    return GetConfigData<PhysicsSpeedBlockSettings>()->speedLevel;
}

void SpeedBlock::Arm(bool armed) {
    // Arming twice must not add a second wait, nor disarming twice forget twice.
    if (std::exchange(_isActive, armed) == armed) return;
    RunnerPasses& waiting = Waiting();
    if (!armed) return waiting.Forget(this);
    waiting.Wait(this, GetWorldPosition().x,
                 [self = Ptr<SpeedBlock>(this)](float runnerX) { self->CheckPassing(runnerX); });
}

void SpeedBlock::CheckPassing(float runnerX) {
    const float past = runnerX - GetWorldPosition().x;
    // Cleared first, or the re-arming below would see no change and do nothing.
    _isActive = false;
    // Moved on since it began to wait.
    if (past <= 0) return Arm(true);
    NoteChangedByPlay();
    // Any further, and the player began beyond the block.
    if (past <= GetHalfSize().x)
        ObjectManager::GetInstance()->GetPlayer()->SetPlayerSpeedLevel(static_cast<int>(GetSpeedLevel()));
}

void SpeedBlock::Destroy() {
    const Ptr<SpeedBlock> keptAlive = this;
    EditObject::Destroy();
    Arm(false);
}

} // namespace Script
