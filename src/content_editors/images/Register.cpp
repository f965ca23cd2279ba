/*
 * Registers the image import's components with the engine's type registry.
 */
#include "content_editors/images/CustomModuleItem.h"
#include "content_editors/images/CustomModulePanel.h"
#include "content_editors/images/ImageDrag.h"

void RegisterContentEditorsImages(engine::TypeRegistry& types) {
    types.Add<Script::CustomModuleItem, Script::CustomModulePanel, Script::ImageDrag>();
}
