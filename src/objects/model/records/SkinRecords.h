#pragma once

#include "objects/model/records/BlockRecords.h"
#include "objects/model/records/ParkourRecords.h"
#include "objects/model/records/PlatformRecords.h"
#include "objects/model/records/RoleRecords.h"

namespace Script {

/// The record of an object that shows a player's image.
class ICustomSkinData {
public:
    virtual ~ICustomSkinData() = default;
    virtual std::string GetImagePath() const = 0;
    virtual void SetImagePath(std::string path) = 0;
    virtual void SetImageSize(Vec2 size) = 0;
};

/// Adds the image to a record. The object covers as many cells as the image does.
template <class Plain>
struct SkinnedData : Plain, ICustomSkinData {
    Vec2 ImageSize;
    NullableString ImagePath;

    static void Describe(engine::Type<SkinnedData>& type) {
        type.template Base<Plain>()
            .Field("ImageSize", &SkinnedData::ImageSize)
            .Field("ImagePath", &SkinnedData::ImagePath);
    }
    Vec3 SizeFrom(Vec3 /*sourceSize*/) const override { return {ImageSize, 0}; }
    std::string GetImagePath() const override { return ImagePath; }
    void SetImagePath(std::string path) override { ImagePath = std::move(path); }
    void SetImageSize(Vec2 size) override { ImageSize = size; }
};

struct CustomSkinBlockData : SkinnedData<BlockData> {};
struct CustomSkinDecorateData : CustomSkinBlockData {};
struct CustomSkinDamagerBlockData : SkinnedData<DamageBlockData> {};
struct CustomSkinDamageBlockData : SkinnedData<DamageBlockData> {};
struct CustomSkinEnemyData : SkinnedData<EnemyData> {};
struct CustomSkinGiantBlockData : SkinnedData<GiantBlockData> {};
struct CustomSkinSpringBlockData : SkinnedData<SpringData> {};
struct CustomSkinRewardBlockData : SkinnedData<RewardData> {};
struct CustomSkinPlatformBlockData : SkinnedData<PlatformData> {};

struct CustomSkinBossData : SkinnedData<BossBlockJsonData> {
    /// Among the preset motions and bullets; -1 for none.
    int bossPresetIdx = -1;
    int bulletModelIdx = -1;
    int hp = 0;

    static void Describe(engine::Type<CustomSkinBossData>& type);
};

} // namespace Script
