#pragma once

#include "core/input/IGestureHandler.h"
#include "editor/handles/OperationHandleBase.h"

namespace Script {

/// Moves objects that are already in the level. On release it places them all, or puts them all back.
class Drager : public OperationHandleBase {
public:
    void SetTarget(EditObjects dragables);

    /// Passes one report of a drag gesture to the three below. True when its end has placed the objects.
    bool Follow(GesturePhase phase, Vec2 startPoint, Vec2 currentPoint);
    void StartDrag(Vec2 screenPoint);
    void Drag(Vec2 screenPoint);
    /// Whether they were placed.
    bool EndDrag(Vec2 screenPoint);
    /// Whether they fit into the stage where they are now.
    bool IsAreaInRange() const { return IsBoundsInRage(CaculateBounds(_dragableList)); }
    /// Lets go of the objects; those of a drag that was never ended go back.
    void Dispose();

private:
    struct Held {
        Ptr<EditObject> object;
        /// From the object's position to the finger.
        Vec2 dragDelta;
        Vec3 dragStartPoint;
    };

    void RestorePosition();

    EditObjects _dragableList;
    List<Held> _held;
};

} // namespace Script
