/*
 * Each button here turns a press into one change to the level's objects: through EditAction,
 * through an event on the event centre, or by moving the start point directly. ToolButton supplies
 * the press, so the OnInited overrides call it before they subscribe to their own events. Those
 * events decide when the delete and property buttons are visible and when the frame button is lit.
 */
#include "editor/toolbar/ObjectButtons.h"

#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "core/stage/Stage.h"
#include "editor/state/EditAction.h"
#include "editor/state/GameStateEdit.h"
#include "objects/model/EditStartPoint.h"
#include "objects/model/ObjectManager.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/EditSourceListData.h"
#include "shell/config/tables/StageConfigData.h"
#include "shell/game/events/EditorEvents.h"
#include "shell/game/events/ToolBarEvents.h"
#include "shell/ui/UIModule.h"

namespace Script {

void DeleteBtn::OnInited() {
    ToolButton::OnInited();
    GameStateEdit::AddEditEvent(BlockSelectEvent::BLOCK_SELECT, {this, &DeleteBtn::OnBlockSelect});
}

void DeleteBtn::OnBlockSelect(const CoreEvent& event) {
    SetVisible(event.Cast<BlockSelectEvent>().IsSelected);
}
void DeleteBtn::OnClick() { EditAction::DeleteBlock(); }

void PasteBtn::OnClick() { _eventCenter->DispatchEvent(CopyPasteEvent(CopyPasteEvent::CopyPaste)); }

void MultipleSelectBtn::OnInited() {
    ToolButton::OnInited();
    GameStateEdit::AddEditEvent(OperationStateEvent::EnterState, {this, &MultipleSelectBtn::OnEnterState});
}

void MultipleSelectBtn::OnEnterState(const CoreEvent& event) {
    // The "On" child is optional: without it the button works but shows no lit state.
    if (const Ref<SceneObject> lit = Owner()->Find("On"))
        lit->SetActive(event.Cast<OperationStateEvent>().State == OperationStateDefine::MultipleChoice);
}

void MultipleSelectBtn::OnClick() {
    _eventCenter->DispatchEvent(MultipleSelectEvent(MultipleSelectEvent::EnterMultipleSelect));
}

void PropertyBtn::OnInited() {
    ToolButton::OnInited();
    _eventCenter->AddEventListener(EditObjectPanelEvent::PanelObjectSelected,
                                   {this, &PropertyBtn::OnObjectChosen});
}

// An event without an object clears the link, which hides the button.
void PropertyBtn::OnObjectChosen(const CoreEvent& event) {
    _currentEdit = event.Cast<EditObjectPanelEvent>().PanelObject;
    SetVisible(static_cast<bool>(_currentEdit));
}

void PropertyBtn::OnClick() {
    // ToolButton's hot key does not look at visibility, so a press with nothing chosen has to end
    // here.
    if (_currentEdit) EditAction::OpenProperties(Ptr<EditObject>(_currentEdit.As<EditObject>().Get()));
}

void MoveStartPointToCenterBtn::OnClick() {
    const Vec2 cell = _gameApplication->AppStage()->GetRefGridPointByWorldPosition(
        _gameApplication->AppCamera()->GetViewBounds().Center());
    const int groundRow =
        DataConfigManager::GetInstance()->GetConfigData<StageConfigData>("stage_data")->GroundLineRow;
    // The larger value is taken for each axis separately: with the ground line at row 2, a view
    // centred on cell (-3, 1) puts the start point at (0, 2).
    ObjectManager::GetInstance()->GetEditStartPoint()->MoveTo(glm::max(cell, Vec2(0, groundRow)));
}

} // namespace Script
