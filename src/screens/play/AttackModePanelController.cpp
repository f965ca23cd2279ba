/*
 * Lets the player switch between the two touch schemes, MobileFullScreen and Right, and shows
 * which one is in force. Opening the panel copies the current mode from PlayerControlModule into
 * the toggles and the pictures. A toggle that is switched on sends its mode back to the module,
 * and the ControllerBtn of the running game is then told to redraw its layout.
 */
#include "screens/play/AttackModePanelController.h"

#include "core/events/UIEventDispatcher.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "screens/play/ControllerBtn.h"
#include "shell/game/PlayerControlModule.h"
#include "shell/ui/PromptText.h"
#include "shell/ui/UISound.h"

namespace Script {
namespace {

// The number is padded to two digits, so option 1 ends in "01" and option 2 in "02".
std::string GetOptionText(int number) {
    return fmt::format("{} {:02}", engine::Localization::Translate("mobile_control_mode"), number);
}

} // namespace

void AttackModePanelController::Describe(engine::Type<AttackModePanelController>& type) {
    type.Base<CommonPanel>()
        .Field("layout1", &AttackModePanelController::layout1)
        .Field("layout2", &AttackModePanelController::layout2)
        .Field("closeBtn", &AttackModePanelController::closeBtn)
        .Field("model0", &AttackModePanelController::model0)
        .Field("model1", &AttackModePanelController::model1)
        .Field("model0Text", &AttackModePanelController::model0Text)
        .Field("model1Text", &AttackModePanelController::model1Text);
}

void AttackModePanelController::OnInited() {
    CommonPanel::OnInited();
    closeBtn->onClick += HideWithSound(*this, UIAudioEvent::CLOSEWINDOW);
    model0->onValueChanged += {this, &AttackModePanelController::OnModel0};
    model1->onValueChanged += {this, &AttackModePanelController::OnModel1};
}

void AttackModePanelController::OnShow() {
    model0Text->SetText(GetOptionText(1));
    model1Text->SetText(GetOptionText(2));
    const ControlMode mode = RequireModule<PlayerControlModule>().GetCurrentMode();
    SetLayout(mode);
    // For a mode that is neither of the two, both pictures are hidden by now and the toggles stay
    // as they were.
    if (mode != ControlMode::MobileFullScreen && mode != ControlMode::Right) return;
    // Set silently, because an audible change would run OnModel0 or OnModel1 and report a new
    // setting just for opening the panel.
    model0->SetIsOnSilently(mode == ControlMode::MobileFullScreen);
    model1->SetIsOnSilently(mode == ControlMode::Right);
}

void AttackModePanelController::OnHide() { PromptText::Close(); }

void AttackModePanelController::OnModel0(bool on) {
    // The toggle that goes off is ignored; the one that goes on carries the choice.
    if (on) OnChangeMode(ControlMode::MobileFullScreen);
}

void AttackModePanelController::OnModel1(bool on) {
    if (on) OnChangeMode(ControlMode::Right);
}

void AttackModePanelController::OnChangeMode(ControlMode mode) {
    PromptText::ShowWithKey("setting_key_success", PromptText::kBelowDialog);
    // The module must hold the new mode before SetLayout runs, since ControllerBtn::Refresh reads
    // the mode from the module and not from an argument.
    RequireModule<PlayerControlModule>().SetControlMode(mode);
    SetLayout(mode);
}

void AttackModePanelController::SetLayout(ControlMode mode) {
    layout1->SetActive(mode == ControlMode::MobileFullScreen);
    layout2->SetActive(mode == ControlMode::Right);
    UIEventDispatcher::GetInstance()->GetMainUI<ControllerBtn>()->Refresh();
}

} // namespace Script
