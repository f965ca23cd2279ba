/*
 * Registers the item chooser and its grid entry with the type registry.
 */
#include "content_editors/choice/ChooseItemPanel.h"

void RegisterContentEditorsChoice(engine::TypeRegistry& types) {
    types.Add<Script::ChooseItemPanel, Script::ChooseItemGrid>();
}
