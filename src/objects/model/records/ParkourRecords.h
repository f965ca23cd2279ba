/*
 * Declares the records of springs, enemies, rewards and similar objects, all built on the
 * collidable record.
 */
#pragma once

#include "objects/model/records/EditObjectData.h"

namespace Script {

// These add no fields, but each is a class of its own, because copying finds a record's type by
// its class. Some also serve as bases, such as `EnemyData` for `BossBlockData`.
struct GiantBlockData : CollidableObjectData {};
struct EnemyData : CollidableObjectData {};
struct RewardData : CollidableObjectData {};
struct DamageBlockData : CollidableObjectData {};
struct BreakableStoneData : CollidableObjectData {};
struct JumpPointData : CollidableObjectData {};
struct EffectorData : CollidableObjectData {};

struct SpringData : CollidableObjectData {
    float angle = 0;

    static void Describe(engine::Type<SpringData>& type);
};

struct FlamethrowerData : CollidableObjectData {
    float angle = 0;

    static void Describe(engine::Type<FlamethrowerData>& type);
};

struct SuperSpringData : CollidableObjectData, IPanelEditableData {
    float bounceHeight = 50;
    // A whole number, unlike the height and the delay, so fractions of a speed can't be kept.
    int moveSpeed = 10;
    /// Until the speed is back to normal.
    float resetDelay = 0;

    static void Describe(engine::Type<SuperSpringData>& type);
};

struct BeatData : CollidableObjectData {
    /// From the block to its check point.
    float offset = 0;
    float offsetY = 0;

    static void Describe(engine::Type<BeatData>& type);
};

} // namespace Script
