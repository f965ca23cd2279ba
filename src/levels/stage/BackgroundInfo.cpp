/*
 * Registers the fields of a custom background's description and compares two descriptions by
 * value.
 */
#include "levels/stage/BackgroundInfo.h"

#include "engine/text/Unicode.h"

namespace Script {

void BackgroundInfo::Describe(engine::Type<BackgroundInfo>& type) {
    type.Field("Scale", &BackgroundInfo::Scale)
        .Field("HSpeed", &BackgroundInfo::HSpeed)
        .Field("ImageName", &BackgroundInfo::ImageName);
}

bool BackgroundInfo::Equals(const Ptr<BackgroundInfo>& other) const {
    using engine::unicode::Trim;
    // A null other is unequal. Names must agree in number and order, so {" a.png"} equals
    // {"a.png"}.
    return other && Scale == other->Scale && HSpeed == other->HSpeed &&
           std::ranges::equal(ImageName, other->ImageName, {}, Trim, Trim);
}

} // namespace Script
