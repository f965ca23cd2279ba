#pragma once

#include "objects/model/records/ParkourRecords.h"

namespace Script {

enum class BossTriggerWay { None = -1, Vertical, Horizontal, Area };

struct TriggerData {
    Vec2 Position;
    Vec2 Size{1};

    static void Describe(engine::Type<TriggerData>& type);
};

struct BossKeyFrame {
    struct Placement {
        Vec2 Position;
        float Angle = 0, Scale = 0;
        bool IsFlipX = false, IsFlipY = false;
        static void Describe(engine::Type<Placement>& type);
    };
    struct Behaviour {
        int ActionState = 0;
        bool IsLoop = false;
        int LoopMode = 0, LoopCount = 0;
        static void Describe(engine::Type<Behaviour>& type);
    };
    struct Route {
        List<Vec2> PositionList;
        static void Describe(engine::Type<Route>& type);
    };
    struct AxisLock {
        bool IsLockX = false, IsLockY = false;
        static void Describe(engine::Type<AxisLock>& type);
    };

    NullableString Name;
    float Duration = 0;
    Placement Transform;
    Behaviour Action;
    Route Track;
    AxisLock Lock;

    static void Describe(engine::Type<BossKeyFrame>& type);
};

/// What a key-frame boss and an editor's working copy of it have in common.
struct BossFrames {
    int PositionIndex = 1;
    int HP = 1;
    int InitAnimation = 0;
    int RewardCount = 0;
    TriggerData TriggerInfo;
    std::optional<List<BossKeyFrame>> FrameList;
    bool Loop = false;
    BossTriggerWay TriggerWay = BossTriggerWay::None;
    bool EnableBeHitEffect = false;
};

struct BossEditCopyData : BossFrames {
    int SrcId = 0;
    Vec2 Position;
};

/// A boss described by key frames. It is the record of no kind: a boss block makes one in memory.
struct BossBlockData : EnemyData, BossFrames {
    bool isEdited = false;
    /// `FrameList` as JSON text.
    NullableString FrameListString;

    static void Describe(engine::Type<BossBlockData>& type);
    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override;

    BossEditCopyData CopyData() const { return {*this, SrcId, Position}; }
    /// Takes over all of the copy but its position and first animation.
    void Save(BossEditCopyData copy);
};

} // namespace Script
