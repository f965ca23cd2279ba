#include "editor/toolbar/KeyLabel.h"

#include "engine/ui/Text.h"
#include "shell/game/HotKeyModule.h"

namespace Script {

void KeyLabel::OnEnabled() {
    HotKeyModule::HotKeyChangedEvent() += {this, &KeyLabel::Refresh};
    Refresh();
}

void KeyLabel::OnDisabled() { HotKeyModule::HotKeyChangedEvent() -= {this, &KeyLabel::Refresh}; }

void KeyLabel::Refresh() {
    Owner()->GetComponent<engine::Text>()->SetText(
        HotKeyModule::KeyListToUpString(HotKeyModule::GetEditorHotKeyList(action)));
}

} // namespace Script
