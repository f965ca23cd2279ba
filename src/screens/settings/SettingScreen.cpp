/*
 * Carries the shared behaviour of the settings screens in three layers: closing and help, then the
 * volumes, then the device's dropdowns and reset. Each layer's OnInited calls the one below before
 * it adds its own handlers. OnShow leads to the virtual ShowValues, which fills the controls of
 * all layers from GameSetting. Changes go the other way, from a control's event straight into
 * GameSetting, so there is no step that confirms them.
 */
#include "screens/settings/SettingScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "screens/StartGamePanel.h"
#include "screens/settings/CleanAndRepair.h"
#include "shell/game/GameSetting.h"
#include "shell/ui/AlertSetting.h"
#include "shell/ui/EditorPanelController.h"
#include "shell/ui/UISound.h"
#include "shell/ui/UText.h"

namespace Script {
namespace {

constexpr float kVolumeStep = 0.1f;

// Makes a button move the slider by a signed step, so one function serves both minus and plus: at
// 0.5, a step of -0.1 asks for 0.4. The slider reference and the step are copied into the handler,
// which outlives this call.
void BindStep(engine::Button& button, Ref<engine::Slider> slider, float step) {
    button.onClick += [=] {
        // Uses SetValue and not the silent form, because the slider's own handler is what passes
        // the new volume to GameSetting.
        slider->SetValue(slider->Value() + step);
        PlayUISound(UIAudioEvent::CLICK);
    };
}

} // namespace

void SettingScreen::Describe(engine::Type<SettingScreen>& type) {
    type.Base<CommonPanel>()
        .Field("closeBtn", &SettingScreen::closeBtn)
        .Field("infoText", &SettingScreen::infoText);
}

void SettingScreen::OnInited() {
    CommonPanel::OnInited();
    closeBtn->onClick += {this, &SettingScreen::OnClose};
}

void SettingScreen::OnShow() {
    // Clears help left from the last time, as the panel can be hidden while the pointer is still
    // on an item and no exit has come.
    CloseInfo();
    ShowValues();
}

void SettingScreen::OnClose() {
    PlayUISound(UIAudioEvent::CLOSEWINDOW);
    Hide();
}

void SettingScreen::SetInfo(const std::string& text) {
    infoText->Owner()->SetActive(true);
    infoText->SetText(text);
}

void SettingScreen::SetInfoKey(const std::string& term) {
    infoText->Owner()->SetActive(true);
    infoText->SetTerm(term);
}

void SettingScreen::CloseInfo() {
    // A screen may have no help line. OnShow calls this for every such screen, so the reference is
    // tested here.
    if (infoText) infoText->Owner()->SetActive(false);
}

void VolumeScreen::Describe(engine::Type<VolumeScreen>& type) {
    type.Base<SettingScreen>()
        .Field("musicSlider", &VolumeScreen::musicSlider)
        .Field("soundSlider", &VolumeScreen::soundSlider)
        .Field("musicMinus", &VolumeScreen::musicMinus)
        .Field("musicAdd", &VolumeScreen::musicAdd)
        .Field("soundMinus", &VolumeScreen::soundMinus)
        .Field("soundAdd", &VolumeScreen::soundAdd);
}

void VolumeScreen::OnInited() {
    SettingScreen::OnInited();
    musicSlider->onValueChanged += &GameSetting::SetSoundVolume;
    soundSlider->onValueChanged += &GameSetting::SetSoundEffect;
    BindStep(*musicMinus, musicSlider, -kVolumeStep);
    BindStep(*musicAdd, musicSlider, kVolumeStep);
    BindStep(*soundMinus, soundSlider, -kVolumeStep);
    BindStep(*soundAdd, soundSlider, kVolumeStep);
}

void VolumeScreen::ShowValues() {
    // Silent, so that showing the stored volumes does not write them back through the handlers.
    musicSlider->SetValueSilently(GameSetting::SoundVolume());
    soundSlider->SetValueSilently(GameSetting::SoundEffectVolume());
}

void DeviceSettingScreen::Describe(engine::Type<DeviceSettingScreen>& type) {
    type.Base<VolumeScreen>()
        .Field("qualityDropdown", &DeviceSettingScreen::qualityDropdown)
        .Field("languageDropdown", &DeviceSettingScreen::languageDropdown)
        .Field("controlBtn", &DeviceSettingScreen::controlBtn)
        .Field("defaultBtn", &DeviceSettingScreen::defaultBtn);
}

void DeviceSettingScreen::OnInited() {
    VolumeScreen::OnInited();
    // The options are built here and not taken from the scene. Their terms count from 1, so three
    // quality names would give setting_quality_value_1 to setting_quality_value_3.
    qualityDropdown->ClearOptions();
    for (std::size_t level = 1; level <= GameSetting::kQualityNames.size(); ++level)
        qualityDropdown->AddOption(fmt::format("setting_quality_value_{}", level));
    languageDropdown->SetOptions(GameSetting::GetAllLanguageName());

    // The handlers are attached after the lists are filled, so that filling cannot change the
    // quality or the language.
    qualityDropdown->onValueChanged += &GameSetting::SetVisualQuality;
    languageDropdown->onValueChanged += [](int index) { GameSetting::SetLanguage(index); };
    defaultBtn->onClick += {this, &DeviceSettingScreen::OnDefault};
}

void DeviceSettingScreen::OnShow() {
    VolumeScreen::OnShow();
    // The start menu gives way while this screen is shown. OnHide brings it back, so the two must
    // stay a pair.
    _panelController->GetPanel<StartGamePanel>()->Hide();
}

void DeviceSettingScreen::OnHide() { _panelController->GetPanel<StartGamePanel>()->Show(); }

void DeviceSettingScreen::ShowValues() {
    VolumeScreen::ShowValues();
    qualityDropdown->SetValueSilently(GameSetting::VisualQuality());
    languageDropdown->SetValueSilently(GameSetting::LanguageIndex());
}

void DeviceSettingScreen::ShowCleaning() { _panelController->ShowPanel<CleanAndRepair>(); }

void DeviceSettingScreen::OnDefault() {
    // Resetting changes the stored values only, so the controls are filled again afterwards.
    // ShowValues is virtual and covers what a derived screen adds to it.
    const auto reset = [this] {
        GameSetting::ResetToDefault();
        ShowValues();
    };
    AlertSetting::GetInstance()->ShowWithKey("setting_confirm_info", {this, reset}, {}, {}, kCountdown);
}

} // namespace Script
