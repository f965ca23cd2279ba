/*
 * Lays the stage's ground and start wall from tiles sized by their source. Outside Free levels a
 * short strip is laid, and while a run lasts a fixed-update check carries the tile that fell
 * behind the view to the front. Build records how many tiles it laid and the strip's length, and
 * CheckRight depends on both. A Free level gets ground along its whole length, so the check is
 * taken off.
 */
#include "levels/stage/Ground.h"

#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "core/stage/Stage.h"
#include "core/timers/Timer.h"
#include "engine/physics/BoxCollider.h"
#include "levels/LevelManager.h"
#include "physics/PhysicsNames.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/LevelConfigData.h"

namespace Script {
namespace {

bool IsFreeLevel() { return LevelManager::GetInstance()->GetLevelMode() == LevelMode::Free; }

float ViewLeft() { return GameApplication::Current().AppCamera()->GetViewBounds().x; }

/// A source without an extent counts as one cell.
Vec3 SizeOf(int srcId) { return glm::max(Make<GroundObjectData>(srcId)->Size(), Vec3(1, 1, 0)); }

} // namespace

void StagePiece::InitContainer() {
    CommonObject::InitContainer();
    _container->SetLayer(engine::Layers::Named(PhysicsLayer::Ground));
    _container->AddComponent<engine::BoxCollider>()->SetSize({1, 3, 1});
}

void GroundContainer::Inited() {
    LevelManager& levels = *LevelManager::GetInstance();
    levels.LevelPlayInitedEvent += {this, &GroundContainer::OnPlay};
    levels.LevelPlayQuitEvent += {this, &GroundContainer::OnQuitPlay};
    levels.LevelEditPlayEvent += {this, &GroundContainer::OnEditPlay};
    levels.LevelAfterReviveEvent += {this, &GroundContainer::OnRevive};
}

void GroundContainer::BuildGround(int groundSrcId, float startX, int count) {
    const StageConfig& config = CurrentStageConfig();
    // A negative count asks for the configured length. A Free level ignores both `startX` and
    // `count`.
    if (!IsFreeLevel()) return Build(groundSrcId, startX, count < 0 ? config.DefaultGroundNumber : count);
    OnQuitPlay();
    // Minus half a tile's width as first centre puts that tile's right edge at x 0.
    Build(groundSrcId, -SizeOf(groundSrcId).x / 2, config.MaxColumnCount);
}

void GroundContainer::Build(int srcId, float firstCentre, int length) {
    const Vec3 size = SizeOf(srcId);
    // Rounded up to cover the length: 10 columns of tiles 4 wide take three tiles, and `_length`
    // is then capped at 10.
    const int count = engine::CeilToInt(static_cast<float>(length) / size.x);
    // Counted as they are laid: a tile that cannot be placed ends a shorter strip, which still moves whole.
    _laid = 0;
    _length = 0;
    for (int index = 0; index < count; ++index) {
        LayTile(srcId, index,
                {firstCentre + index * size.x, CurrentStageConfig().GroundRow - size.y / 2, size.z / 2});
        _laid = index + 1;
        _length = std::min<float>(length, _laid * size.x);
    }
}

void GroundContainer::LayTile(int srcId, int index, Vec3 position) {
    // A reused tile is only moved and shown; `srcId` matters for new tiles alone.
    if (_groundList.HasIndex(index)) {
        _groundList[index]->SetPosition(position);
        _groundList[index]->SetVisible(true);
        return;
    }
    const auto record = Make<GroundObjectData>(srcId);
    record->Position = position;
    _groundList.push_back(Make<Ground>(record));
    AddObject(_groundList.back());
}

void GroundContainer::ClearGround() {
    for (const Ptr<Ground>& tile : _groundList) tile->SetVisible(false);
}

void GroundContainer::DestroyGround() {
    _laid = 0;
    for (const Ptr<Ground>& tile : std::exchange(_groundList, {})) tile->Destroy();
}

void GroundContainer::OnPlay() {
    // Removing first keeps a second start in a row from adding a second check.
    OnQuitPlay();
    if (!IsFreeLevel()) Timer::AddFixedUpdateEvent({this, &GroundContainer::CheckRight});
}

void GroundContainer::OnQuitPlay() { Timer::RemoveFixedUpdateEvent({this, &GroundContainer::CheckRight}); }

void GroundContainer::OnRevive() {
    if (IsFreeLevel() || _groundList.empty()) return;
    const Ground& first = *_groundList.front();
    // Starts one tile left of the view: with its edge at 20 and tiles 4 wide, the centres are 16,
    // 20, 24 and so on.
    Build(first.GetSrcId(), ViewLeft() - first.GetSize().x, CurrentStageConfig().DefaultGroundNumber);
}

void GroundContainer::CheckRight() {
    const float left = ViewLeft();
    // Zero tiles would divide by zero, and the empty span then moves nothing.
    const float width = _laid > 0 ? _length / _laid : 0;
    // At most one tile moves per step. With three tiles 4 wide, the one centred at 0 waits until
    // the view's left edge passes 4, then jumps by 12, just beyond the one at 8.
    for (const Ptr<Ground>& tile : std::span(_groundList).first(std::min(_laid, _groundList.Count())))
        if (tile->GetPosition().x + width < left)
            return tile->SetPosition(tile->GetPosition() + Vec3(_length, 0, 0));
}

void StartWallContainer::BuildWall() {
    // A rebuild replaces the old wall instead of stacking a second one on it.
    DestroyStartWall();
    const StageConfig& config = CurrentStageConfig();
    const int srcId =
        DataConfigManager::GetInstance()->GetConfigData<LevelConfigData>("level_data")->DefaultStartWallSrcId;
    const float height = SizeOf(srcId).y;
    // The last piece may overshoot: pieces 3 high on a stage 10 high start at 0, 3, 6 and 9.
    // SizeOf gives at least 1, so the loop ends.
    for (int index = 0; index * height < config.GetStageHeight(); ++index) {
        const auto record = Make<CommonObjectData>();
        record->SrcId = srcId;
        record->Position = {-StageConfig::HalfGridSize.x,
                            StageConfig::HalfGridSize.y + config.GroundRow + index * height, 0};
        _wallList.push_back(Make<StartWall>(record));
        AddObject(_wallList.back());
    }
}

void StartWallContainer::DestroyStartWall() {
    for (const Ptr<StartWall>& piece : std::exchange(_wallList, {})) piece->Destroy();
}

} // namespace Script
