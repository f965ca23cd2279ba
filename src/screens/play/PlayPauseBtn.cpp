#include "screens/play/PlayPauseBtn.h"

#include "engine/ui/Button.h"
#include "levels/LevelManager.h"
#include "shell/game/HotKeyModule.h"
#include "shell/ui/UISound.h"

namespace Script {

void PlayPauseBtn::OnInited() {
    MainUI::OnInited();
    Owner()->GetComponent<engine::Button>()->onClick += {this, &PlayPauseBtn::Toggle};
    LevelManager::GetInstance()->LevelResumeEvent += {this, [this] { _isPause = false; }};
    LevelManager::GetInstance()->LevelPauseEvent += {this, [this] { _isPause = true; }};
}

bool PlayPauseBtn::OnKeyDown(const std::string& key) {
    if (HotKeyModule::IsSystemKeyByAction(HotKeyActionDefine::PauseGame, key)) Toggle();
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
