// Level and resource packages come from other players: unpacking one may fail, but may write nothing outside
// its folder and never more than the limits allow.

#include "QuietLog.h"
#include "engine/base/SanitizerOptions.h"
#include "engine/files/Archive.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::test::TempFolder root;
    constexpr engine::ArchiveLimits kLimits{.totalBytes = 1 << 20, .entries = 64};
    const fs::path folder = root.Path() / "level";
    try {
        engine::Archive::Unpack({data, size}, folder, kLimits);
    } catch (const engine::Error&) {
    }

    std::uintmax_t written = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root.Path())) {
        const fs::path relative = entry.path().lexically_relative(folder);
        if (relative.empty() || *relative.begin() == "..") std::abort();
        if (entry.is_regular_file()) written += entry.file_size();
    }
    if (written > kLimits.totalBytes) std::abort();
    fs::remove_all(folder);
    return 0;
}
