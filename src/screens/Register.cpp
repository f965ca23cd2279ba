/*
 * Registers the screen components with the engine's type registry; a new screen joins the list in
 * RegisterScreens.
 */
#include "screens/ContactPanel.h"
#include "screens/DeleteLevelInfoPanel.h"
#include "screens/LevelLibPanel.h"
#include "screens/SelectLevelModePanel.h"
#include "screens/StartGamePanel.h"

using namespace Script;

void RegisterScreens(engine::TypeRegistry& types) {
    types.Add<ContactPanel, DeleteLevelInfoPanel, LevelLibPanel, SelectLevelModePanel, StartGamePanel>();
}
