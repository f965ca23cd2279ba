#pragma once

#include "core/resources/Loader.h"

#include <filesystem>

namespace ZemCore {

/// Names a template among the sources. The game reads only packed content, so it calls back at once with
/// nothing.
class LocalLoader : public Loader {
public:
    LocalLoader(const std::string& path, Callback callback, const std::filesystem::path& rootPath,
                Values params = {})
        : Loader((rootPath / (path + ".json")).string(), std::move(callback), std::move(params)) {}

    void Load() override { Finish(); }
};

} // namespace ZemCore
