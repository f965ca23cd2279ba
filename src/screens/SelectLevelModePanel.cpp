/*
 * Turns a click on one of three mode buttons into a request to create a level of that mode. The
 * buttons' handlers all end in Choose, which raises an event and leaves the next step to its
 * listeners.
 */
#include "screens/SelectLevelModePanel.h"

#include "core/events/UIEventDispatcher.h"
#include "engine/ui/Button.h"
#include "levels/screens/CreateLevelInfoPanel.h"
#include "shell/ui/UISound.h"

namespace Script {

void SelectLevelModePanel::Describe(engine::Type<SelectLevelModePanel>& type) {
    type.Base<CommonPanel>()
        .Field("closeArea", &SelectLevelModePanel::closeArea)
        .Field("closeBtn", &SelectLevelModePanel::closeBtn)
        .Field("parkourBtn", &SelectLevelModePanel::parkourBtn)
        .Field("rungActionBtn", &SelectLevelModePanel::rungActionBtn)
        .Field("flightShootBtn", &SelectLevelModePanel::flightShootBtn);
}

void SelectLevelModePanel::OnInited() {
    CommonPanel::OnInited();
    closeBtn->onClick += HideWithSound(*this, UIAudioEvent::CLOSEWINDOW);
    // Closes without the sound that closeBtn plays.
    closeArea->onClick += {this, &SelectLevelModePanel::Hide};
    parkourBtn->onClick += {this, &SelectLevelModePanel::OnParkour};
    rungActionBtn->onClick += {this, &SelectLevelModePanel::OnRung};
    flightShootBtn->onClick += {this, &SelectLevelModePanel::OnShoot};
}

// The new LevelInfo carries only the mode; its other fields keep their defaults. Nothing here
// hides the panel.
void SelectLevelModePanel::Choose(LevelMode mode) {
    const auto level = Make<LevelInfo>();
    level->Mode = mode;
    UIEventDispatcher::GetInstance()->Dispatch(
        CreateLevelInfoPanelEvent(CreateLevelInfoPanelEvent::CREATELEVEL, level));
}

} // namespace Script
