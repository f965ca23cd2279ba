#pragma once

#include "shell/ui/MainUI.h"

namespace Script {

/// "Ready, go" before a level starts, and the countdown before a paused one goes on.
class ReadyUI : public MainUI {
public:
    /// Seconds: the first two of game time, the last of real time.
    float readyToGoTime = 1, goToStartTime = 1, resumeIntervalTime = 1;
    Ref<SceneObject> playParent, resumeParent;
    /// The ready picture and the go picture.
    std::array<Ref<SceneObject>, 2> playObjs;
    std::array<Ref<SceneObject>, 3> resumeObj;

    static void Describe(engine::Type<ReadyUI>& type);

    void Show() { Owner()->SetActive(true); }
    /// Also ends whichever show is running.
    void Hide();
    /// Restarts a ready show that is running.
    void PlayShow();
    /// Counts down, and has the level resume at the end.
    void ResumeShow();

protected:
    void OnInited() override;
    void OnEditState() override { Hide(); }
    void OnEditPlayState() override {}
    void OnPlayState() override {}
    void OnFrame() override;

private:
    /// A step below 0 means that no tutorial is due.
    void OnTutorial(int step);
    void OnTutorialEnd();
    void DoPlayShow();
    Task ReadySequence();
    void ShowResume();

    int _resumeIndex = 0;
    float _lastTime = 0;
    bool _isOpenResume = false;
};

} // namespace Script
