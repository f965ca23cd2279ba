#pragma once

#include "levels/files/LevelInfo.h"
#include "levels/files/LevelLimits.h"

namespace Script {

/// Sizes in bytes.
struct LevelValidateResult {
    std::int64_t PackageSize = 0;
    /// Of the folder "image", which has no say in the verdict.
    std::int64_t ImageSize = 0;
    bool CanUpload = false;
};

/// Decides whether a level's package is small enough to upload.
class LevelUploadValidator : public Counted {
public:
    static constexpr auto MAX_SIZE = static_cast<std::int64_t>(LevelLimits::kArchive.packedBytes);

    LevelUploadValidator(Ptr<LevelInfo> levelInfo, std::span<const std::uint8_t> levelData)
        : _levelInfo(std::move(levelInfo)), _packageSize(std::ssize(levelData)) {}

    /// Measures on a worker thread, and calls back in a later physics step.
    void Validate(Action<const LevelValidateResult&> callback);

private:
    Task Measure(Action<const LevelValidateResult&> callback);

    const Ptr<LevelInfo> _levelInfo;
    const std::int64_t _packageSize;
};

} // namespace Script
