#include "screens/play/PlayPauseBtn.h"

#include "engine/base/Time.h"
#include "engine/ui/Button.h"
#include "levels/LevelManager.h"
#include "shell/game/HotKeyModule.h"
#include "shell/ui/UISound.h"

namespace Script {

void PlayPauseBtn::OnInited() {
    MainUI::OnInited();
    Owner()->GetComponent<engine::Button>()->onClick += {this, &PlayPauseBtn::Toggle};
    LevelManager& levels = *LevelManager::GetInstance();
    levels.LevelResumeEvent += {this, [this] { _isPause = false; }};
    const auto paused = [this] {
        _isPause = true;
        _pausedFrame = engine::Time::FrameCount();
    };
    levels.LevelPauseEvent += {this, paused};
    levels.LevelPassEvent += {this, [this](const LevelPassInfo&) { _isPassed = true; }};
    levels.LevelPlayEvent += {this, [this] { _isPassed = false; }};
    levels.LevelReplayEvent += {this, [this] { _isPassed = false; }};
}

bool PlayPauseBtn::OnKeyDown(const std::string& key) {
    // The key asks for what the player saw: a level that has paused in this frame by itself (at the fifth
    // death) is already where the key would take it. One that has gone on in this frame, at the end of the
    // count, is paused again, as it would be a frame later.
    if (HotKeyModule::IsSystemKeyByAction(HotKeyActionDefine::PauseGame, key) &&
        _pausedFrame != engine::Time::FrameCount())
        Toggle();
    return false;
}

void PlayPauseBtn::Reset(bool visible) {
    _isPause = _isPassed = false;
    SetVisible(visible);
}

void PlayPauseBtn::Toggle() {
    // A level that is over waits for its result, and is never paused.
    if (_isPassed && !_isPause) return;
    PlayUISound(UIAudioEvent::PAUSE);
    _isPause ? LevelManager::GetInstance()->ResumeLevel(true) : LevelManager::GetInstance()->PauseLevel(true);
}

} // namespace Script
