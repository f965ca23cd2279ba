/*
 * Runs two shows on one object: the ready and go pictures before a level, driven by a task, and
 * the countdown after a pause, driven by OnFrame. Both set the level's own delay to the same total
 * as their pictures, so that the level moves when the last picture goes. Level events start or
 * hide the ready show, and a tutorial puts it off until its end event.
 */
#include "shell/ui/ReadyUI.h"

#include "engine/anim/Animator.h"
#include "levels/LevelManager.h"
#include "levels/play/LevelPlayUploadTrick.h"
#include "screens/tutorial/TutorialModule.h"
#include "shell/ui/PromptRotation.h"

namespace Script {

using engine::Time;

namespace {
// Shows the picture at the index and hides the rest; an index that matches none, such as -1, hides
// them all.
void ShowOnly(std::span<const Ref<SceneObject>> pictures, int index) {
    for (int i = 0; const Ref<SceneObject>& picture : pictures) picture->SetActive(i++ == index);
}
} // namespace

void ReadyUI::Describe(engine::Type<ReadyUI>& type) {
    type.Field("readyToGoTime", &ReadyUI::readyToGoTime)
        .Field("goToStartTime", &ReadyUI::goToStartTime)
        .Field("resumeIntervalTime", &ReadyUI::resumeIntervalTime)
        .Field("playParent", &ReadyUI::playParent)
        .Field("playObjs", &ReadyUI::playObjs)
        .Field("resumeParent", &ReadyUI::resumeParent)
        .Field("resumeObj", &ReadyUI::resumeObj);
}

void ReadyUI::OnInited() {
    MainUI::OnInited();
    LevelManager& levels = *LevelManager::GetInstance();
    RequireModule<TutorialModule>().TutorialEvent += {this, &ReadyUI::OnTutorial};
    levels.LevelReplayEvent += {this, &ReadyUI::PlayShow};
    levels.LevelReviveEvent += {this, &ReadyUI::PlayShow};
    levels.LevelPlayQuitEvent += {this, &ReadyUI::Hide};
    // Its words wait with the paused level, and would stand half faded behind the pause; the count to the
    // level's going on takes their place.
    levels.LevelPauseEvent += {this, [this] { playParent->SetActive(false); }};
    // The countdown runs in real time while the level is paused, so the animators must not follow
    // the game's clock.
    for (const auto& animator : Owner()->GetComponentsInChildren<engine::Animator>(engine::Among::All))
        animator->clock = engine::AnimationClock::Unscaled;
    Hide();
}

void ReadyUI::Hide() {
    Owner()->SetActive(false);
    _isOpenResume = false;
}

void ReadyUI::OnTutorial(int step) {
    if (step < 0) return DoPlayShow();
    // Holds the level back for as long as the tutorial may take; DoPlayShow replaces this delay
    // with the real one.
    LevelManager::GetInstance()->SetLevelStartDelay(100'000'000, false);
    // Removed before it is added, so that a second tutorial event before the end leaves one
    // listener and not two.
    RequireModule<TutorialModule>().TutorialEndEvent -= {this, &ReadyUI::OnTutorialEnd};
    RequireModule<TutorialModule>().TutorialEndEvent += {this, &ReadyUI::OnTutorialEnd};
}

void ReadyUI::OnTutorialEnd() {
    RequireModule<TutorialModule>().TutorialEndEvent -= {this, &ReadyUI::OnTutorialEnd};
    DoPlayShow();
}

void ReadyUI::DoPlayShow() {
    // With the defaults this is 1 + 1 = 2 seconds, the time that ReadySequence takes for its two
    // pictures.
    LevelManager::GetInstance()->SetLevelStartDelay(readyToGoTime + goToStartTime, true);
    PlayShow();
}

void ReadyUI::PlayShow() {
    if (LevelManager::GetInstance()->CurrentTrick.As<LevelPlayUploadTrick>()) return;
    Show();
    playParent->SetActive(true);
    resumeParent->SetActive(false);
    // A sequence still running from an earlier call would go on switching pictures and hide the
    // object in the middle of the new show.
    StopAllTasks();
    StartTask(ReadySequence());
}

Task ReadyUI::ReadySequence() {
    // The count is the player's from the moment that the level shows, as the start's delay is, its words
    // with it.
    ShowOnly(playObjs, -1);
    co_await engine::Until([] { return !PromptRotation::IsShow(); });
    ShowOnly(playObjs, 0);
    co_await engine::Seconds(readyToGoTime);
    ShowOnly(playObjs, 1);
    co_await engine::Seconds(goToStartTime);
    Hide();
}

void ReadyUI::ResumeShow() {
    Show();
    playParent->SetActive(false);
    resumeParent->SetActive(true);
    _resumeIndex = 0;
    ShowResume();
    _isOpenResume = true;
    // The factor is the number of resume pictures; if resumeObj changes its length, this must
    // change with it, or the level goes on before or after the count ends.
    LevelManager::GetInstance()->ResumeLevel(resumeIntervalTime * 3, true);
}

void ReadyUI::ShowResume() {
    _lastTime = Time::UnscaledNow();
    ShowOnly(resumeObj, _resumeIndex);
}

void ReadyUI::OnFrame() {
    if (!_isOpenResume || Time::UnscaledNow() - _lastTime < resumeIntervalTime) return;
    // With three pictures the index goes 0, 1, 2; the next step makes it 3, which is past the
    // last, and Hide ends the countdown and clears the flag.
    ++_resumeIndex < std::ssize(resumeObj) ? ShowResume() : Hide();
}

} // namespace Script
