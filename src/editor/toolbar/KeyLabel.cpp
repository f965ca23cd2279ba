#include "editor/toolbar/KeyLabel.h"

#include "engine/base/Platform.h"
#include "engine/ui/Text.h"
#include "shell/game/HotKeyModule.h"

namespace Script {

void KeyLabel::OnEnabled() {
    HotKeyModule::HotKeyChangedEvent() += {this, &KeyLabel::Refresh};
    Refresh();
}

void KeyLabel::OnDisabled() { HotKeyModule::HotKeyChangedEvent() -= {this, &KeyLabel::Refresh}; }

void KeyLabel::Refresh() {
    // The phone form reads no keyboard, so its tools have no keys to show.
    const bool phone = engine::Platform::Form() == engine::Form::Phone;
    Owner()->GetComponent<engine::Text>()->SetText(
        phone ? "" : HotKeyModule::KeyListToUpString(HotKeyModule::GetEditorHotKeyList(action)));
}

} // namespace Script
