#pragma once

#include "core/objects/CommonObject.h"
#include "core/objects/StageContainerBase.h"

namespace Script {

/// A solid piece of the stage itself, one cell wide and three high whatever it looks like.
class StagePiece : public CommonObject {
public:
    using CommonObject::CommonObject;

protected:
    void InitContainer() override;
};

class Ground : public StagePiece {
public:
    using StagePiece::StagePiece;
};

class StartWall : public StagePiece {
public:
    using StagePiece::StagePiece;
};

/// Lays the ground: in a Free level along the whole stage, otherwise as a short strip whose last tile keeps
/// moving to the front.
class GroundContainer : public StageContainerBase {
public:
    /// Reuses the tiles that exist. A `count` of -1 asks for the configured length.
    void BuildGround(int groundSrcId, float startX, int count);
    /// Only hides the tiles.
    void ClearGround();
    void DestroyGround();

protected:
    std::string GetContainerName() const override { return "Ground"; }
    void Inited() override;

private:
    void Build(int srcId, float firstCentre, int length);
    /// Reuses the tile at that index if there is one. Throws for a place that is not finite.
    void LayTile(int srcId, int index, Vec3 position);
    void OnPlay();
    void OnQuitPlay();
    void OnEditPlay(bool isStart) { isStart ? OnPlay() : OnQuitPlay(); }
    void OnRevive();
    void CheckRight();

    List<Ptr<Ground>> _groundList;
    /// How many of them the last build laid.
    int _laid = 0;
    float _length = 0;
};

/// Stacks the wall that keeps the player of a Free level from leaving the stage to the left.
class StartWallContainer : public StageContainerBase {
public:
    void BuildWall();
    void DestroyStartWall();

protected:
    std::string GetContainerName() const override { return "StartWall"; }

private:
    List<Ptr<StartWall>> _wallList;
};

} // namespace Script
