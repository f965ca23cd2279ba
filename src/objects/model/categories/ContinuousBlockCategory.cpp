/*
 * Keeps the open sides of continuous blocks in step with what lies beside them while a level is
 * edited. Entering the editor hooks the creation event and the blocks already listed, and each
 * hooked block then reports being placed or lifted. Placing closes the touching sides of both
 * blocks, while lifting or removing opens the neighbours' sides again. Sides are bits in the order
 * left 1, up 2, right 4, down 8, and the neighbour array uses the same order.
 */
#include "objects/model/categories/ContinuousBlockCategory.h"

#include "core/application/GameApplication.h"
#include "core/objects/ObjectHolder.h"
#include "core/stage/Stage.h"
#include "editor/state/EditAction.h"
#include "objects/logic/ContinuousBlock.h"

namespace Script {

namespace {
/// For the neighbour in each direction, its side that faces the block.
constexpr std::array<std::uint8_t, 4> kFacingSide{4, 8, 1, 2};
} // namespace

ContinuousBlockCategory::ContinuousBlockCategory() {
    _levelManager.LevelEditInitedEvent += {this, &ContinuousBlockCategory::OnEditInited};
    _levelManager.LevelEditQuitEvent +=
        {this, [this] { _objectManager.CreateObjectEvent -= {this, &ContinuousBlockCategory::Watch}; }};
    _objectManager.ObjectRemovedEvent += {this, &ContinuousBlockCategory::OnRemoved};
}

void ContinuousBlockCategory::OnEditInited() {
    JoinOnce(_objectManager.CreateObjectEvent, {this, &ContinuousBlockCategory::Watch});
    for (const Ptr<EditObject>& block :
         _objectManager.GetObjectListByType(ObjectType::ContinuousBlock).Values())
        Watch(block);
}

void ContinuousBlockCategory::Watch(Ptr<EditObject> object) {
    if (!object.As<ContinuousBlock>()) return;
    JoinOnce(object->LocatedEvent, {this, &ContinuousBlockCategory::OnLocated});
    JoinOnce(object->LiftEvent, {this, &ContinuousBlockCategory::OnLift});
    JoinOnce(object->MultipleLiftEvent, {this, &ContinuousBlockCategory::OnMultipleLift});
}

// Looks one cell away from the block's centre, in its own layer. A lookup that yields the block
// itself, or a block of another source, counts as no neighbour.
std::array<Ptr<ContinuousBlock>, 4> ContinuousBlockCategory::NeighboursOf(const CoreObject& block) const {
    const GameApplication& application = GameApplication::Current();
    const Vec2 cell = application.AppStage()->GetRefGridPointByWorldPosition(block.GetCenterPoint());
    const auto at = [&](Vec2 step) {
        const Ptr<CoreObject> other =
            application.ObjectHolder()->GetObjectAtRefGrid(cell + step, block.GetLayerIndex());
        return other && other != &block && other->GetSrcId() == block.GetSrcId() ? other.As<ContinuousBlock>()
                                                                                 : nullptr;
    };
    return {at({-1, 0}), at({0, 1}), at({1, 0}), at({0, -1})};
}

// With a single neighbour on the left, index 0, that neighbour loses its right side, 4, and this
// block loses its left side, 1.
void ContinuousBlockCategory::OnLocated(Ptr<CoreObject> block) {
    const auto neighbours = NeighboursOf(*block);
    std::uint8_t open = ContinuousBlock::kAllSides;
    for (std::size_t side = 0; side < neighbours.size(); ++side) {
        if (!neighbours[side]) continue;
        neighbours[side]->RemoveSide(kFacingSide[side]);
        open -= 1 << side;
    }
    block.Cast<ContinuousBlock>()->SetSide(open);
}

void ContinuousBlockCategory::OpenNeighbours(const CoreObject& block,
                                             const List<Ptr<EditObject>>& except) const {
    const auto neighbours = NeighboursOf(block);
    for (std::size_t side = 0; side < neighbours.size(); ++side)
        if (neighbours[side] && !except.Contains(Ptr<EditObject>(neighbours[side])))
            neighbours[side]->AddSide(kFacingSide[side]);
}

// A block that was never located has closed nobody's side, so only its own sides are reset.
void ContinuousBlockCategory::OnLift(Ptr<CoreObject> block) {
    if (block->IsLocated()) OpenNeighbours(*block);
    block.Cast<ContinuousBlock>()->SetSide(ContinuousBlock::kAllSides);
}

// Blocks lifted together keep the joints between them, so selected neighbours are left out and the
// block's own sides stay as they are.
void ContinuousBlockCategory::OnMultipleLift(Ptr<CoreObject> block) {
    if (block->IsLocated()) OpenNeighbours(*block, EditAction::GetSelectObjects());
}

void ContinuousBlockCategory::OnRemoved(Ptr<EditObject> object) {
    // One that was only floating over the grid had joined nothing there.
    if (object.As<ContinuousBlock>() && object->IsLocated() && !object->IsLifted()) OpenNeighbours(*object);
}

} // namespace Script
