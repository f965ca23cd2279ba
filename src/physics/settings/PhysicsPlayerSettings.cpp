/*
 * Describes the player's tuning and the extra settings of the Free and Shooter modes, and looks up
 * the running speed for a speed level. The mode settings are separate assets that do not derive
 * from PhysicsPlayerSettings; they hang from its modeConfig pointer.
 */
#include "physics/settings/PhysicsPlayerSettings.h"

namespace Script {

// The pointer modeConfig has the type of the common base Asset, so code that reads it must first
// find out which mode's settings it holds. Running and flying have separate values for the body
// and the fall (radius, height and gravity against flyRadius, flyHeight and flyGravity), so a
// change to one set leaves the other as it was.
void PhysicsPlayerSettings::Describe(engine::Type<PhysicsPlayerSettings>& type) {
    type.Field("modeConfig", &PhysicsPlayerSettings::modeConfig)
        .Field("SrcId", &PhysicsPlayerSettings::SrcId)
        .Field("Speed", &PhysicsPlayerSettings::Speed)
        .Field("DefaultSpeedLevel", &PhysicsPlayerSettings::DefaultSpeedLevel)
        .Field("speedUpRate", &PhysicsPlayerSettings::speedUpRate)
        .Field("jumpHeight", &PhysicsPlayerSettings::jumpHeight)
        .Field("maxSpeed", &PhysicsPlayerSettings::maxSpeed)
        .Field("gravity", &PhysicsPlayerSettings::gravity)
        .Field("speedList", &PhysicsPlayerSettings::speedList)
        .Field("center", &PhysicsPlayerSettings::center)
        .Field("radius", &PhysicsPlayerSettings::radius)
        .Field("height", &PhysicsPlayerSettings::height)
        .Field("slidingJumpHeight", &PhysicsPlayerSettings::slidingJumpHeight)
        .Field("slideEndingOffset", &PhysicsPlayerSettings::slideEndingOffset)
        .Field("spanOfAllowingSlideEndingJump", &PhysicsPlayerSettings::spanOfAllowingSlideEndingJump)
        .Field("flyRadius", &PhysicsPlayerSettings::flyRadius)
        .Field("flyHeight", &PhysicsPlayerSettings::flyHeight)
        .Field("force", &PhysicsPlayerSettings::force)
        .Field("drag", &PhysicsPlayerSettings::drag)
        .Field("flyMaxUpSpeed", &PhysicsPlayerSettings::flyMaxUpSpeed)
        .Field("flyMaxDownSpeed", &PhysicsPlayerSettings::flyMaxDownSpeed)
        .Field("rotationRate", &PhysicsPlayerSettings::rotationRate)
        .Field("flyGravity", &PhysicsPlayerSettings::flyGravity)
        .Field("combatAreaOffset", &PhysicsPlayerSettings::combatAreaOffset)
        .Field("combatAreaSize", &PhysicsPlayerSettings::combatAreaSize)
        .Field("attackSustain", &PhysicsPlayerSettings::attackSustain)
        .Field("attackInterval", &PhysicsPlayerSettings::attackInterval)
        .Field("onAirSpan", &PhysicsPlayerSettings::onAirSpan)
        .Field("attackMaxPhase", &PhysicsPlayerSettings::attackMaxPhase)
        .Field("attackPhaseDuration", &PhysicsPlayerSettings::attackPhaseDuration)
        .Field("trailDuration", &PhysicsPlayerSettings::trailDuration)
        .Field("trailInterval", &PhysicsPlayerSettings::trailInterval)
        .Field("trailAlpha", &PhysicsPlayerSettings::trailAlpha)
        .Field("trailXOffset", &PhysicsPlayerSettings::trailXOffset)
        .Field("trailIsBackground", &PhysicsPlayerSettings::trailIsBackground);
}

// The names are registered with the same spelling as the members, such as xSmothness. Correcting
// the spelling in a string changes the name of the field, not just its look.
void PhysicsFreeModeSettings::Describe(engine::Type<PhysicsFreeModeSettings>& type) {
    type.Field("phaseOneSpeed", &PhysicsFreeModeSettings::phaseOneSpeed)
        .Field("phaseOneSpan", &PhysicsFreeModeSettings::phaseOneSpan)
        .Field("speedChangeDelta", &PhysicsFreeModeSettings::speedChangeDelta)
        .Field("maxJumpUpToHeight", &PhysicsFreeModeSettings::maxJumpUpToHeight)
        .Field("maxJumpUpToSpan", &PhysicsFreeModeSettings::maxJumpUpToSpan)
        .Field("yOffset", &PhysicsFreeModeSettings::yOffset)
        .Field("xSmothness", &PhysicsFreeModeSettings::xSmothness)
        .Field("greenlineSmothness", &PhysicsFreeModeSettings::greenlineSmothness)
        .Field("redlineSmothness", &PhysicsFreeModeSettings::redlineSmothness)
        .Field("redlineBottomBoundary", &PhysicsFreeModeSettings::redlineBottomBoundary);
}

// The margins and the boundaries use different units: world units for the first, fractions of the
// screen's height for the second. With the defaults of 0.2 and 0.8, the view holds still
// vertically while the player is in the middle 60 percent of the screen.
void PhysicsShooterModeSettings::Describe(engine::Type<PhysicsShooterModeSettings>& type) {
    type.Field("boxColliderSize", &PhysicsShooterModeSettings::boxColliderSize)
        .Field("boxColliderCenter", &PhysicsShooterModeSettings::boxColliderCenter)
        .Field("marginLeft", &PhysicsShooterModeSettings::marginLeft)
        .Field("marginRight", &PhysicsShooterModeSettings::marginRight)
        .Field("marginTop", &PhysicsShooterModeSettings::marginTop)
        .Field("marginBottom", &PhysicsShooterModeSettings::marginBottom)
        .Field("topBoundary", &PhysicsShooterModeSettings::topBoundary)
        .Field("bottomBoundary", &PhysicsShooterModeSettings::bottomBoundary)
        .Field("verticalFollowSpeed", &PhysicsShooterModeSettings::verticalFollowSpeed);
}

// The level is a direct index into speedList, counted from 0. With speeds 6, 10 and 14, level 1
// gives 10, while level 5 logs an error and gives 6. The list must hold at least one speed,
// because the fallback reads the first.
float PhysicsPlayerSettings::GetSpeed(int level) const {
    if (speedList.HasIndex(level)) return speedList[level];
    // The message says that there is no such speed level. It is logged on each call with a level
    // that the list lacks, and the caller still gets a speed to run at.
    engine::Log::Error("没有该速度等级");
    return speedList[0];
}

} // namespace Script
