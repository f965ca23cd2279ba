#pragma once

#include "core/Prelude.h"
#include "engine/assets/Asset.h"

namespace engine {
class Sprite;
}

namespace Script {

/// The visual of a continuous block for each mask of its four sides. The digits are the mask's bits, lowest
/// first.
struct PhysicsContinuousSettings : engine::Asset {
    int Position0000 = 0;
    int Position0001 = 0;
    int Position0010 = 0;
    int Position0011 = 0;
    int Position0100 = 0;
    int Position0101 = 0;
    int Position0110 = 0;
    int Position0111 = 0;
    int Position1000 = 0;
    int Position1001 = 0;
    int Position1010 = 0;
    int Position1011 = 0;
    int Position1100 = 0;
    int Position1101 = 0;
    int Position1110 = 0;
    int Position1111 = 0;

    static void Describe(engine::Type<PhysicsContinuousSettings>& type);

    /// The visuals indexed by mask.
    std::array<int, 16> PositionList() const;
};

struct SuperContinuousVariant {
    int id = 0;
    std::string name;

    static void Describe(engine::Type<SuperContinuousVariant>& type);
};

struct PhysicsSuperContinuousBlockSettings : engine::Asset {
    List<SuperContinuousVariant> list;

    static void Describe(engine::Type<PhysicsSuperContinuousBlockSettings>& type);
};

struct PhysicsCustomSymbolBlockSettings : engine::Asset {
    List<Ptr<engine::Sprite>> textures;

    static void Describe(engine::Type<PhysicsCustomSymbolBlockSettings>& type);
};

struct PhysicsCollectableBlockSetting : engine::Asset {
    /// The fractions of the hit points at which the block takes the skins of `EffectList`.
    List<float> PercentList;
    List<Ptr<engine::Sprite>> EffectList;
    float HP = 0;
    /// Taken off the damage of each hit.
    float Def = 0;

    static void Describe(engine::Type<PhysicsCollectableBlockSetting>& type);
};

struct PhysicsSettingList : engine::Asset {
    List<Ptr<engine::Asset>> list;

    static void Describe(engine::Type<PhysicsSettingList>& type);
};

} // namespace Script
