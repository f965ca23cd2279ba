/*
 * Adds the help overlay, the manual, the quit prompt and the settings panel to the given type
 * registry.
 */
#include "editor/panels/EditHelpPanel.h"
#include "editor/panels/EditorManualPanel.h"
#include "editor/panels/QuitEditPanel.h"
#include "editor/panels/SettingPanel.h"

void RegisterEditorPanels(engine::TypeRegistry& types) {
    types
        .Add<Script::EditHelpPanel, Script::EditorManualPanel, Script::QuitEditPanel, Script::SettingPanel>();
}
