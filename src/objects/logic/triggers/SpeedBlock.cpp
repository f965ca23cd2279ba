#include "objects/logic/triggers/SpeedBlock.h"

#include "core/timers/Timer.h"
#include "objects/logic/player/Player.h"
#include "objects/model/ObjectManager.h"
#include "physics/settings/TriggerSettings.h"

namespace Script {

SpeedLevel SpeedBlock::GetSpeedLevel() const {
    return GetConfigData<PhysicsSpeedBlockSettings>()->speedLevel;
}

void SpeedBlock::Arm(bool armed) {
    if (std::exchange(_isActive, armed) == armed) return;
    const Timer::Handler check(this, &SpeedBlock::CheckPassing);
    armed ? Timer::AddFixedUpdateEvent(check) : Timer::RemoveFixedUpdateEvent(check);
}

void SpeedBlock::CheckPassing() {
    if (!_isActive) return;
    const Ptr<Player> player = ObjectManager::GetInstance()->GetPlayer();
    const float past = player->GetPosition().x - GetWorldPosition().x;
    if (past <= 0) return;
    NoteChangedByPlay();
    Arm(false);
    // Any further, and the player began beyond the block.
    if (past <= GetHalfSize().x) player->SetPlayerSpeedLevel(static_cast<int>(GetSpeedLevel()));
}

void SpeedBlock::Destroy() {
    const Ptr<SpeedBlock> keptAlive = this;
    EditObject::Destroy();
    Arm(false);
}

} // namespace Script
