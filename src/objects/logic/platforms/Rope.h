#pragma once

#include "objects/logic/PhysicalObject.h"
#include "objects/logic/platforms/BarEditor.h"
#include "objects/logic/platforms/PieceCopies.h"
#include "objects/model/ObjectInterfaces.h"
#include "physics/items/PhysicsItemRope.h"

namespace Script {

struct RopeData;

/// What a rope is in play: a line between the children "start" and "end" of its content.
class RopeLine : public PhysicalObject<PhysicsItemRope>, public IRestorable {
public:
    using PhysicalObject::PhysicalObject;

    void RestoreToEdit() override { _item->SetEnabled(false); }
    void RestoreToPlay() override {}

protected:
    void EnterPlayState() override;
};

/// A rope to slide along, as long and as steep as its ends are dragged.
class Rope : public BarEditable<RopeLine> {
public:
    explicit Rope(Ptr<RopeData> data);

protected:
    void ContentUpdated() override;
    void EnterEditState() override;
    bool CanMoveTo(int end, Vec2 point) const override;
    void MoveEnd(int end, Vec2 point) override;

private:
    void CreateSegmentLine();

    RopeData& _data;
    PieceCopies _segments;
};

} // namespace Script
