/*
 * Makes the import view, the settings panel and the custom entry known to the type registry in one
 * call.
 */
#include "content_editors/backgrounds/BackgroundImportView.h"
#include "content_editors/backgrounds/BackgroundSettingPanel.h"
#include "content_editors/backgrounds/CustomBackgroundItem.h"

void RegisterContentEditorsBackgrounds(engine::TypeRegistry& types) {
    types.Add<Script::BackgroundImportView, Script::BackgroundSettingPanel, Script::CustomBackgroundItem>();
}
