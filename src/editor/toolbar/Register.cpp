/*
 * Adds the toolbar's widgets to the engine's type registry in four calls, so a new widget class
 * needs a place in one of them. ToolButton is absent because its OnClick is pure virtual.
 */
#include "editor/toolbar/KeyLabel.h"
#include "editor/toolbar/LevelButtons.h"
#include "editor/toolbar/LevelModeBadge.h"
#include "editor/toolbar/ModeToggles.h"
#include "editor/toolbar/ObjectButtons.h"
#include "editor/toolbar/ViewWidgets.h"

void RegisterEditorToolbar(engine::TypeRegistry& types) {
    using namespace Script;
    types.Add<DeleteBtn, PasteBtn, MultipleSelectBtn, PropertyBtn, MoveStartPointToCenterBtn, KeyLabel>();
    types.Add<SaveLevelBtn, ReturnBtn, SettingBtn, HelpBtn, EditMusicBtn, SelectBackgroundBtn, RedoBtn,
              UnfoldBtn>();
    types.Add<EraserBtn, MusicBtn, MoveOperationBtn, EditorRunBtn>();
    types.Add<ScaleGridSlider, ScalePercent, MoveStageSlider, MobileMoveBtn, LevelModeBadge>();
}
