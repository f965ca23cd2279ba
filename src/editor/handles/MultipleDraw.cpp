#include "editor/handles/MultipleDraw.h"

#include "editor/state/LevelRoom.h"
#include "objects/model/EditObject.h"
#include "objects/model/ObjectManager.h"

namespace Script {

bool MultipleDraw::Create(Vec2 point) {
    RemoveUnLocated();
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
    if (!OperationHandleBase::Locate(screenPoint, _list)) RemoveUnLocated();
    HideLocation();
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
