#pragma once

#include "core/Prelude.h"

namespace Script {

class EditorRenderer;

/// What the game camera sees now, as a JPEG of that size.
Bytes ShotImage(engine::Vec2i size, int quality = 75);

/// Whether the level being edited has its thumbnails.
bool HasLevelThumbnails();
/// Writes both thumbnails of the level being edited, without the editor's marks, and returns the larger.
Bytes SaveLevelThumbnails();

/// Keeps the start point, the gizmos, the handle icons, the selection frames and the camera's effects (a
/// tap's ring) out of the picture for as long as it lives.
class EditorMarksHidden {
public:
    EditorMarksHidden();
    EditorMarksHidden(const EditorMarksHidden&) = delete;
    ~EditorMarksHidden();

private:
    static void Show(bool shown);

    List<Ref<EditorRenderer>> _frames;
};

} // namespace Script
