#include "net/resources/PackageExtraction.h"

#include "engine/base/Platform.h"
#include "engine/files/Archive.h"

namespace Script {

void ExtractPackage(const engine::Path& file, const engine::Path& folder, std::stop_token stop) {
    const std::optional<Bytes> archive = engine::Files::Read(file);
    if (!archive) engine::Fail("cannot read {}", file.string());

    // The version goes last, so that an extraction which was cut short is done again.
    List<engine::Archive::Entry> entries = engine::Archive::Read(*archive);
    std::ranges::partition(entries,
                           [](const engine::Archive::Entry& entry) { return entry.name != "version"; });
    for (const auto& [name, bytes] : entries) {
        if (stop.stop_requested()) engine::Fail("the extraction was stopped");
        engine::Files::Replace(engine::Files::Confine(folder, name).value(), bytes);
    }
}

PackageExtraction::PackageExtraction(engine::Path file)
    : _worker([this, file = std::move(file), folder = engine::Platform::DataRoot()](std::stop_token stop) {
          try {
              ExtractPackage(file, folder, stop);
          } catch (const std::exception& error) {
              _failure = error.what();
          }
          _done.store(true, std::memory_order_release);
      }) {}

} // namespace Script
