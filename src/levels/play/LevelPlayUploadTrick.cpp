/*
 * Leads the author through the test runs that a local level needs before it may be uploaded. When
 * the full run has found everything, OnLevelPass hands over to TestNextCheckPoint, which takes the
 * leftmost checkpoint off _reviveList and revives the runner there. Each further pass moves on to
 * the next one, until the list is empty and the level is cleared. A death repeats the present
 * phase, while a replay rebuilds the list and begins again with the full run.
 */
#include "levels/play/LevelPlayUploadTrick.h"

#include "audio/AudioManager.h"
#include "levels/LevelManager.h"
#include "levels/RewardModule.h"
#include "levels/play/HeldRunnerWords.h"
#include "objects/logic/ReviveCheckPoint.h"
#include "objects/model/ObjectManager.h"
#include "screens/revive/ReviveModule.h"
#include "shell/game/events/PlayEvents.h"

namespace Script {

using Self = LevelPlayUploadTrick;

namespace {
// A level without special rewards meets this too, as 0 equals 0.
bool HasEverySpecialReward() {
    const RewardModule& rewards = RequireModule<RewardModule>();
    return rewards.GetSpecialRewardCount() == rewards.GetTotalSpecialRewardCount();
}
} // namespace

bool LevelPlayUploadTrick::IsProcessCompletePanel() const {
    return _reviveList.empty() && HasEverySpecialReward();
}

void LevelPlayUploadTrick::Announce(UploadLevelTestType phase) {
    // Both phases go out under the same event name, so a listener has to tell them apart by
    // TestType.
    UploadLevelTestEvent event(UploadLevelTestEvent::UploadLevelStart);
    event.TestType = phase;
    event.LevelTrick = this;
    UiEvents().DispatchEvent(event);
}

void LevelPlayUploadTrick::ListCheckPoints() {
    _reviveList.clear();
    for (const auto& point :
         ObjectManager::GetInstance()->GetObjectListByType(ObjectType::ReviveCheckPoint).Values())
        _reviveList.push_back(point.Cast<ReviveCheckPoint>());
    // Sorting by x makes the order of the tests independent of the object list. Points at the same
    // x keep their order in it.
    std::ranges::stable_sort(_reviveList, {}, [](const auto& point) { return point->GetWorldPosition().x; });
    // The total stays as it is while the list shrinks: with 3 points listed and 2 left,
    // GetCurrentPointIndex gives 1.
    _totalReviveCount = _reviveList.Count();
}

void LevelPlayUploadTrick::OnMade() {
    LevelPlayNormalTrick::OnMade();
    // Made before the listeners are added, since OnPause and OnResume use it without a null test.
    _heldWords = Make<HeldRunnerWords>(_player, "upload_run_over");
    _levelManager->LevelPauseEvent += {this, &Self::OnPause};
    _levelManager->LevelResumeEvent += {this, &Self::OnResume};
}

void LevelPlayUploadTrick::Destroy() {
    _heldWords->Stop();
    _levelManager->LevelPauseEvent -= {this, &Self::OnPause};
    _levelManager->LevelResumeEvent -= {this, &Self::OnResume};
    LevelPlayNormalTrick::Destroy();
}

// The pause holds the way out that the words name, and would be covered by them.
void LevelPlayUploadTrick::OnPause() { _heldWords->SetCovered(true); }

void LevelPlayUploadTrick::OnResume() { _heldWords->SetCovered(false); }

void LevelPlayUploadTrick::OnLevelInited() {
    LevelPlayNormalTrick::OnLevelInited();
    if (_levelManager->GetLevelMode() == LevelMode::Parkour) _heldWords->Watch();
    ListCheckPoints();
    HasRevivePoint = !_reviveList.empty();
    HasReward = RequireModule<RewardModule>().GetTotalSpecialRewardCount() != 0;
    // Comes last, so that a listener finds the list and both flags already set.
    Announce(UploadLevelTestType::ThroughAll);
}

void LevelPlayUploadTrick::OnLevelPass(const LevelPassInfo& levelPassInfo) {
    // Kept so that the count can be set again after the base call. From 2 attempts, an incomplete
    // first run makes 3 and a run that counts leaves 2.
    const int attempts = _playTime;
    LevelPlayNormalTrick::OnLevelPass(levelPassInfo);
    // Only the first run has to find everything: a revive puts it all back. The runs from the checkpoints
    // carry on the same attempt; a first run that missed something makes another.
    if (!_isCheckingRevivePoint &&
        !(HasEverySpecialReward() && RequireModule<ReviveModule>().HasTriggerAll())) {
        _playTime = attempts + 1;
        return _levelManager->ReplayLevel();
    }
    _playTime = attempts;

    // Empty if the level has no checkpoints or the last one has just been passed. A level with 2
    // checkpoints thus takes three passes.
    if (_reviveList.empty()) {
        _levelManager->LevelCanBeUpload(true);
        UiEvents().DispatchEvent(ProcessCompleteEvent(false, nullptr));
    } else {
        TestNextCheckPoint();
    }
    AudioManager::GetInstance()->StopPlay();
}

void LevelPlayUploadTrick::TestNextCheckPoint() {
    StopReviveDelay();
    _isCheckingRevivePoint = true;
    _currentCheckPoint = _reviveList.front();
    // The point leaves the list when its test begins; _currentCheckPoint keeps it, so that a retry
    // after a death starts from it again.
    _reviveList.RemoveAt(0);
    _levelManager->ReviveLevel();
    _levelManager->BackgroundColorTo(_currentCheckPoint->TriggeredBackgroundColor);
    Announce(UploadLevelTestType::StartFromRevivePoint);
}

void LevelPlayUploadTrick::OnLevelRevive(int /*frame*/) {
    _heldWords->Forget();
    ReviveFromReviveCheckPoint(_currentCheckPoint, -1);
}

void LevelPlayUploadTrick::OnPlayerDie() {
    LevelPlayNormalTrick::OnPlayerDie();
    // Follows the base call so that a delay begun there ends too. The next try is started from
    // OnPlayerDieComplete instead.
    StopReviveDelay();
}

void LevelPlayUploadTrick::OnPlayerDieComplete() {
    LevelPlayNormalTrick::OnPlayerDieComplete();
    _heldWords->Forget();
    if (!_isCheckingRevivePoint) return _levelManager->ReplayLevel();
    Announce(UploadLevelTestType::StartFromRevivePoint);
    _levelManager->ReviveLevel();
}

void LevelPlayUploadTrick::OnLevelReplay() {
    _heldWords->Forget();
    _isCheckingRevivePoint = false;
    _currentCheckPoint = nullptr;
    RequireModule<ReviveModule>().ResetAll();
    // The points already tested have left the list, so it is built again from the level's objects.
    ListCheckPoints();
    Announce(UploadLevelTestType::ThroughAll);
    LevelPlayNormalTrick::OnLevelReplay();
}

} // namespace Script
