#include "app/LevelUploads.h"

#include "engine/files/Files.h"
#include "levels/files/LevelPackage.h"

namespace app {

std::function<local_server::LevelPackageVerdict(std::span<const std::uint8_t>)>
LevelPackageCheck(const std::filesystem::path& builtInRoot) {
    const std::optional<std::string> table =
        engine::Files::ReadText(builtInRoot / "tables" / "stage_data.json");
    if (!table) engine::Fail("the stage table is missing from {}", builtInRoot.string());
    return [limits = Script::LevelLimits::FromStageTable(*table)](std::span<const std::uint8_t> package) {
        Script::UploadedLevelCheck check = Script::CheckUploadedLevel(package, limits);
        return local_server::LevelPackageVerdict{std::move(check.refusal), std::move(check.uploadedTrack)};
    };
}

} // namespace app
