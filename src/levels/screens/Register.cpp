/*
 * Adds the four types of the level screens to the type registry it is given, in one call.
 */
#include "levels/screens/CreateLevelInfoPanel.h"
#include "levels/screens/LevelFileList.h"
#include "levels/screens/LevelFileListItem.h"
#include "levels/screens/LevelUploadPrompt.h"

void RegisterLevelsScreens(engine::TypeRegistry& types) {
    types.Add<Script::CreateLevelInfoPanel, Script::LevelFileList, Script::LevelFileListItem,
              Script::LevelUploadPrompt>();
}
