/*
 * Adds the play screen's component types to the registry.
 */
#include "screens/play/AttackModePanelController.h"
#include "screens/play/ControllerBtn.h"
#include "screens/play/FullScreenController.h"
#include "screens/play/PlayPauseBtn.h"
#include "screens/play/PlayPauseOptionPanel.h"
#include "screens/play/RewardCount.h"

void RegisterScreensPlay(engine::TypeRegistry& types) {
    using namespace Script;
    // A new component of this folder has to be added to this list as well as included above.
    types.Add<AttackModePanelController, ControllerBtn, FullScreenController, PlayPauseBtn,
              PlayPauseOptionPanel, RewardCount>();
}
