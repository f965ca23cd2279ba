#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace Script {

struct ClientVersion {
    static constexpr const char* Version = "1.2.39";
};

struct VersionData {
    int GameVersion = 0;
    int FeatureVersion = 0;
    int InnverVersion = 0;

    std::string ToString() const;
    auto operator<=>(const VersionData&) const = default;
};

/// The version of the program, that of the server's, and that of the installed resources.
class GameVersion {
public:
    static constexpr const char* VersionFileName = "version";

    /// Reads this program's version and that of the resources. A damaged version file is deleted, and counts
    /// as 0.
    static void ParseVersion();
    /// 0.0.0 unless the text starts with three numbers.
    static VersionData ParseVersion(std::string_view versionData);
    static void SetRemoteVersion(std::string_view versionString);
    /// Whether the server's version is later than this one.
    static bool CompareVersion() { return RemoteVersion() > LocalVersion(); }

    static const VersionData& LocalVersion();
    static const VersionData& RemoteVersion();
    static int& ResVersion();

    static bool HasVersionFile();
    static std::string GetVersionFilePath();
    /// Throws if the file cannot be written.
    static void SaveToLocalVersion(std::string_view versionData);
};

} // namespace Script
