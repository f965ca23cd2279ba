/*
 * Fills the display settings' controls and applies each change as soon as it is made. OnInited
 * builds the option lists once, and ShowValues brings the controls in line with GameSetting and
 * the window. Resolution and window mode go through AskToKeep, which can put the former state
 * back, while vertical sync and frame rate are applied without a question.
 */
#include "screens/settings/GameSettingPanel.h"

#include "engine/render/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "screens/settings/KeySettingPanel.h"
#include "shell/game/GameSetting.h"
#include "shell/ui/AlertSetting.h"
#include "shell/ui/EditorPanelController.h"

namespace Script {
namespace {

// The position of the windowed option, which has to match the order given to windowsModeDropdown
// in FillDisplayChoices.
constexpr int kWindowed = 1;

// Compares texts, so a configured resolution must be written just like "1280*720" to match a
// display mode.
bool IsSupported(const std::string& resolution) {
    return std::ranges::any_of(engine::Display::Modes(), [&](const engine::DisplayMode& mode) {
        return resolution == fmt::format("{}*{}", mode.size.x, mode.size.y);
    });
}

} // namespace

void GameSettingPanel::Describe(engine::Type<GameSettingPanel>& type) {
    type.Base<DeviceSettingScreen>()
        .Field("resolutionDropdown", &GameSettingPanel::resolutionDropdown)
        .Field("windowsModeDropdown", &GameSettingPanel::windowsModeDropdown)
        .Field("synToggle", &GameSettingPanel::synToggle)
        .Field("frameDropdown", &GameSettingPanel::frameDropdown)
        .Field("CleanAndRepair", &GameSettingPanel::CleanAndRepair);
}

// Keeps the order of _resolutions, so an option's position is also an index into that list.
List<std::string> GameSettingPanel::GetDeviceSupportResolution() const {
    List<std::string> texts;
    for (const int index : _resolutions) texts.push_back(GameSetting::GetResolutionList()[index]);
    return texts;
}

void GameSettingPanel::OnInited() {
    DeviceSettingScreen::OnInited();
    FillDisplayChoices();
    resolutionDropdown->onValueChanged += {this, &GameSettingPanel::OnResolutionChange};
    windowsModeDropdown->onValueChanged += {this, &GameSettingPanel::OnWindowModeChange};
    synToggle->onValueChanged += {this, &GameSettingPanel::OnVSyncChange};
    frameDropdown->onValueChanged += &GameSetting::SetFrameRateIndex;
    controlBtn->onClick += {this, [this] { _panelController->ShowPanel<KeySettingPanel>(); }};
    CleanAndRepair->onClick += {this, &GameSettingPanel::ShowCleaning};
}

void GameSettingPanel::FillDisplayChoices() {
    // Appends without clearing, so a second call would list every resolution twice.
    for (int index = 0; index < GameSetting::GetResolutionList().Count(); ++index)
        if (IsSupported(GameSetting::GetResolutionList()[index])) _resolutions.push_back(index);
    resolutionDropdown->SetOptions(GetDeviceSupportResolution());
    windowsModeDropdown->SetOptions({"setting_window_value_0", "setting_window_value_1"});
    frameDropdown->ClearOptions();
    // A negative rate stands for no limit. Options keep the order of the configured list, as the
    // dropdown passes its position straight to SetFrameRateIndex.
    for (const int rate : GameSetting::GetFrameRateList())
        frameDropdown->AddOption(rate < 0 ? "setting_frame_value_no_limit" : std::to_string(rate));
}

// Values are set silently, because the change handlers would otherwise apply them again and ask
// for confirmation. The frame rate can be chosen only while vertical sync is off.
void GameSettingPanel::ShowValues() {
    DeviceSettingScreen::ShowValues();
    ShowResolution();
    windowsModeDropdown->SetValueSilently(GameSetting::IsWindowMode() ? kWindowed : 0);
    synToggle->SetIsOnSilently(GameSetting::IsVSync());
    frameDropdown->SetValueSilently(GameSetting::FrameRateIndex());
    frameDropdown->SetInteractable(!GameSetting::IsVSync());
}

void GameSettingPanel::ShowResolution() {
    // The window's own size, which the command line may have given, is shown as it is.
    const engine::Vec2i size = engine::Display::Size();
    List<std::string> texts = GetDeviceSupportResolution();
    const std::string current = fmt::format("{}*{}", size.x, size.y);
    // A size outside the list becomes an extra last option. With 1280*720 and 1920*1080 supported
    // and a window of 1000*600, it stands at position 2, which has no entry in _resolutions.
    if (!texts.Contains(current)) texts.push_back(current);
    resolutionDropdown->SetOptions(texts);
    resolutionDropdown->SetValueSilently(texts.IndexOf(current));
}

void GameSettingPanel::OnResolutionChange(int position) {
    // The last option may be the size that the window already has.
    if (!_resolutions.HasIndex(position)) return;
    // Must come before SetResolutionIndex: the former choice and window size are captured here,
    // and afterwards they would already be the new ones.
    AskToKeep("setting_resolution_ask",
              [chosen = GameSetting::ChosenResolution(), size = engine::Display::Size()] {
                  GameSetting::RestoreResolution(chosen, size);
              });
    GameSetting::SetResolutionIndex(_resolutions[position]);
}

void GameSettingPanel::OnWindowModeChange(int position) {
    // Captures the former mode, so this too has to come before the switch.
    AskToKeep("setting_window_mode_ask",
              [confirmed = GameSetting::IsWindowMode()] { GameSetting::SetWindowMode(confirmed); });
    GameSetting::SetWindowMode(position == kWindowed);
}

void GameSettingPanel::OnVSyncChange(bool on) {
    GameSetting::SetVsync(on);
    frameDropdown->SetInteractable(!on);
}

// The change takes effect while the question is open, so keeping it needs no action, and the same
// undo serves both other outcomes. ShowValues then moves the controls back to the restored values.
void GameSettingPanel::AskToKeep(const std::string& question, Action<> revert) {
    const Action<> undo{this, [this, revert] {
                            revert();
                            ShowValues();
                        }};
    AlertSetting::GetInstance()->ShowWithKey(question, {}, undo, undo, kCountdown);
}

} // namespace Script
