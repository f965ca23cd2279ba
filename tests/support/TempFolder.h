#pragma once

#include <filesystem>
#include <string_view>

namespace engine::test {

/// The one folder in the system's temporary folder (TMPDIR) below which this run of a test program writes
/// every file, made at first use. It goes when the program ends, unless `KeepRunFolder` was called or the
/// program did not end normally; HOLLOWMERE_KEEP_TEST_FILES keeps it in any case.
const std::filesystem::path& RunFolder();
/// Keeps the run's folder, and says where it is, for a run that failed.
void KeepRunFolder();

/// Where a test puts a picture for a person to look at: in the run's folder, so kept when a test fails.
inline std::filesystem::path PicturePath(std::string_view name) { return RunFolder() / name; }

/// A fresh folder in the run's folder that goes, with all that is in it, when this does; unless the test has
/// failed by then, or HOLLOWMERE_KEEP_TEST_FILES is set, when it stays and its path is printed.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace engine::test
