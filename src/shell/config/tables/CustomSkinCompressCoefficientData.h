#pragma once

#include "shell/config/ConfigObject.h"

namespace Script {

struct CustomSkinCompressCoefficient : Counted {
    int size = 0;
    float coefficient = 0;

    static void Describe(engine::Type<CustomSkinCompressCoefficient>& type);
};

/// By how much a custom image is scaled down, for each length of its model's longer side.
class CustomSkinCompressCoefficientData : public ConfigObject {
public:
    List<Ptr<CustomSkinCompressCoefficient>> datas;
    float minCoefficient = std::numeric_limits<float>::max();

    static void Describe(engine::Type<CustomSkinCompressCoefficientData>& type);
    void OnAfterDeserialize() override;

    /// An unlisted size takes the smallest coefficient.
    float GetCoefficient(int size) const;

private:
    RowIndex<int, CustomSkinCompressCoefficient> _bySize;
};

} // namespace Script
