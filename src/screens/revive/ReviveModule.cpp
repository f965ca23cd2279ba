/*
 * Follows the level's events to keep the list of reached checkpoints and the account's revive
 * points. When play is set up, ParseCheckPoints empties the list, counts the checkpoints and
 * subscribes to each, and OnTriggered then records those that are reached. Quitting and replaying
 * empty the list. Revive only asks the level for a revive; the point is paid in OnRevive, once the
 * level reports it.
 */
#include "screens/revive/ReviveModule.h"

#include "account/AccountModule.h"
#include "levels/LevelManager.h"
#include "levels/play/LevelPlayUploadTrick.h"
#include "objects/logic/ReviveCheckPoint.h"
#include "objects/model/ObjectManager.h"
#include "objects/model/records/TriggerRecords.h"

namespace Script {

namespace {

// Null without an account: the balance then reads as 0, and SetRevivePoint changes nothing.
Ptr<Net::RoleData> Role() {
    const Ptr<AccountInfo>& account = RequireModule<AccountModule>().CurrentAccount;
    return account ? account->roleData : nullptr;
}

/// That of the nearest colour block to the left, or else the present one.
Color BackgroundColorAt(float x) {
    Color color = LevelManager::GetInstance()->BackgroundColor;
    float nearest = -engine::kInfinity;
    for (const auto& block :
         ObjectManager::GetInstance()->GetObjectListByType(ObjectType::ColorBlock).Values()) {
        const float at = block->GetWorldPosition().x;
        // Skips blocks at or beyond x and those no nearer than the best so far. With blocks at 10,
        // 30 and 50 and x at 40, the one at 30 wins.
        if (at >= x || at <= nearest) continue;
        nearest = at;
        color = block->GetData().Cast<ColorBlockData>()->currentColor;
    }
    return color;
}

} // namespace

void ReviveModule::OnInited() {
    LevelManager& levels = *LevelManager::GetInstance();
    levels.LevelPlayInitedEvent += {this, &ReviveModule::ParseCheckPoints};
    levels.LevelPlayQuitEvent += {this, &ReviveModule::ForgetTriggered};
    levels.LevelReviveEvent += {this, &ReviveModule::OnRevive};
    levels.LevelReplayEvent += {this, &ReviveModule::ForgetTriggered};
}

int ReviveModule::GetRevivePoint() const { return Role() ? Role()->relivePoint : 0; }

void ReviveModule::SetRevivePoint(int revive) const {
    if (Role()) Role()->relivePoint = std::max(revive, 0);
}

void ReviveModule::Revive() const { LevelManager::GetInstance()->ReviveLevel(-1); }

void ReviveModule::OnRevive() const {
    // The server is told nothing of the revives that prove a level passable, so they are free.
    if (!LevelManager::GetInstance()->CurrentTrick.As<LevelPlayUploadTrick>()) AddRevivePoint(-1);
}

Ptr<ReviveCheckPoint> ReviveModule::GetLastTriggeredPoint() const {
    return _lastTriggeredPoint.empty() ? nullptr : _lastTriggeredPoint.back();
}

int ReviveModule::GetLocalReviveCheckPointCount() {
    // Also renews the stored count, which HasTriggerAll compares with the reached ones.
    return _reviveCheckPointCount =
               ObjectManager::GetInstance()->GetObjectListByType(ObjectType::ReviveCheckPoint).Count();
}

void ReviveModule::ParseCheckPoints() {
    ForgetTriggered();
    GetLocalReviveCheckPointCount();
    for (const auto& point :
         ObjectManager::GetInstance()->GetObjectListByType(ObjectType::ReviveCheckPoint).Values())
        point.Cast<ReviveCheckPoint>()->TriggerReviveEvent += {this, &ReviveModule::OnTriggered};
}

void ReviveModule::OnTriggered(Ptr<ReviveCheckPoint> point) {
    // Keeps each checkpoint in the list once, so its length can be compared with the total.
    // Reaching A, B and A again leaves B, A.
    _lastTriggeredPoint.Remove(point);
    _lastTriggeredPoint.push_back(point);
    // Taken at the moment of the trigger and kept until the next one; emptying the list does not
    // reset it.
    _triggeredBackgroundColor = BackgroundColorAt(point->GetWorldPosition().x);
}

void ReviveModule::ResetAll() {
    GetLocalReviveCheckPointCount();
    for (const auto& point :
         ObjectManager::GetInstance()->GetObjectListByType(ObjectType::ReviveCheckPoint).Values())
        point.Cast<ReviveCheckPoint>()->RestoreToPlay();
    ForgetTriggered();
}

} // namespace Script
