#pragma once

#include "levels/LevelMode.h"
#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
}

namespace Script {

/// Asks for the mode of a new level, and stays until the level has been named.
class SelectLevelModePanel : public CommonPanel {
public:
    Ref<engine::Button> closeArea, closeBtn, parkourBtn, rungActionBtn, flightShootBtn;

    static void Describe(engine::Type<SelectLevelModePanel>& type);

protected:
    void OnInited() override;
    void OnShow() override { Owner()->SetAsLastSibling(); }

private:
    void OnParkour() { Choose(LevelMode::Parkour); }
    void OnRung() { Choose(LevelMode::Free); }
    void OnShoot() { Choose(LevelMode::Shooter); }
    static void Choose(LevelMode mode);
};

} // namespace Script
