#pragma once

#include "core/resources/Loader.h"

#include <filesystem>

namespace ZemCore {

/// Takes a template from the block bundle, which stays open for the run. Calls back inside `Load`.
class BlockLoader : public Loader {
public:
    BlockLoader(std::filesystem::path rootPath, std::string sourcePath, Callback callback, Values params = {})
        : Loader(std::move(sourcePath), std::move(callback), std::move(params)),
          _rootPath(std::move(rootPath)) {}

    void Load() override;

private:
    std::filesystem::path _rootPath;
};

} // namespace ZemCore
