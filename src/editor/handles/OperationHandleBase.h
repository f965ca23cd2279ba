#pragma once

#include "core/Prelude.h"

namespace ZemCore {
class GameApplication;
class StageConfig;
} // namespace ZemCore

namespace Script {

class EditObject;
class IEditable;

using EditObjects = List<Ptr<EditObject>>;

/// The rules by which objects snap to the grid, fit into the stage and replace what they cover. Sizes are
/// cells.
class OperationHandleBase : public Counted {
public:
    /// Where the centre of an object lands: on a cell's centre for an odd size, on the nearest grid line for
    /// an even one, and in any case between the stage's left edge, its ground and its top.
    Vec2 GetLocatedPoint(Vec3 centerPosition, Vec2 size) const;
    /// The same on the grid alone, wherever the stage ends.
    Vec2 GetSnappedPoint(Vec3 centerPosition, Vec2 size) const;
    /// The cells that the object would take with its centre there.
    static List<Vec2> GetLocationPoints(Vec2 center, const EditObject& object);

    /// These three allow half a cell on each side.
    bool CheckRange(Vec2 stagePosition, Vec2 size) const;
    bool IsBoundsInRage(const Bounds& box) const { return CheckRange(box.center, box.Size()); }
    /// For a box on the centre of the cell under the point.
    bool IsAreaInRange(Vec2 screenPoint, Vec2 size) const;
    static Bounds CaculateBounds(const EditObjects& objects);

    /// Snaps each object onto the grid and removes what it covers. If the point is outside the edit area, it
    /// changes nothing and answers false.
    bool Locate(Vec2 screenPoint, const EditObjects& objects) const;
    /// Marks the cells where the objects would land.
    void DrawLocation(const EditObjects& objects) const;
    void HideLocation() const;

protected:
    OperationHandleBase();

    Vec2 WorldPoint(Vec2 screenPoint) const;
    Vec2 CellAt(Vec2 screenPoint) const;

    GameApplication& _gameApplication;
    const StageConfig& _stageConfig;
};

/// How the draw state places new objects. Points are screen pixels.
///
/// After a `Create`, a stroke goes on either with `Locate` and `DragDraw`, or with `Lift`, `StartDrag`,
/// `Drag` and then `EndDrag` or `RemoveLocated`; a tap after `Lift` is a `Locate`.
class IDrawBlock {
public:
    virtual ~IDrawBlock() = default;

    /// False if nothing was made.
    virtual bool Create(Vec2 point) = 0;
    virtual bool CanLocateImmediately() const = 0;
    virtual void Locate(Vec2 screenPoint) = 0;
    virtual void StartDrag(Vec2 screenPoint) = 0;
    virtual void EndDrag(Vec2 screenPoint) = 0;
    virtual void Drag(Vec2 screenPoint) = 0;
    /// Paints another object under the point.
    virtual void DragDraw(Vec2 screenPoint) = 0;
    /// Drops whatever was made and not placed.
    virtual void Dispose() = 0;
    virtual bool IsAreaInRange(Vec2 point) const = 0;
    /// Takes the new objects away again.
    virtual void RemoveLocated() = 0;
    /// The finger let go of the new objects out of the range: they are taken away, and the player is told
    /// why where a press there would tell it.
    virtual void LetGoOutOfRange() { RemoveLocated(); }
    /// A tap on an object that stands there already, which places nothing: the player is told why where a
    /// press elsewhere would place more than one object.
    virtual void TappedAnObject() {}
    virtual void Lift() = 0;
    /// Empty unless there is a single one.
    virtual Link<IEditable> GetDrawObject() const = 0;
};

} // namespace Script
