#pragma once

#include "engine/base/Error.h"

#include <cstdlib>
#include <filesystem>

namespace engine::test {

/// A fresh folder that goes, with all that is in it, when this does.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "hollowmere-XXXXXX";
        _path = &Required(mkdtemp(name.data()));
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace engine::test
