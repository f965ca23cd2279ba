#pragma once

#include "screens/settings/SettingScreen.h"

namespace engine {
class Text;
}

namespace Script {

/// The settings of the phone form, with the choice of touch controls.
class MobileGameSettingPanel : public DeviceSettingScreen {
public:
    Ref<engine::Text> VersionText;
    Ref<engine::Button> CleanBtn;

    static void Describe(engine::Type<MobileGameSettingPanel>& type);

    void ResolutionChange(int index);

protected:
    void OnInited() override;
};

} // namespace Script
