#pragma once

#include "core/Prelude.h"

namespace engine {
class Collider;
}

namespace Script {

/// The tags by which physics items know what they have touched, and the editor its handles' signs.
struct PhysicsTag {
    static constexpr const char* Player = "Player";
    static constexpr const char* EndPoint = "EndPoint";
    static constexpr const char* ReviveCheckPoint = "ReviveCheckPoint";
    static constexpr const char* GiantRockIgnorer = "GiantRockIgnorer";
    static constexpr const char* HandleIcon = "HandleIcon";
    /// Every tag that the game sets or looks for.
    static constexpr std::array<std::string_view, 5> kAll{Player, EndPoint, ReviveCheckPoint,
                                                          GiantRockIgnorer, HandleIcon};
};

/// The layers by which the runner's probes choose what they see, and cameras what they draw.
struct PhysicsLayer {
    static constexpr const char* Player = "Player";
    /// What the runner stands on and is stopped by.
    static constexpr const char* Ground = "Ground";
    /// What it stands on, but runs into rather than stopping in front of.
    static constexpr const char* OpenGround = "Ground & Ignore CapsuleCast";
    /// What it neither stands on nor stops in front of, as hazards.
    static constexpr const char* IgnoreCapsuleCast = "Ignore CapsuleCast";
    static constexpr const char* Boss = "Boss";
    static constexpr const char* Bullet = "Bullet";
    static constexpr const char* Rope = "Rope";
    static constexpr const char* Spring = "Spring";
    static constexpr const char* Trigger = "PhysicsTrigger";
    /// What the editor's previews leave out, as its handles.
    static constexpr const char* HiddenInPreview = "HideInPreviewCamera";
    /// The boss editor's path and its depth lines, drawn by the panel's own cameras.
    static constexpr const char* AnimationPanel = "AnimPanelElements";
    static constexpr const char* CompositePreview = "CompositePreview";
    /// The outline of a composite block's selected parts.
    static constexpr const char* Outline = "ZemBlock";
    /// The quad on which a low-resolution effect is drawn.
    static constexpr const char* LowRes = "LowResLayer";
    /// Every layer that the game or its content sets or looks for.
    static constexpr std::array<std::string_view, 14> kAll{
        Player,  Ground,          OpenGround,     IgnoreCapsuleCast, Boss,    Bullet, Rope, Spring,
        Trigger, HiddenInPreview, AnimationPanel, CompositePreview,  Outline, LowRes};
};

inline constexpr Vec3 kUp{0, 1, 0};
/// The upward part of a unit vector that is 45 degrees off the vertical.
inline constexpr float kDiagonal = 0.7071f;

bool IsPlayer(const engine::Collider& collider);
/// The same, but in Free mode the box at the player's feet does not count: it is wider than the figure.
bool IsPlayerBody(const engine::Collider& collider);
/// Only the capsules, which are there throughout a run: the box at the feet comes and goes with the ground.
bool IsPlayerCore(const engine::Collider& collider);
/// A volume that only waits for the player, and is in nothing's way.
bool IsSensor(const engine::Collider& collider);
/// Makes the collider a trigger that meets the runner alone, and the bullets too where they can hit what it
/// belongs to. Every trigger of a level that acts on the runner is made so: whatever else stands in it,
/// however much, it never meets, so that a level costs what the runner is in, not what its triggers overlap.
void MakeTriggerForTheRunner(engine::Collider& collider, bool shotAt = false);
/// From -1 when `object` is straight below `from`, to 1 when it is straight above.
float Elevation(const SceneObject& object, const SceneObject& from);
/// The take-off speed that rises so high under the present gravity.
float SpeedToRise(float height);

} // namespace Script
