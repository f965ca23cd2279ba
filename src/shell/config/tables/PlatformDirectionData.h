#pragma once

#include "physics/settings/PlatformSettings.h"

namespace Script {

/// The settings and the look of an up-down platform in each of its directions.
struct PlatformDirectionData : engine::Asset {
    List<Ptr<PhysicsPlatformSettings>> PlatformDirectionList;
    List<int> PlatformSrcList;

    static void Describe(engine::Type<PlatformDirectionData>& type);

    Ptr<PhysicsPlatformSettings> GetCurrentSetting(int index) const { return PlatformDirectionList[index]; }
    int GetCurrentSrc(int index) const { return PlatformSrcList[index]; }
    void IncreaseIndex(int& index) const;
};

} // namespace Script
