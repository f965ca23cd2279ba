/*
 * Works out the speed and the music time that belong to a start position inside a level.
 * GetLevelStartInfo walks the speed blocks left of the start in order of x and adds up the travel
 * time of each stretch, with SpeedOf turning speed levels into speeds.
 */
#include "levels/LevelManager.h"
#include "objects/model/ObjectManager.h"
#include "physics/settings/PhysicsPlayerSettings.h"
#include "physics/settings/TriggerSettings.h"
#include "shell/config/DataConfigManager.h"

namespace Script {

namespace {

float SpeedOf(LevelMode mode, int speedLevel) {
    const List<float>& speeds = DataConfigManager::GetInstance()->GetDefaultPlayerData(mode)->speedList;
    // An index out of range falls back to the first speed, so the list must not be empty.
    return speeds[speeds.HasIndex(speedLevel) ? speedLevel : 0];
}

} // namespace

float LevelManager::GetCurrentLevelPlayerSpeed() const {
    return SpeedOf(GetLevelMode(), GetCurrentLevelPlayerData()->SpeedLevel);
}

void LevelManager::GetLevelStartInfo(float startPosition, float& startSpeed, float& startMusicTime) const {
    List<Ptr<EditObject>> passed;
    for (const auto& object :
         ObjectManager::GetInstance()->GetObjectListByType(ObjectType::SpeedBlock).Values())
        if (object->GetWorldPosition().x < startPosition) passed.push_back(object);
    std::ranges::stable_sort(passed, {},
                             [](const Ptr<EditObject>& block) { return block->GetWorldPosition().x; });

    startSpeed = GetCurrentLevelPlayerSpeed();
    float x = 0, time = 0;
    for (const Ptr<EditObject>& block : passed) {
        // At speed 10, a block at 20 that sets speed 5 and a start at 30 give 2 + 2 = 4, which is
        // added to StartTime.
        time += (block->GetWorldPosition().x - x) / startSpeed;
        x = block->GetWorldPosition().x;
        startSpeed = SpeedOf(LevelMode::None,
                             static_cast<int>(block->GetConfigData<PhysicsSpeedBlockSettings>()->speedLevel));
    }
    startMusicTime =
        GetCurrentLevelInfo()->AudioSavedInfoData->StartTime + (time + (startPosition - x) / startSpeed);
}

} // namespace Script
