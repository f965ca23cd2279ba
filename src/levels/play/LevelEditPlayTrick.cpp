/*
 * Runs the level that is open in the editor, once per object. When play has been inited, Start
 * places the player and the camera and starts a short delay, after which OnRealPlay sets the
 * music, the runner and the bounds check going. The end point and the bounds check finish the run
 * through EndPlay, and an EditPlay event with IsRun unset finishes it through Clear. Both ways
 * lead to Destroy, which undoes the subscriptions made in OnMade and Start.
 */
#include "levels/play/LevelEditPlayTrick.h"

#include "core/stage/Stage.h"
#include "core/stage/StageGizmosTrack.h"
#include "core/timers/Timer.h"
#include "core/timers/TimerDelay.h"
#include "levels/LevelManager.h"
#include "levels/play/HeldRunnerWords.h"
#include "objects/logic/player/Player.h"
#include "physics/player/PlayerController.h"
#include "shell/config/DataConfigManager.h"
#include "shell/game/events/ToolBarEvents.h"

namespace Script {

using Self = LevelEditPlayTrick;

namespace {

constexpr float kPlayDelay = 0.5f;
/// A run ends this many columns before the end of the widest stage.
constexpr int kRunOut = 50;

} // namespace

void LevelEditPlayTrick::OnMade() {
    _playDelay = Make<TimerDelay>(kPlayDelay, Action<>(this, &Self::OnRealPlay), false);
    _heldWords = Make<HeldRunnerWords>(_player, "editor_run_over");
    _levelManager->LevelEditEvent += {this, &Self::OnLevelEdit};
    _levelManager->LevelPlayInitedEvent += {this, &Self::Start};
}

void LevelEditPlayTrick::OnLevelEdit() {
    _player->SetConfigData(DataConfigManager::GetInstance()->GetDefaultPlayerData(LevelMode::None));
}

void LevelEditPlayTrick::Start() {
    LevelPlayTrickBase::Start();
    InitPlayer();
    InitCamera(GetStartPoint());
    UiEvents().AddEventListener(EditPlayEvent::EditPlay, {this, &Self::OnEditorRun});
    _playDelay->Start();
    _player->PlayerController()->onEndPointTriggered += {this, &Self::EndPlay};
    if (_levelManager->GetLevelMode() == LevelMode::Parkour) _heldWords->Watch();
    _levelManager->PlayEditLevelInited();
}

void LevelEditPlayTrick::InitCamera(Vec2 startPoint) {
    LevelPlayTrickBase::InitCamera(startPoint);
    FollowPlayer();
}

void LevelEditPlayTrick::OnRealPlay() {
    PlayAudio();
    _player->Start();
    if (_levelManager->GetLevelMode() == LevelMode::Parkour) Track().StartTrack(_player);
    Timer::AddFixedUpdateEvent({this, &Self::CheckBounds});
}

void LevelEditPlayTrick::CheckBounds() {
    // With a widest stage of 1000 columns, the run ends once the runner is past 950.
    if (_player->GetPosition().x > static_cast<float>(CurrentStageConfig().MaxColumnCount - kRunOut))
        EndPlay();
}

void LevelEditPlayTrick::EndPlay() {
    // The handlers are taken off before the manager hears of the end, so nothing that it raises in
    // answer can reach this run through them.
    Clear();
    _levelManager->PlayEditLevel(false);
}

// Otherwise a runner that dies beyond the limit would have the play ended in the middle of its
// death.
void LevelEditPlayTrick::OnPlayerDie() { Timer::RemoveFixedUpdateEvent({this, &Self::CheckBounds}); }

void LevelEditPlayTrick::OnPlayerDieComplete() {
    // The run ends by itself once the runner has fallen: the words about Stop go with it.
    _heldWords->Forget();
}

void LevelEditPlayTrick::OnEditorRun(const CoreEvent& event) {
    if (!event.Cast<EditPlayEvent>().IsRun) Clear();
}

void LevelEditPlayTrick::Clear() {
    // First, or the drawn path would follow the runner out of view.
    Track().StopTrack();
    Park();
    Destroy();
}

void LevelEditPlayTrick::Destroy() {
    _heldWords->Stop();
    // A run stopped within the delay must not start afterwards. The member is emptied as well, so
    // a second Destroy finds no timer to stop.
    if (const Ptr<TimerDelay> delay = std::exchange(_playDelay, nullptr)) delay->Stop();
    UiEvents().RemoveListener(EditPlayEvent::EditPlay, {this, &Self::OnEditorRun});
    Timer::RemoveFixedUpdateEvent({this, &Self::CheckBounds});
    _levelManager->LevelPlayInitedEvent -= {this, &Self::Start};
    _levelManager->LevelEditEvent -= {this, &Self::OnLevelEdit};
    _player->PlayerController()->onEndPointTriggered -= {this, &Self::EndPlay};
    LevelPlayTrickBase::Destroy();
}

} // namespace Script
