#pragma once

#include "editor/handles/OperationHandleBase.h"
#include "editor/state/StateParams.h"

namespace Script {

/// Draws a saved group as separate objects, laid out as recorded around the press. A member that cannot be
/// made is left out. The group is placed whole, or not at all where some of it would lie off the stage.
class MultipleDraw : public OperationHandleBase, public IDrawBlock {
public:
    explicit MultipleDraw(BlockRecords blockDataList) : _blockDataStringList(std::move(blockDataList)) {}

    bool Create(Vec2 point) override;
    bool CanLocateImmediately() const override { return false; }
    void Locate(Vec2 screenPoint) override;
    void StartDrag(Vec2 screenPoint) override;
    void EndDrag(Vec2 screenPoint) override { Locate(screenPoint); }
    void Drag(Vec2 screenPoint) override;
    void DragDraw(Vec2 /*screenPoint*/) override {}
    void Dispose() override;
    bool IsAreaInRange(Vec2 point) const override {
        return OperationHandleBase::IsAreaInRange(point, _bounds.Size());
    }
    void RemoveLocated() override {}
    void LetGoOutOfRange() override;
    void TappedAnObject() override;
    void Lift() override;
    Link<IEditable> GetDrawObject() const override { return {}; }

private:
    /// Whether a level's reader takes the group, which may have been kept before the present bounds or
    /// bought, and whether it holds only what placing it makes: nothing of it is built before it is asked.
    /// Tells the player if not.
    bool IsReadAsAGroup() const;
    void RemoveUnLocated();
    /// Moves the objects as one onto the grid, and answers whether all of them then lie on the stage, the
    /// cell under the point too. Tells the player if not.
    bool LandsWhole(Vec2 screenPoint);

    BlockRecords _blockDataStringList;
    EditObjects _list;
    List<Vec2> _dragDelta;
    /// Empty between strokes.
    Bounds _bounds;
};

} // namespace Script
