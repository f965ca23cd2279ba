#include "audio/AudioManager.h"
#include "core/application/GameApplication.h"
#include "core/stage/Stage.h"
#include "core/timers/TimerDelay.h"
#include "engine/render/Graphics.h"
#include "levels/LevelManager.h"
#include "levels/files/LevelPackage.h"
#include "levels/play/LevelPlayTrickBase.h"
#include "levels/play/LevelTime.h"
#include "levels/stage/Background.h"
#include "objects/logic/player/Player.h"
#include "objects/model/ObjectManager.h"
#include "screens/revive/ReviveModule.h"
#include "shell/ui/Alert.h"
#include "shell/ui/PromptRotation.h"

namespace Script {

void LevelManager::PlayLevel(LevelType levelType, const std::string& id, Ptr<LevelPlayTrickBase> playTrick) {
    if (CurrentTrick != playTrick) DropTrick();
    CurrentTrick = playTrick;
    const Action<> load(this, [=, this] {
        if (CurrentTrick == playTrick) DoLoadLevel(levelType, id, playTrick);
    });
    PromptRotation::Show(Action<>(this, [=, this] { AfterDeletion(load); }));
}

void LevelManager::DoLoadLevel(LevelType levelType, const std::string& id,
                               const Ptr<LevelPlayTrickBase>& playTrick) {
    LevelHandlerBase& handler = engine::Required(GetLevelHandlerByType(levelType));
    Ptr<LevelStageData> stage = handler.ReadIntactLevel(id);
    if (!stage) {
        DropTrick();
        return Refuse("level_damaged");
    }

    // A package is checked whole as it arrives; a record read again is checked as it is read.
    const bool isChecked = handler.IsCheckedAlready(stage);
    handler.LoadLevelData(id, std::move(stage));
    const std::optional<LevelRefusal> refusal =
        isChecked ? std::nullopt
                  : CheckLevel(*handler.GetLevelStageData(), *handler.GetLevelPlayerData(),
                               LevelLimits::OfTheGame());
    if (refusal) {
        engine::Log::Warning("Refused level {}: {}", id, refusal->detail);
        handler.Clear();
        DropTrick();
        // The player's own level still opens in the editor, which can mend it: say what to mend.
        if (levelType == LevelType::Local && refusal->over) {
            PromptRotation::Hide();
            Alert::ShowWithKey("play_own_level_refused", AlertShowType::Return, {"what", refusal->InWords()});
            return;
        }
        PromptRotation::Hide();
        Alert::Show(refusal->Told());
        return;
    }

    _currentLevelHandler = &handler;
    CurrentLevelType = levelType;
    LevelBeforePlayEvent(id);
    LevelPlayEvent();
    // The screens on the way in are hidden now, and a level's pictures are many.
    engine::Graphics::LetGoOfTheLastScreen();
    MakeBehindTheLoadingScreen();
    handler.LevelLoadedEvent += {this, &LevelManager::OnLevelLoaded};
    handler.LoadLevelObjectToPlay(id);
    PromptRotation::SetWayBack({this, &LevelManager::GiveUpLoading});
    SetEditPoint(handler.GetLevelStageData()->BornPoint);
    playTrick->Start();
}

void LevelManager::GiveUpLoading() {
    QuitLevel();
    PromptRotation::Hide();
}

void LevelManager::OnLevelLoaded() {
    Open().LevelLoadedEvent -= {this, &LevelManager::OnLevelLoaded};
    AudioManager::GetInstance()->StopMainUIAudio();
    LevelPlayInitedEvent();
    // The count is the player's from the moment that the level shows, however long its first frames take
    // behind the loading screen: it starts again then.
    StopStartDelay();
    engine::Graphics::LetGoOfTheLastScreen();
    ShowLevelOnceDrawn({this, &LevelManager::RestartStartDelay});
}

void LevelManager::MakeBehindTheLoadingScreen() {
    PromptRotation::HideWhatIsBehind();
    engine::Graphics::DecodeAside(true);
}

void LevelManager::ShowLevelOnceDrawn(Action<> then) {
    // The level's camera and what it opens with, as its first lesson, are in place only now: a frame is still
    // to draw them behind the loading screen, their pictures decoded on workers, so that the level's first
    // frame only hands them to the card.
    PromptRotation::ComeForward();
    PromptRotation::DrawWhatIsBehind();
    AwaitLevelDrawn(true, [then] {
        PromptRotation::Hide();
        if (then) then();
    });
}

void LevelManager::AwaitLevelDrawn(bool covered, Action<> then) {
    engine::Graphics::DecodeAside(true, covered);
    _showingLevel.Stop();
    _showingLevel = _gameApplication->GetTaskExecutor()->StartTask(AwaitingLevelDrawn(std::move(then)));
}

Task LevelManager::AwaitingLevelDrawn(Action<> then) {
    // A backdrop is part of the first view: once it is laid, a frame is still to hand it to the card.
    const auto backdropLaid = [this] {
        const Ptr<Background>& backdrop =
            _gameApplication->AppStage()->GetContainer<ForeBackgroundContainer>()->GetBackground();
        return !backdrop || backdrop->IsLaid();
    };
    if (!backdropLaid()) {
        co_await engine::Until(backdropLaid);
        co_await engine::NextFrame();
    }
    co_await engine::Until([] { return !engine::Graphics::AwaitsPictures(); });
    engine::Graphics::DecodeAside(false);
    if (then) then();
}

void LevelManager::StopShowingLevel() {
    _showingLevel.Stop();
    engine::Graphics::DecodeAside(false);
}

void LevelManager::OnLevelStart() {
    IsLevelStarted = true;
    LevelStartEvent();
}

void LevelManager::SetLevelStartDelay(float delayTime, bool startNow) {
    _startDelay->Reset(std::max(delayTime, 0.0f), [this] { OnLevelStart(); });
    if (startNow) _startDelay->Start();
}

float LevelManager::GetLevelStartDelay() const { return _startDelay->DelayTime(); }

void LevelManager::StopStartDelay() { _startDelay->Stop(); }

void LevelManager::RestartStartDelay() {
    _startDelay->Stop();
    _startDelay->Start();
}

void LevelManager::PassLevel(const LevelPassInfo& info) {
    StopStartDelay();
    LevelPassEvent(info);
}

void LevelManager::FailLevel(const LevelFailInfo& info) {
    StopStartDelay();
    LevelFailEvent(info);
}

void LevelManager::ReplayLevel() {
    RestartStartDelay();
    LevelReplayEvent();
}

bool LevelManager::ReviveLevel(int frame) {
    if (!ObjectManager::GetInstance()->GetPlayer()->IsDead() || !RequireModule<ReviveModule>().GetCanRevive())
        return false;
    LevelTime::ResetFrame(frame);
    LevelReviveEvent(frame);
    LevelAfterReviveEvent();
    return true;
}

bool LevelManager::ReviveLevel() {
    LevelTime::ResetFrame(0);
    LevelReviveEvent(-1);
    LevelAfterReviveEvent();
    return true;
}

bool LevelManager::CanPause() const {
    const GameStateDefine state = _gameManager->GetCurrentState();
    return state != GameStateDefine::Empty && state != GameStateDefine::Edit;
}

void LevelManager::PauseLevel(bool isDispatchEvent) {
    if (!CanPause() || _isLevelPause) return;
    engine::Time::SetScale(0);
    _isLevelPause = true;
    AudioManager::GetInstance()->Pause();
    if (isDispatchEvent) LevelPauseEvent();
}

void LevelManager::ResumeLevel(bool isDispatchEvent) {
    if (!CanPause() || _resumeDelay || !_isLevelPause) return;
    LiftPause();
    if (isDispatchEvent) LevelResumeEvent();
}

void LevelManager::ResumeLevel(float time, bool isDispatchEvent) {
    if (_resumeDelay || !_isLevelPause) return;
    const auto resume = [=, this] {
        _resumeDelay = nullptr;
        ResumeLevel(isDispatchEvent);
    };
    _resumeDelay = Make<TimerDelay>(time, resume, true);
    _resumeDelay->Start();
}

void LevelManager::LiftPause() {
    if (const Ptr<TimerDelay> pending = std::exchange(_resumeDelay, nullptr)) pending->Stop();
    if (!std::exchange(_isLevelPause, false)) return;
    engine::Time::SetScale(1);
    AudioManager::GetInstance()->Replay();
}

void LevelManager::QuitLevel() {
    StopShowingLevel();
    LiftPause();
    StopStartDelay();
    IsLevelStarted = false;
    engine::Guarded("Quitting the level", LevelPlayQuitEvent);
    CloseLevel();
}

} // namespace Script
