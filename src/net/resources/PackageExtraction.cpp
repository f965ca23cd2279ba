#include "net/resources/PackageExtraction.h"

#include "engine/base/Platform.h"
#include "engine/files/Archive.h"

namespace Script {

void ExtractPackage(const engine::Path& file, const engine::Path& folder, std::stop_token stop) {
    // The version goes last, so that an extraction which was cut short is done again.
    engine::Archive::UnpackFile(file, folder, "version", [&] { return !stop.stop_requested(); });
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
