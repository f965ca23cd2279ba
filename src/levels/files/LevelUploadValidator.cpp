/*
 * Judges a package by the byte count taken at construction, while the size of the level's image
 * folder is measured on another thread and only reported alongside.
 */
#include "levels/files/LevelUploadValidator.h"

#include "core/application/GameApplication.h"
#include "core/utils/SystemUtil.h"
#include "levels/files/LevelSourceHandler.h"

#include <future>

namespace Script {

void LevelUploadValidator::Validate(Action<const LevelValidateResult&> callback) {
    GameApplication::Current().GetTaskExecutor()->StartTask(Measure(std::move(callback)));
}

Task LevelUploadValidator::Measure(Action<const LevelValidateResult&> callback) {
    const std::filesystem::path images =
        LevelSourceHandler(LevelType::Local, _levelInfo->Id).GetImageDirectoryPath();
    std::future<std::int64_t> imageSize =
        std::async(std::launch::async, SystemUtil::GetDirectorySize, images);
    // The step comes before the first look at the future, so the callback runs after at least one
    // step even if the measuring is already done.
    do co_await engine::NextStep();
    while (imageSize.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready);
    // A package of exactly `MAX_SIZE` bytes still passes.
    callback({_packageSize, imageSize.get(), _packageSize <= MAX_SIZE});
}

} // namespace Script
