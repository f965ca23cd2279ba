/*
 * Makes one object for each press, provided the level has room for it, and carries it until it is
 * placed or removed. `SingleDraw` checks the limits, creates the object and then checks the level
 * again, while `GroupDraw` creates a single object whose record holds all its members as JSON.
 * Both leave the result in `_editObject`, which lifting, dragging, placing and removing then use
 * without a null check, so these must follow a `Create` that succeeded.
 */
#include "editor/handles/SingleDraw.h"

#include "core/application/GameApplication.h"
#include "core/objects/ObjectHolder.h"
#include "core/resources/GameResourceConfig.h"
#include "editor/state/EditAction.h"
#include "editor/state/LevelRoom.h"
#include "levels/files/LevelLimits.h"
#include "objects/model/EditObject.h"
#include "objects/model/ObjectManager.h"
#include "objects/model/records/BlockRecords.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/EditSourceListData.h"
#include "shell/ui/PromptText.h"

namespace Script {
namespace {

constexpr int kGroupSourceId = 9999;

} // namespace

void ObjectDraw::Locate(Vec2 screenPoint) {
    OperationHandleBase::Locate(screenPoint, {_editObject});
    HideLocation();
}

void ObjectDraw::Lift() {
    _editObject->Lift();
    DrawLocation({_editObject});
}

void ObjectDraw::Drag(Vec2 screenPoint) {
    _editObject->Drag();
    const Vec2 point = WorldPoint(screenPoint);
    if (point == Vec2(_editObject->GetPosition())) return;
    // The object follows the finger off the grid. The markers show where it would land, and only
    // `Locate` snaps it.
    _editObject->SetPosition(point);
    IsAreaInRange(screenPoint) ? DrawLocation({_editObject}) : HideLocation();
}

void ObjectDraw::RemoveLocated() {
    EditAction::RemoveObject(_editObject);
    HideLocation();
}

Link<IEditable> ObjectDraw::GetDrawObject() const { return _editObject; }

SingleDraw::SingleDraw(int srcId) : _sourceId(srcId) {
    const auto sources =
        DataConfigManager::GetInstance()->GetConfigData<EditSourceListData>("edit_source_list_data");
    const auto source = sources->GetEditSourceItemData(srcId);
    _objectsMade = LevelRoom::ObjectsMadeWith(source->Type);
}

bool SingleDraw::CanCreated() const { return LevelRoom::TakesAnotherOf(_sourceId); }

bool SingleDraw::CheckLimit(const EditObject* replaced) const {
    if (!CanCreated()) {
        PromptText::ShowWithKey("edit_block_max_count", PromptTextPosition::Up, 1.5f);
        return false;
    }
    // Room is asked for all that one placing brings: if it makes two objects of two cells each,
    // that is four cells.
    return LevelRoom::HasRoomFor(_sourceId, _objectsMade,
                                 _objectsMade * LevelRoom::CellsOf(GetObjectDrawSize()), replaced);
}

bool SingleDraw::Create(Vec2 point) { return CheckLimit() && Make(point); }

bool SingleDraw::Make(Vec2 point) {
    _editObject = EditAction::CreateObject(_sourceId, Vec3(WorldPoint(point), 0));
    if (!_editObject) return false;
    OnCreated();
    // What it says once made, a text block's first words, may be what the level has no room for.
    if (LevelRoom::Holds()) return true;
    // The member is emptied before the removal, so `GetDrawObject` does not hand out an object
    // that has been taken away.
    EditAction::RemoveObject(std::exchange(_editObject, nullptr));
    return false;
}

Vec3 SingleDraw::GetObjectDrawSize() const {
    // Before the first object is made, the size comes from the source's data, so the range can be
    // tested ahead of `Create`.
    return _editObject ? _editObject->GetSize()
                       : ObjectManager::GetInstance()->GetObjectData(_sourceId)->GetSize();
}

void SingleDraw::DragDraw(Vec2 screenPoint) {
    const Vec2 cell = CellAt(screenPoint);
    if (!IsAreaInRange(screenPoint) || cell == _lastGrid) return;

    const auto present = _gameApplication.GetObjectHolder()
                             ->GetObjectAtRefGrid(cell, _editObject->GetLayerIndex())
                             .As<EditObject>();
    // An object that may not be covered stays, and so does the one made last, which the finger may
    // still be over.
    if (present && (!present->CanBeCovered() || present == _editObject)) return;
    // Asked before anything is removed, so that a refusal leaves the object under the finger
    // standing.
    if (!CheckLimit(present.Get())) return;
    if (present) EditAction::RemoveObject(present);
    // Noted before the making, so a cell where that fails is not tried again while the finger
    // stays on it.
    _lastGrid = cell;
    if (Make(screenPoint)) Locate(screenPoint);
}

// Runs inside `Make` before the level is checked again, so that check sees the object with its
// picture already set.
void CustomSingleDraw::OnCreated() {
    if (const auto skinned = _editObject.As<ICustomSkinBlock>(); skinned && _skinDrawParams)
        skinned->SetCustomData(_skinDrawParams->ImageRelativePath, _skinDrawParams->Size);
}

GroupDraw::GroupDraw(BlockRecords members) : _originalString(std::move(members)) {
    // Stays unset until the first record, so that no default box is counted in. Records spanning
    // 10 to 11 and 12 to 13 give a width of 3; a start at the origin would make it 13.
    std::optional<Bounds> box;
    for (const auto& member : _originalString) {
        const auto record = engine::FromJsonText<Ptr<CommonObjectData>>(member.Item2);
        const Bounds own{{Vec2(record->GetCenterPoint()), 0}, record->HalfSize()};
        box ? box->Encapsulate(own) : void(box = own);
    }
    _bounds = box.value_or(Bounds());
}

bool GroupDraw::Create(Vec2 point) {
    if (!LevelRoom::HasRoomForGroup(_originalString)) return false;
    const auto record = Make<GroupBlockData>();
    record->BlockGroupData = engine::ToJsonText(_originalString);
    record->Position = {WorldPoint(point), 0};
    _editObject = EditAction::CreateObject(kGroupSourceId, record);
    return _editObject != nullptr;
}

} // namespace Script
