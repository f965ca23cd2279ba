/*
 * Adds the editor's touch handles, the selection frame and the zoom label to the type registry
 * that the caller passes in.
 */
#include "editor/handles/EditTools.h"
#include "editor/handles/SelectionFrame.h"
#include "editor/handles/ShowScaleInfo.h"

using namespace Script;

void RegisterEditorHandles(engine::TypeRegistry& types) {
    types.Add<FingerDownHandler, EditRotationBar, EditMoveDirectionBar, EditTapBar, EditChooseButton>();
    types.Add<EditLongPress, EditMoveBarDrag, EditMoveBarHover, EditMoveBarUp>();
    types.Add<SelectionFrame, ShowScaleInfo>();
}
