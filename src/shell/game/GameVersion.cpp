/*
 * Holds three versions for the run: the program's, the server's and that of the installed
 * resources. ParseVersion without arguments fills the first and last, the last from a small file
 * in the data folder, while SetRemoteVersion fills the second. Until then each is zero.
 */
#include "shell/game/GameVersion.h"

#include "engine/files/Files.h"
#include "engine/text/Unicode.h"
#include "shell/config/GameConfigData.h"

namespace Script {

namespace {

using engine::unicode::ParseInt;

struct Versions {
    VersionData local;
    VersionData remote;
    int resources = 0;
};

Versions& State() { return engine::RunState<Versions>(); }

} // namespace

std::string VersionData::ToString() const {
    return fmt::format("{}.{}.{}", GameVersion, FeatureVersion, InnverVersion);
}

void GameVersion::ParseVersion() {
    State().local = ParseVersion(ClientVersion::Version);
    ResVersion() = 0;
    if (!HasVersionFile()) return;

    const std::optional<std::string> text = engine::Files::ReadText(GetVersionFilePath());
    // An empty file is kept and counts as 0; one that cannot be read or holds no number is removed
    // below.
    if (text && text->empty()) return;
    if (const std::optional<int> number = text ? ParseInt(*text) : std::nullopt)
        ResVersion() = *number;
    else
        std::filesystem::remove(GetVersionFilePath());
}

// "1.2.39" gives 1, 2 and 39, and a fourth part would be ignored. "1.2" and "1.x.3" both give
// 0.0.0.
VersionData GameVersion::ParseVersion(std::string_view versionData) {
    const List<std::string> parts = engine::unicode::Split(versionData, ".");
    if (parts.Count() < 3) return {};
    const std::optional<int> game = ParseInt(parts[0]), feature = ParseInt(parts[1]),
                             inner = ParseInt(parts[2]);
    return game && feature && inner ? VersionData{*game, *feature, *inner} : VersionData();
}

void GameVersion::SetRemoteVersion(std::string_view versionString) {
    State().remote = ParseVersion(versionString);
}

const VersionData& GameVersion::LocalVersion() { return State().local; }
const VersionData& GameVersion::RemoteVersion() { return State().remote; }
// Returned by reference so that callers can assign it.
int& GameVersion::ResVersion() { return State().resources; }

bool GameVersion::HasVersionFile() { return engine::Files::Exists(GetVersionFilePath()); }

std::string GameVersion::GetVersionFilePath() {
    return JoinPath(GameConfigData::GetDataRootPath(), VersionFileName);
}

// Changes the file but not ResVersion(). The text must be one whole number, or the next
// ParseVersion deletes the file.
void GameVersion::SaveToLocalVersion(std::string_view versionData) {
    engine::Files::Replace(GetVersionFilePath(), versionData);
}

} // namespace Script
