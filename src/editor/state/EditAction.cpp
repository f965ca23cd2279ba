/*
 * Carries out the editor's changes to a level and keeps what goes with them: the selection, the
 * clipboard, the mark of unsaved changes and a flag about the level's right edge, in one
 * EditorState for the run. Removing or moving an object first notes whether it leaves that edge,
 * then makes the change, then settles the column count. The flag spares a full count where a
 * removal cannot have shortened the level.
 */
#include "editor/state/EditAction.h"

#include "core/application/GameApplication.h"
#include "core/objects/ObjectHolder.h"
#include "core/stage/Stage.h"
#include "levels/LevelManager.h"
#include "objects/model/EditObject.h"
#include "objects/model/ObjectInterfaces.h"
#include "objects/model/ObjectManager.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/EditSourceListData.h"
#include "shell/ui/PromptText.h"
#include "shell/ui/UIModule.h"

namespace Script {
namespace {

struct EditorState {
    bool isLevelModified = false;
    /// The level's last column is known to hold an object, so only removing one there can shorten the level.
    bool isRightEdgeExact = false;
    List<Ptr<EditObject>> selectObjects;
    List<Ptr<EditObject>> clipboardObjects;
};

EditorState& State() { return engine::RunState<EditorState>(); }

int LastColumn() { return LevelManager::GetInstance()->GetCurrentLevelStageData()->MaxRightColumn; }

// To be called while the object still holds its old cells. With a last column of 40, leaving cell
// 39 clears the flag, since 39 + 1 reaches 40; leaving cell 38 does not.
void NoteDeparture(const CoreObject& object) {
    for (const Vec2& cell : object.GetLocation())
        if (object.IsLocated() && cell.x + 1 >= LastColumn()) State().isRightEdgeExact = false;
}

} // namespace

void EditAction::Init() {
    // The next level has its own edge, so the flag is reset with the mark. The selection and the
    // clipboard are emptied by GameStateEdit::OnEditQuit.
    LevelManager::GetInstance()->LevelEditQuitEvent +=
        [] { State().isLevelModified = State().isRightEdgeExact = false; };
}

bool EditAction::IsLevelModified() { return State().isLevelModified; }

void EditAction::SetIsLevelModified(bool modified) { State().isLevelModified = modified; }

Ptr<EditObject> EditAction::CreateObject(int srcId, Vec3 position) {
    return ObjectManager::GetInstance()->CreateObject(srcId, position);
}

Ptr<EditObject> EditAction::CreateObject(int srcId, Ptr<EditObjectData> data) {
    return ObjectManager::GetInstance()->CreateObject(srcId, data);
}

void EditAction::RemoveObject(Ptr<CoreObject> coreObject) {
    const Ptr<EditObject> editable = coreObject.As<EditObject>();
    // Only an EditObject can refuse to be erased. Null and destroyed objects are skipped too, and
    // a skipped object does not mark the level here.
    if (!coreObject || coreObject->IsDestroyed() || (editable && !editable->CanBeErased())) return;
    SetIsLevelModified(true);
    NoteDeparture(*coreObject);
    ObjectManager::GetInstance()->RemoveObject(coreObject);
    CheckRightLimitColumn(*coreObject, true);
}

void EditAction::RemoveObjects(const List<Ptr<CoreObject>>& coreObjects) {
    std::ranges::for_each(coreObjects, RemoveObject);
    SetIsLevelModified(true);
}

void EditAction::OpenProperties(const Ptr<EditObject>& object) {
    const auto editable = object.As<IPanelEditableObject>();
    if (!editable) return PromptText::ShowWithKey("editor_no_properties");
    const auto sources =
        DataConfigManager::GetInstance()->GetConfigData<EditSourceListData>("edit_source_list_data");
    if (const auto source = sources->GetEditSourceItemData(object->GetSrcId()))
        RequireModule<UIModule>().ShowEditPanel(source->Type, editable);
}

void EditAction::DeleteBlock() {
    // Works on a copy of the list, so the selection may change while its objects are removed.
    RemoveObjects({State().selectObjects.begin(), State().selectObjects.end()});
    ClearAll();
}

void EditAction::MoveObject(Ptr<CoreObject> coreObject, Vec3 newPosition) {
    SetIsLevelModified(true);
    NoteDeparture(*coreObject);
    GameApplication::Current().GetObjectHolder()->UpdateLocation(coreObject, newPosition);
    // Unforced, so the flag is not set here; if NoteDeparture cleared it, the next removal does
    // the full count.
    CheckRightLimitColumn(*coreObject, false);
}

void EditAction::UpdateLocation(Ptr<CoreObject> coreObject) {
    NoteDeparture(*coreObject);
    GameApplication::Current().GetObjectHolder()->UpdateLocation(coreObject);
    CheckRightLimitColumn(*coreObject, false);
}

// With the flag set and a last column of 40, removing something that ends at column 12 returns at
// once. With the flag clear, the same removal counts the level, and the exchange sets the flag for
// the removals that follow.
void EditAction::CheckRightLimitColumn(const CoreObject& coreObject, bool forceSet) {
    const Vec3 corner(coreObject.GetViewRect().Max(), 0);
    const int column =
        engine::ToInt(GameApplication::Current().AppStage()->GetGridPositionAtPosition(corner).x);
    // A forced count looks at every object of the level.
    if (forceSet && std::exchange(State().isRightEdgeExact, true) && column < LastColumn()) return;
    LevelManager::GetInstance()->SetColumnCount(column, forceSet);
}

void EditAction::SelectObject(List<Ptr<EditObject>> objectList) {
    State().selectObjects = State().clipboardObjects = std::move(objectList);
}

void EditAction::SelectObject(Ptr<EditObject> selectObject) {
    SelectObject(List<Ptr<EditObject>>{std::move(selectObject)});
}

// Leaves the clipboard alone, so what was selected can still be pasted.
void EditAction::ClearSelect() { State().selectObjects.clear(); }

void EditAction::ClearAll() { SelectObject(List<Ptr<EditObject>>()); }

const List<Ptr<EditObject>>& EditAction::GetSelectObjects() { return State().selectObjects; }

const List<Ptr<EditObject>>& EditAction::GetClipBoardObjects() { return State().clipboardObjects; }

List<Ptr<EditObject>> EditAction::Paste() {
    SetIsLevelModified(true);
    List<Ptr<EditObject>> copies;
    // An original whose Copy gives null or a destroyed object is passed over, so the result may be
    // shorter than the clipboard.
    for (const Ptr<EditObject>& original : State().clipboardObjects)
        if (const Ptr<EditObject> copy = original->Copy(); copy && !copy->IsDestroyed())
            copies.push_back(copy);
    return copies;
}

} // namespace Script
