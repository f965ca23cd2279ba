/*
 * Lists the runner's animation states and gives their names as text in the same order. The
 * enumerators have no explicit values, so they count up from 0 and can serve as indexes into the
 * names.
 */
#pragma once

#include <array>

namespace Script {

/// The runner's animation states, named as in every role's animator. Those with "Rob" hold a gun.
enum class AnimationStateDefine {
    Idle,
    Running,
    RobRunning,
    FastRunning,
    Jump,
    RobJump,
    // The spelling is part of the name: the enumerator and its text below must stay alike, and
    // alike with the animator's state.
    RobJunpDown,
    Falling,
    WalkingDown,
    DownRolling,
    SmallSpringJumpDown,
    BigSpringJumpDown,
    SuperSpringJumpDown,
    SmallSpringJump,
    BigSpringJump,
    SuperSpringJump,
    Airplane,
    Slide,
    RobSlide,
    RopeUp,
    RopeDown,
    GroundAttack,
    GroundAttack1,
    GroundAttack2,
    GroundAttack3,
    AirAttack,
    AttackSliding,
    AttackRob,
    AttackAirRob,
    Dead,
    DeathUp,
    DeathFall,
    NipDeathUp,
    NipDeathDown
};

// The unnamed parameter only picks this overload by type; its value is not read. Entry n names the
// enumerator of value n, so Slide, the 18th, has value 17 and finds "Slide" at index 17. A state
// added, removed or moved above needs the same change here, since a mismatch still compiles and
// shifts the names after it.
constexpr auto EnumNames(AnimationStateDefine) {
    return std::array{"Idle",
                      "Running",
                      "RobRunning",
                      "FastRunning",
                      "Jump",
                      "RobJump",
                      "RobJunpDown",
                      "Falling",
                      "WalkingDown",
                      "DownRolling",
                      "SmallSpringJumpDown",
                      "BigSpringJumpDown",
                      "SuperSpringJumpDown",
                      "SmallSpringJump",
                      "BigSpringJump",
                      "SuperSpringJump",
                      "Airplane",
                      "Slide",
                      "RobSlide",
                      "RopeUp",
                      "RopeDown",
                      "GroundAttack",
                      "GroundAttack1",
                      "GroundAttack2",
                      "GroundAttack3",
                      "AirAttack",
                      "AttackSliding",
                      "AttackRob",
                      "AttackAirRob",
                      "Dead",
                      "DeathUp",
                      "DeathFall",
                      "NipDeathUp",
                      "NipDeathDown"};
}

} // namespace Script
