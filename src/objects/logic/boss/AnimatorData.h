#pragma once

#include "objects/model/records/BossBlockData.h"

namespace Script {

/// A point of a boss's path, and the leg that starts at it.
struct AnimationPathPoint : Counted {
    /// Clockwise.
    float angle = 0;
    float duration = 1;
    Vec2 localPosition{};
    Vec3 scale{1};
    /// The nodes of a curved leg, its ends included.
    List<Vec3> path;
    /// -1 mirrors.
    int scaleX = 1;
    int scaleY = 1;

    static void Describe(engine::Type<AnimationPathPoint>& type);
};

enum class AnimationPanelActionType { None, Animation, Shoot };

struct AnimationActionData {
    /// The `name` of one of the boss's `bossSettingItems`.
    std::string stateName;
    bool isLoop = false;
    int playCount = 1;
    std::string gunName;
    std::string gunData;

    static void Describe(engine::Type<AnimationActionData>& type);
};

struct AnimationEventPoint : Counted {
    /// Seconds along the path.
    float time = 0;
    AnimationPanelActionType actionType = AnimationPanelActionType::Animation;
    AnimationActionData actionData;

    static void Describe(engine::Type<AnimationEventPoint>& type);
};

/// A boss's script: how it is set off, where it goes and what it does on the way.
struct AnimatorData : Counted {
    /// Whose settings it uses; 0 for none.
    int srcId = 0;
    BossTriggerWay triggerMethod = BossTriggerWay::Vertical;
    int hp = 0;
    bool enableHitEffect = false;
    bool loop = true;
    /// Otherwise the path is relative to the camera.
    bool useWorldSpace = false;
    List<Ptr<AnimationPathPoint>> animationPathPoints;
    List<Ptr<AnimationEventPoint>> eventPoints;

    static void Describe(engine::Type<AnimatorData>& type);

    /// An empty text gives a fresh script. Throws for a damaged one.
    static Ptr<AnimatorData> Parse(std::string_view json);
};

} // namespace Script
