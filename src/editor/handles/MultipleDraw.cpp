#include "editor/handles/MultipleDraw.h"

#include "core/application/GameApplication.h"
#include "core/stage/Stage.h"
#include "editor/state/LevelRoom.h"
#include "engine/base/Log.h"
#include "engine/reflect/Json.h"
#include "levels/files/LevelPackage.h"
#include "objects/model/EditObject.h"
#include "objects/model/ObjectManager.h"
#include "shell/ui/PromptText.h"

namespace Script {

bool MultipleDraw::Create(Vec2 point) {
    RemoveUnLocated();
    if (!IsReadAsAGroup()) return false;
    for (const auto& member : _blockDataStringList)
        if (const Ptr<EditObject> object =
                ObjectManager::GetInstance()->CreateObject(member.Item1, member.Item2)) {
            object->CalculateLocation();
            _list.push_back(object);
        }
    if (!LevelRoom::Holds()) {
        RemoveUnLocated();
        return false;
    }

    _bounds = CaculateBounds(_list);
    const Vec3 offset(WorldPoint(point) - Vec2(_bounds.center), 0);
    for (const Ptr<EditObject>& object : _list) object->SetPosition(object->GetPosition() + offset);
    return true;
}

bool MultipleDraw::IsReadAsAGroup() const {
    // A member whose record cannot be read is left out when the group is built, and so here.
    BlockRecords readable;
    for (const auto& member : _blockDataStringList) try {
            engine::Json::Parse(member.Item2, LevelLimits::kObject);
            readable.push_back(member);
        } catch (const engine::JsonTooLarge&) {
            readable.push_back(member);
        } catch (const engine::Error&) {
        }
    const LevelLimits limits = LevelLimits::OfTheGame();
    // The library keeps no portal, and placing one would make its partner besides what the group holds.
    for (const auto& member : readable)
        if (const ObjectType* kind = limits.sourceKinds.Find(member.Item1);
            kind && LevelLimits::ObjectsMadeWith(*kind) > 1) {
            engine::Log::Warning("a group is not placed: it holds an object of kind {}", member.Item1);
            PromptText::ShowWithKey("group_block_holds_portals", PromptTextPosition::Up);
            return false;
        }
    const std::optional<LevelRefusal> refusal = CheckGroup(readable, limits);
    // What is not too large, nor of members on one cell, is built as far as it can be, as it always was.
    if (!refusal || (refusal->term != "level_refused_large" && refusal->term != "level_refused_overlap"))
        return true;
    engine::Log::Warning("a group is not placed: {}", refusal->detail);
    LevelCost kinds;
    for (const auto& member : readable) limits.CountKind(kinds, member.Item1);
    PromptText::ShowWithKey(limits.KindBeyondItsCount(kinds) ? "edit_block_max_count"
                                                             : "group_block_beyond_bounds",
                            PromptTextPosition::Up);
    return false;
}

void MultipleDraw::Lift() {
    for (const Ptr<EditObject>& object : _list) object->Lift();
    DrawLocation(_list);
}

void MultipleDraw::StartDrag(Vec2 screenPoint) {
    _dragDelta.clear();
    for (const Ptr<EditObject>& object : _list)
        _dragDelta.push_back(WorldPoint(screenPoint) - Vec2(object->GetPosition()));
}

void MultipleDraw::Drag(Vec2 screenPoint) {
    const Vec2 point = WorldPoint(screenPoint);
    for (int index = 0; index < _list.Count(); ++index) {
        _list[index]->Drag();
        _list[index]->SetPosition(point - _dragDelta[index]);
    }
    IsAreaInRange(screenPoint) ? DrawLocation(_list) : HideLocation();
}

void MultipleDraw::Locate(Vec2 screenPoint) {
    if (!LandsWhole(screenPoint) || !OperationHandleBase::Locate(screenPoint, _list)) RemoveUnLocated();
    HideLocation();
    // The stroke is over: the next press asks only that the point be on the stage, as the first one did, so
    // that a group that does not fit there is made and then told of, never refused without a word.
    _bounds = {};
}

bool MultipleDraw::LandsWhole(Vec2 screenPoint) {
    const auto first =
        std::ranges::find_if(_list, [](const Ptr<EditObject>& object) { return !object->IsDestroyed(); });
    if (first == _list.end()) return true;
    // Each member snapped into the stage on its own would land on others, which it would replace.
    const Vec3 centre = (*first)->GetCenterPoint();
    const Vec3 onTheGrid(GetSnappedPoint(centre, (*first)->GetSize()) - Vec2(centre), 0);
    for (const Ptr<EditObject>& object : _list) object->SetPosition(object->GetPosition() + onTheGrid);
    if (IsBoundsInRage(CaculateBounds(_list)) &&
        _gameApplication.AppStage()->IsPointInStageEditArea(CellAt(screenPoint)))
        return true;
    PromptText::ShowWithKey("group_block_off_stage", PromptTextPosition::Up);
    return false;
}

void MultipleDraw::LetGoOutOfRange() {
    // Not placed, as a press there places none of it, and told so as that press is.
    if (!_list.empty()) PromptText::ShowWithKey("group_block_off_stage", PromptTextPosition::Up);
    Dispose();
}

void MultipleDraw::TappedAnObject() {
    PromptText::ShowWithKey("group_block_on_an_object", PromptTextPosition::Up);
}

void MultipleDraw::Dispose() {
    _bounds = {};
    RemoveUnLocated();
    HideLocation();
}

void MultipleDraw::RemoveUnLocated() {
    for (const Ptr<EditObject>& object : std::exchange(_list, {}))
        if (!object->IsLocated() && !object->IsDestroyed())
            ObjectManager::GetInstance()->RemoveObject(object);
}

} // namespace Script
