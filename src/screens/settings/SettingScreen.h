#pragma once

#include "screens/settings/SettingItem.h"
#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class Dropdown;
class Slider;
} // namespace engine

namespace Script {

class UText;

/// What every settings screen has: a way out, and perhaps a line of help.
class SettingScreen : public CommonPanel, public SettingInfoInterface {
public:
    Ref<engine::Button> closeBtn;
    Ref<UText> infoText;

    static void Describe(engine::Type<SettingScreen>& type);

    void SetInfo(const std::string& text) override;
    void CloseInfo() override;
    void SetInfoKey(const std::string& term) override;

protected:
    void OnInited() override;
    void OnShow() override;
    virtual void OnClose();
    /// Sets the controls to what is stored, without running their handlers.
    virtual void ShowValues() = 0;
};

/// One with the two volumes, each a slider between two buttons.
class VolumeScreen : public SettingScreen {
public:
    Ref<engine::Slider> musicSlider, soundSlider;
    Ref<engine::Button> musicMinus, musicAdd, soundMinus, soundAdd;

    static void Describe(engine::Type<VolumeScreen>& type);

protected:
    void OnInited() override;
    void ShowValues() override;
};

/// The settings of the device, in the place of the start menu. Every change takes effect at once.
class DeviceSettingScreen : public VolumeScreen {
public:
    Ref<engine::Dropdown> qualityDropdown, languageDropdown;
    Ref<engine::Button> controlBtn, defaultBtn;

    static void Describe(engine::Type<DeviceSettingScreen>& type);

protected:
    /// How long a question about a setting waits for its answer.
    static constexpr int kCountdown = 15;

    void OnInited() override;
    void OnShow() override;
    void OnHide() override;
    void ShowValues() override;
    void ShowCleaning();

private:
    void OnDefault();
};

} // namespace Script
