#include "screens/tutorial/TutorialModule.h"

#include "account/AccountModule.h"
#include "levels/LevelManager.h"
#include "levels/LevelMode.h"
#include "objects/model/ObjectManager.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/storage/UsedOneTimeData.h"

namespace Script {
namespace {

constexpr auto kRecord = "used_one_time_data";

Ptr<UsedOneTimeData> ReadRecord() {
    return LocalStorageManager::GetInstance()->GetUserData<UsedOneTimeData>(kRecord);
}

} // namespace

void TutorialModule::OnInited() {
    GetModule<AccountModule>()->LoginSuccessedEvent += {this, &TutorialModule::OnLogin};
}

void TutorialModule::OnLogin() {
    _tutorialData = ReadRecord();
    LevelManager::GetInstance()->LevelPlayInitedEvent -= {this, &TutorialModule::OnLevelPlayInited};
    LevelManager::GetInstance()->LevelPlayInitedEvent += {this, &TutorialModule::OnLevelPlayInited};
    if (GetAllTutorialComplete()) _needShowAttack = false;
}

bool TutorialModule::NeedTutorialJump() const { return !_tutorialData->TutorialJump; }

bool TutorialModule::NeedTutorialAttack() const { return !_tutorialData->TutorialAttack && _needShowAttack; }

bool TutorialModule::GetAllTutorialComplete() const {
    return _tutorialData->TutorialJump && _tutorialData->TutorialAttack;
}

void TutorialModule::OnLevelPlayInited() {
    // The lessons teach the Runner's controls: a Free or a Shooter level is played with other ones, and keeps
    // them for the first Runner level.
    if (LevelManager::GetInstance()->GetLevelMode() != LevelMode::Parkour) {
        TutorialEvent(kNoLesson);
        return;
    }
    if (!ObjectManager::GetInstance()->GetObjectListByType(ObjectType::CombatEntry).empty())
        _needShowAttack = !_tutorialData->TutorialAttack;
    TutorialEvent(NeedTutorialJump() ? kJumpLesson : NeedTutorialAttack() ? kAttackLesson : kNoLesson);
}

void TutorialModule::TutorialThis(int step) {
    if (step == kJumpLesson) _tutorialData->TutorialJump = true;
    if (step == kAttackLesson) {
        _tutorialData->TutorialAttack = true;
        _needShowAttack = false;
    }
    // The music screens keep their flag in the same record, and may have set it since the login.
    _tutorialData->IsMusicUploadAgree = ReadRecord()->IsMusicUploadAgree;
    LocalStorageManager::GetInstance()->SaveUserData(kRecord, _tutorialData);
    NeedTutorial() ? TutorialEvent(kAttackLesson) : TutorialEndEvent();
}

} // namespace Script
