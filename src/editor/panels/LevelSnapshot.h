#pragma once

#include "core/Prelude.h"

namespace Script {

/// What the game camera sees now, as a JPEG of that size.
Bytes ShotImage(engine::Vec2i size, int quality = 75);

/// Whether the level being edited has its thumbnails.
bool HasLevelThumbnails();
/// Writes both thumbnails of the level being edited, without the editor's marks, and returns the larger.
Bytes SaveLevelThumbnails();

/// Keeps the start point, the gizmos and the handle icons out of the picture for as long as it lives.
class EditorMarksHidden {
public:
    EditorMarksHidden() { Show(false); }
    EditorMarksHidden(const EditorMarksHidden&) = delete;
    ~EditorMarksHidden() { Show(true); }

private:
    static void Show(bool shown);
};

} // namespace Script
