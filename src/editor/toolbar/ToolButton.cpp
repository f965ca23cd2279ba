/*
 * Brings a click and the optional hot key together in Press, which plays the sound, if any, before
 * the subclass's OnClick. An override of OnInited must call this one, or clicks are not heard.
 */
#include "editor/toolbar/ToolButton.h"

#include "engine/ui/Button.h"
#include "shell/game/HotKeyModule.h"
#include "shell/ui/UISound.h"

namespace Script {

void ToolButton::OnInited() {
    MainUI::OnInited();
    Owner()->GetComponent<engine::Button>()->onClick += {this, &ToolButton::Press};
}

bool ToolButton::OnKeyDown(const std::string& key) {
    if (_hotKey && HotKeyModule::IsEditorKeyByAction(*_hotKey, key)) Press();
    return true;
}

void ToolButton::Press() {
    if (_sound) PlayUISound(*_sound);
    OnClick();
}

} // namespace Script
