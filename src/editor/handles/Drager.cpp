/*
 * Drags a set of level objects and settles the move as a whole. StartDrag takes them off the grid
 * and records where they were, Drag places them from that record, and EndDrag either locates them
 * all or has RestorePosition undo the move. A filled _held means an unsettled drag, so SetTarget
 * restores before it replaces the list.
 */
#include "editor/handles/Drager.h"

#include "core/application/GameApplication.h"
#include "core/objects/ObjectHolder.h"
#include "objects/model/EditObject.h"

namespace Script {

void Drager::SetTarget(EditObjects dragables) {
    RestorePosition();
    _dragableList = std::move(dragables);
    std::erase_if(_dragableList,
                  [](const Ptr<EditObject>& object) { return !object || object->IsDestroyed(); });
}

bool Drager::Follow(GesturePhase phase, Vec2 startPoint, Vec2 currentPoint) {
    if (phase == GesturePhase::GesturePhaseStart) StartDrag(startPoint);
    Drag(currentPoint);
    return phase == GesturePhase::GesturePhaseEnd && EndDrag(currentPoint);
}

void Drager::StartDrag(Vec2 screenPoint) {
    _held.clear();
    for (const Ptr<EditObject>& object : _dragableList) {
        object->Lift();
        if (object->IsLocated()) _gameApplication.GetObjectHolder()->RemoveGridLocation(object);
        // With the finger at (5, 3) and the object at (4, 1), the delta is (1, 2); a finger at (7,
        // 3) then puts the object at (6, 1).
        _held.push_back(
            {object, WorldPoint(screenPoint) - Vec2(object->GetPosition()), object->GetCenterPoint()});
    }
}

void Drager::Drag(Vec2 screenPoint) {
    const Vec2 point = WorldPoint(screenPoint);
    for (const Held& held : _held) {
        if (held.object->IsDestroyed()) continue;
        held.object->Drag();
        held.object->SetPosition(point - held.dragDelta);
    }
    IsAreaInRange() ? DrawLocation(_dragableList) : HideLocation();
}

bool Drager::EndDrag(Vec2 screenPoint) {
    const bool placed = IsAreaInRange() && Locate(screenPoint, _dragableList);
    placed ? _held.clear() : RestorePosition();
    HideLocation();
    return placed;
}

void Drager::RestorePosition() {
    // The exchange empties _held first, so a second call does nothing. The record holds the
    // centre, hence the offset is subtracted to get a position.
    for (const Held& held : std::exchange(_held, {})) {
        if (held.object->IsDestroyed()) continue;
        held.object->SetPosition(held.dragStartPoint - held.object->GetCenterOffset());
        _gameApplication.GetObjectHolder()->UpdateLocation(held.object);
    }
}

void Drager::Dispose() {
    SetTarget({});
    HideLocation();
}

} // namespace Script
