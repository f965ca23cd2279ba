#pragma once

#include "objects/logic/platforms/BarEditor.h"
#include "objects/logic/platforms/PieceCopies.h"
#include "objects/logic/platforms/Platform.h"

namespace Script {

struct StretchableWallData;

/// A rectangle as large as its corners are dragged, whose top is a platform. Its content has nine pieces,
/// from "sub_00" at the lower left to "sub_22", column first.
class StretchableWall : public BarEditable<Platform> {
public:
    explicit StretchableWall(Ptr<StretchableWallData> data);

protected:
    void ContentUpdated() override;
    void EnterEditState() override;
    bool CanMoveTo(int end, Vec2 point) const override;
    bool ComesForward() const override { return false; }
    void MoveEnd(int end, Vec2 point) override;

private:
    Ref<SceneObject> Piece(int column, int row) const;
    /// Between the corners' centres.
    Rect SpanWith(int end, Vec2 point) const;
    void LayOut();

    StretchableWallData& _data;
    /// The height of the source's box above the top row's centre.
    const float _colliderOffset;
    PieceCopies _subBlocks;
};

} // namespace Script
