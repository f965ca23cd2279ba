/*
 * Pairs each member of the block settings with a name on the engine's type description, and turns
 * sixteen separate mask visuals into an array. The names are plain strings, so renaming a member
 * in C++ leaves the name under which the type knows it unchanged.
 */
#include "physics/settings/BlockSettings.h"

#include "engine/render/Sprite.h"

namespace Script {

// The fields follow the reading order of their digits, which is not the order of the masks;
// PositionList does the reordering.
void PhysicsContinuousSettings::Describe(engine::Type<PhysicsContinuousSettings>& type) {
    type.Field("Position0000", &PhysicsContinuousSettings::Position0000)
        .Field("Position0001", &PhysicsContinuousSettings::Position0001)
        .Field("Position0010", &PhysicsContinuousSettings::Position0010)
        .Field("Position0011", &PhysicsContinuousSettings::Position0011)
        .Field("Position0100", &PhysicsContinuousSettings::Position0100)
        .Field("Position0101", &PhysicsContinuousSettings::Position0101)
        .Field("Position0110", &PhysicsContinuousSettings::Position0110)
        .Field("Position0111", &PhysicsContinuousSettings::Position0111)
        .Field("Position1000", &PhysicsContinuousSettings::Position1000)
        .Field("Position1001", &PhysicsContinuousSettings::Position1001)
        .Field("Position1010", &PhysicsContinuousSettings::Position1010)
        .Field("Position1011", &PhysicsContinuousSettings::Position1011)
        .Field("Position1100", &PhysicsContinuousSettings::Position1100)
        .Field("Position1101", &PhysicsContinuousSettings::Position1101)
        .Field("Position1110", &PhysicsContinuousSettings::Position1110)
        .Field("Position1111", &PhysicsContinuousSettings::Position1111);
}

void SuperContinuousVariant::Describe(engine::Type<SuperContinuousVariant>& type) {
    type.Field("id", &SuperContinuousVariant::id).Field("name", &SuperContinuousVariant::name);
}

void PhysicsSuperContinuousBlockSettings::Describe(engine::Type<PhysicsSuperContinuousBlockSettings>& type) {
    type.Field("list", &PhysicsSuperContinuousBlockSettings::list);
}

void PhysicsCustomSymbolBlockSettings::Describe(engine::Type<PhysicsCustomSymbolBlockSettings>& type) {
    type.Field("textures", &PhysicsCustomSymbolBlockSettings::textures);
}

// PercentList and EffectList go together, a fraction for a skin, but are registered as two
// separate lists, so whoever edits one must keep the other in step.
void PhysicsCollectableBlockSetting::Describe(engine::Type<PhysicsCollectableBlockSetting>& type) {
    type.Field("PercentList", &PhysicsCollectableBlockSetting::PercentList)
        .Field("EffectList", &PhysicsCollectableBlockSetting::EffectList)
        .Field("HP", &PhysicsCollectableBlockSetting::HP)
        .Field("Def", &PhysicsCollectableBlockSetting::Def);
}

// The elements point to the common base Asset, so one list can mix settings of different classes.
void PhysicsSettingList::Describe(engine::Type<PhysicsSettingList>& type) {
    type.Field("list", &PhysicsSettingList::list);
}

std::array<int, 16> PhysicsContinuousSettings::PositionList() const {
    // The leftmost digit is bit 0, so the index is the digits read backwards. Mask 5 has bits 0
    // and 2 set, which spells 1010, and Position1010 stands at index 5; mask 8 has only bit 3 and
    // gives Position0001. Sorting this list by name would hand out the wrong visuals.
    return {Position0000, Position1000, Position0100, Position1100, Position0010, Position1010,
            Position0110, Position1110, Position0001, Position1001, Position0101, Position1101,
            Position0011, Position1011, Position0111, Position1111};
}

} // namespace Script
