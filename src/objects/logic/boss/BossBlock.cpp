/*
 * Hides a boss at the start of play and shows it when a trigger check reports the player, then
 * lets the animator play its script. The script comes from the settings or, for an editable boss,
 * from its record. EnterPlayState hands it to the animator and continues in RestoreToPlay, which
 * also serves replays and sets up a fresh check each time.
 */
#include "objects/logic/boss/BossBlock.h"

#include "levels/LevelManager.h"
#include "objects/logic/boss/BossTriggerCheck.h"
#include "objects/model/records/RoleRecords.h"
#include "physics/items/PhysicsItemAnimatorNPC.h"

namespace Script {

Ptr<AnimatorData> BossBlock::ReadScript() const {
    const auto settings = GetConfigData<PhysicsBossSettings>();
    if (!settings) engine::Fail("PhysicsBossSettings is null (srcId: {})", GetSrcId());
    return AnimatorData::Parse(settings->configJson);
}

Ptr<AnimatorData> BossBlock::GetAnimatorData() {
    // Reads the settings again, so the result is a new object. With an empty text the script in
    // memory stays, including one given to SaveData.
    if (!GetConfigData<PhysicsBossSettings>()->configJson.empty()) _animatorData = ReadScript();
    return _animatorData;
}

void BossBlock::ContentUpdated() {
    Role::ContentUpdated();
    _animatorData = ReadScript();
    _physicsItemAnimator = _content->GetOrAddComponent<PhysicsItemAnimatorNPC>();
    _physicsItemAnimator->SetStartPosition(_container->Position());
}

void BossBlock::OnLocated() {
    Role::OnLocated();
    // The start position follows a move, but placing may come before the content has an animator.
    if (_physicsItemAnimator) _physicsItemAnimator->SetStartPosition(_container->Position());
}

int BossBlock::getFaceAngle() const {
    return _physicsItemAnimator ? static_cast<int>(_physicsItemAnimator->GetFaceAngle()) : 270;
}

void BossBlock::EnterPlayState() {
    // GetAnimatorData may replace _animatorData, so it runs before RestoreToPlay reads the trigger
    // method from it.
    _physicsItemAnimator->SetData(GetAnimatorData());
    RestoreToPlay();
}

void BossBlock::RestoreToPlay() {
    _physicsItemAnimator->Reset();
    _container->SetActive(false);
    StopCheck();

    BossTriggerWay way = _animatorData->triggerMethod;
    // A script that names no trigger gets one by level mode: the area around the boss in a Free
    // level, the vertical line elsewhere.
    if (way == BossTriggerWay::None)
        way = LevelManager::GetInstance()->GetLevelMode() == LevelMode::Free ? BossTriggerWay::Area
                                                                             : BossTriggerWay::Vertical;
    _triggerCheck = BossTriggerCheckBase::Create(way, *this);
    _triggerCheck->TriggerEvent = {this, &BossBlock::OnTriggered};
    _triggerCheck->Start();
}

void BossBlock::RestoreToEdit() {
    _container->SetActive(true);
    StopCheck();
    _physicsItemAnimator->Reset();
}

void BossBlock::OnTriggered() {
    NoteChangedByPlay();
    _container->SetActive(true);
    _physicsItemAnimator->Activate();
}

void BossBlock::StopCheck() {
    // The member is cleared as the check is stopped, so a second call does nothing.
    if (const Ptr<BossTriggerCheckBase> check = std::exchange(_triggerCheck, nullptr)) check->Stop();
}

void BossBlock::Destroy() {
    Role::Destroy();
    StopCheck();
}

Ptr<AnimatorData> EditableBoss::ReadScript() const {
    const std::string& json = Record<BossBlockJsonData>().json;
    if (json.empty()) return BossBlock::ReadScript();
    try {
        const Ptr<AnimatorData> script = AnimatorData::Parse(json);
        // The id is always this boss's own, whatever the saved text says.
        script->srcId = GetSrcId();
        return script;
    } catch (const engine::Error& error) {
        engine::Log::Warning("a boss's script is damaged: {}", error.what());
        // A damaged text costs the player's script but not the level: the boss falls back to the
        // script of its settings.
        return BossBlock::ReadScript();
    }
}

void EditableBoss::SaveData(Ptr<AnimatorData> animatorData) {
    // The record is what ReadScript reads next time; the base call below only updates the copy in
    // memory.
    Record<BossBlockJsonData>().json = engine::ToJsonText(animatorData);
    // Its texts are counted with the level's.
    NotePlacesChanged();
    BossBlock::SaveData(std::move(animatorData));
}

Ptr<IPanelEditableData> EditableBoss::GetEditData() { return &Record<BossBlockJsonData>(); }

} // namespace Script
