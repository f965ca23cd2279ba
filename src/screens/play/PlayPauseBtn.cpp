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
    const auto follow = [this](bool isPause) {
        _isPause = isPause;
        _changedFrame = engine::Time::FrameCount();
    };
    LevelManager::GetInstance()->LevelResumeEvent += {this, [follow] { follow(false); }};
    LevelManager::GetInstance()->LevelPauseEvent += {this, [follow] { follow(true); }};
}

bool PlayPauseBtn::OnKeyDown(const std::string& key) {
    // The key asks for what the player saw: a level that has paused or gone on in this frame, by itself, is
    // already where the key would take it.
    if (HotKeyModule::IsSystemKeyByAction(HotKeyActionDefine::PauseGame, key) &&
        _changedFrame != engine::Time::FrameCount())
        Toggle();
    return false;
}

void PlayPauseBtn::Reset(bool visible) {
    _isPause = false;
    SetVisible(visible);
}

void PlayPauseBtn::Toggle() {
    PlayUISound(UIAudioEvent::PAUSE);
    _isPause ? LevelManager::GetInstance()->ResumeLevel(true) : LevelManager::GetInstance()->PauseLevel(true);
}

} // namespace Script
