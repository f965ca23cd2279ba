#pragma once

#include "shell/game/GameModuleBase.h"

namespace Script {

struct UsedOneTimeData;

/// Decides which lesson is due before a Runner level starts. An account is given each lesson once.
class TutorialModule : public GameModuleBase {
public:
    static constexpr int kNoLesson = -1, kJumpLesson = 0, kAttackLesson = 1;

    /// Raised for every level that has been loaded for play, and again when a second lesson follows.
    Event<int> TutorialEvent;
    /// The last lesson that was due has been dismissed.
    Event<> TutorialEndEvent;

    bool NeedTutorialJump() const;
    bool NeedTutorialAttack() const;
    bool NeedTutorial() const { return NeedTutorialJump() || NeedTutorialAttack(); }
    bool GetAllTutorialComplete() const;
    /// Marks the lesson as given, and announces what follows.
    void TutorialThis(int step);

protected:
    void OnInited() override;

private:
    void OnLogin();
    void OnLevelPlayInited();

    Ptr<UsedOneTimeData> _tutorialData;
    /// A level with a weapon in it has been met in this run of the game.
    bool _needShowAttack = false;
};

} // namespace Script
