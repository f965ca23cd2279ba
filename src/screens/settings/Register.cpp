/*
 * Adds the settings components to the type registry; the shared base screens are not added
 * themselves, but are named by the Describe of the types built on them.
 */
#include "screens/settings/CleanAndRepair.h"
#include "screens/settings/GameSettingPanel.h"
#include "screens/settings/HotKeySettingItem.h"
#include "screens/settings/KeySettingPanel.h"
#include "screens/settings/MobileGameSettingPanel.h"
#include "screens/settings/OptionPanel.h"

using namespace Script;

void RegisterScreensSettings(engine::TypeRegistry& types) {
    types.Add<SettingItem, MobileGameSettingPanel, GameSettingPanel, OptionPanel>();
    types.Add<HotKeySettingItem, KeySettingPanel, CleanAndRepair>();
}
