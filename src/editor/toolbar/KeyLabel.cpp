#include "editor/toolbar/KeyLabel.h"

#include "engine/base/Platform.h"
#include "engine/ui/Text.h"
#include "shell/game/HotKeyModule.h"

#include <algorithm>

namespace Script {

void KeyLabel::OnEnabled() {
    HotKeyModule::HotKeyChangedEvent() += {this, &KeyLabel::Refresh};
    Refresh();
}

void KeyLabel::OnDisabled() { HotKeyModule::HotKeyChangedEvent() -= {this, &KeyLabel::Refresh}; }

void KeyLabel::Refresh() {
    // The phone form reads no keyboard, so its tools have no keys to show; nor does a tool name a key that
    // the keys dialog does not let the player change.
    const bool shown = engine::Platform::Form() != engine::Form::Phone &&
                       std::ranges::count(HotKeyModule::kChosenEditorKeys, action) > 0;
    Owner()->GetComponent<engine::Text>()->SetText(
        shown ? HotKeyModule::KeyListToUpString(HotKeyModule::GetEditorHotKeyList(action)) : "");
}

} // namespace Script
