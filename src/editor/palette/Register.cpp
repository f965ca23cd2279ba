/*
 * Adds the list panels, the drag entry, the tips and the right-click menu to the engine's type
 * registry.
 */
#include "editor/palette/MobileSourceListPanel.h"
#include "editor/palette/PCSourceListPanel.h"
#include "editor/palette/RightClickSourceInfo.h"

void RegisterEditorPalette(engine::TypeRegistry& types) {
    using namespace Script;
    types.Add<PCSourceListPanel, MobileSourceListPanel, PCResourceDragItem>();
    types.Add<Tips, TipsInformation, TipsMusic, RightClickSourceInfo>();
}
