/*
 * Shows and hides a panel, whether called directly, by an event for its class or by the closing
 * key. Each change runs the overridable hooks first and then announces itself.
 */
#include "shell/ui/CommonPanel.h"

#include "core/events/UIEventDispatcher.h"
#include "shell/game/HotKeyModule.h"
#include "shell/game/events/PanelEvents.h"

namespace Script {

void CommonPanel::Describe(engine::Type<CommonPanel>& type) {
    type.Method("Show", &CommonPanel::Show).Method("Hide", &CommonPanel::Hide);
}

void CommonPanel::OnInited() {
    GameUIMono::OnInited();
    Owner()->SetActive(false);
    // Registered under the id of the actual class, so each kind of panel receives its own events.
    UIEventDispatcher::GetInstance()->AddListener(*GetType().id, {this, &CommonPanel::OnEvent});
    UIEventDispatcher::GetInstance()->AddPanel(this);
}

void CommonPanel::OnEvent(const UICoreEvent& event) {
    if (event.GetCurrentEventName() == UICoreEvent::OPEN)
        Show();
    else if (event.GetCurrentEventName() == UICoreEvent::CLOSE)
        Hide();
}

void CommonPanel::Show() {
    ShowFunction();
    OnShow();
    // Sent last, so listeners find the hooks already done.
    _eventCenter->DispatchEvent(PanelShowHideEvent(PanelShowHideEvent::ShowPanel, this));
}

void CommonPanel::Hide() {
    HideFunction();
    OnHide();
    _eventCenter->DispatchEvent(PanelShowHideEvent(PanelShowHideEvent::HidePanel, this));
}

bool CommonPanel::OnKeyDown(const std::string& key) {
    if (HotKeyModule::IsSystemKeyByAction(HotKeyActionDefine::ClosePanel, key)) OnKeyClose();
    // True for every key, not just the closing one.
    return true;
}

} // namespace Script
