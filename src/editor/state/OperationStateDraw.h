#pragma once

#include "editor/handles/Drager.h"
#include "editor/state/OperationStateBase.h"

namespace Script {

/// Places new objects of the palette's entry on empty cells, and moves the object on any other.
class OperationStateDraw : public OperationStateBase {
public:
    /// After each placing of new objects.
    Event<BlockDrawMode, Link<IEditable>> NewObjectLocatedEvent;

    void EnterState(const StateParams& stateParams) override { UpdateParams(stateParams); }
    void UpdateParams(const StateParams& stateParams) override;
    void LeaveState() override;
    void OnDown(Vec2 point) override;
    void OnUp(Vec2 /*point*/) override { _dragAvailable = true; }
    void OnTap(Vec2 point) override;
    void OnDrag(GesturePhase phase, Vec2 startPoint, Vec2 currentPoint) override;

private:
    /// What the finger has in hand.
    enum class Stroke { Nothing, Painting, CarryingNew, CarryingOld };

    void CreateDraw(const StateDrawParams& params);
    void DownToCreate(Vec2 point);
    void CarryNew(GesturePhase phase, Vec2 startPoint, Vec2 currentPoint);
    /// Takes away new objects that were never placed, and puts an old one back.
    void AbandonStroke();
    void DispatchEvent() const { NewObjectLocatedEvent(_drawMode, _draw->GetDrawObject()); }

    Stroke _stroke = Stroke::Nothing;
    bool _dragAvailable = false;
    Vec2 _lastPoint{};
    BlockDrawMode _drawMode = BlockDrawMode::Single;
    Ptr<IDrawBlock> _draw;
    Ptr<Drager> _dragger = Make<Drager>();
};

} // namespace Script
