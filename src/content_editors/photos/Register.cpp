/*
 * Makes the two photo panels and the drag controller known to the engine's type registry.
 */
#include "content_editors/photos/AlbumPanel.h"
#include "content_editors/photos/PhotoDragController.h"
#include "content_editors/photos/PhotographPanel.h"

void RegisterContentEditorsPhotos(engine::TypeRegistry& types) {
    types.Add<Script::AlbumPanel, Script::PhotoDragController, Script::PhotographPanel>();
}
