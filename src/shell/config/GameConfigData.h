#pragma once

#include "shell/config/GameConfigInfo.h"

namespace Script {

/// Puts one "/" between two parts of a path or an address. A second part that starts with "/" stands alone.
std::string JoinPath(std::string_view first, std::string_view second);
/// The same for a name from outside: nothing if it would leave the folder. An empty name gives the folder.
std::optional<std::string> JoinInside(const std::string& folder, std::string_view name);

/// Builds every path below the data root and every server address. Only the cache paths check their argument.
class GameConfigData {
public:
    static std::string GetDataRootPath();
    static std::string GetStorageRootPath() { return In("storage/"); }
    static std::string GetPackageRootPath() { return In("storage/package/"); }
    static std::string GetAdventueLevelThumbnailPath() { return In("storage/image/adventure/"); }
    static std::string GetLevelTempletePath() { return In("level_template"); }
    static std::string GetConfigDataRootPath(std::string_view rel = {}) { return In("storage/data", rel); }
    static std::string GetImageRootPath(std::string_view rel = {}) { return In("storage/image/", rel); }
    static std::string GetAudioPackgeRootPath(std::string_view rel = {}) { return In("storage/audio", rel); }
    static std::string GetAudioEffectRootPath(std::string_view rel = {}) { return In("storage/audio/", rel); }
    static std::string GetEffectRootPath(std::string_view rel = {}) { return In("storage/effect/", rel); }
    static std::string GetInternalLevelPath(std::string_view rel = {}) { return In("storage/level/", rel); }
    static std::string GetBuildinPath(std::string_view rel = {}) { return In("storage/buildin/", rel); }
    static std::string GetClothingPath(std::string_view rel = {}) { return In("storage/clothing/", rel); }
    static std::string GetPortraitPath(std::string_view rel = {}) {
        return In("storage/image/portrait/", rel);
    }
    static std::string GetClassicEmitterPath(std::string_view rel = {}) {
        return In("storage/emitter/", rel);
    }
    static std::string GetLevelFilePath(std::string_view rel = {}) { return In("level_files", rel); }
    static std::string GetUserDataPath(std::string_view rel = {}) { return In("user_data/", rel); }
    static std::string GetTempFolderPath(std::string_view rel = {}) { return In("temp/", rel); }

    /// Both drop one leading "/", and give nothing for a name that would leave the cache.
    static std::optional<std::string> GetAudioCacheFolderPath(std::string_view rel);
    static std::optional<std::string> GetImageCacheFolerPath(std::string_view rel);

    static std::string GetGameServer(const std::string& relatePath) { return Info().GameUrl + relatePath; }
    static std::string GetUploadFileServer(const std::string& rel) { return Info().UploadUrl + rel; }
    static std::string GetDownloadFileServer(const std::string& rel) { return Info().DownloadUrl + rel; }
    static std::string GetDataAnalysisServer(const std::string& rel) { return Info().AnalysisUrl + rel; }
    /// For a path that starts with "/".
    static std::string GetWebServer(const std::string& path) { return Info().WebUrl + path; }
    static std::string GetResourceServer(const std::string& platform, std::string_view rel);
    static std::string GetResourceVersionServer(const std::string& platform);
    static std::string GetPackageUrl(const std::string& platform, std::string_view rel);
    static std::string GetPackageVersionServer(const std::string& platform);
    static std::string GetPackageVersionFolder(const std::string& platform, const std::string& file);
    static std::string GetHelpUrl();
    static std::string GetInternalNoticeUrl() { return Info().InternalNoticeUrl; }
    static std::optional<std::string> GetThirdPartLoginUrl(const std::string& type);

    /// The set in force, and the one that the run started with.
    static const GameConfigInfo& Info();
    static const GameConfigInfo& DefaultInfo();
    /// Makes the set both of these. The program calls it before the game starts.
    static void SetDeployment(GameConfigInfo info);

    static void SetGameConfigInfo(GameConfigInfo info);
    /// From JSON, in which a missing key stands for the default.
    static void SetConfigData(std::string_view configString);
    static void SetUploadFileServer(std::string address);
    static void SetDownloadFileServer(std::string address);
    static void SetThirdPartLoginUrl(std::string wxUrl, std::string qqUrl);

private:
    static std::string In(std::string_view folder, std::string_view rel = {});
};

} // namespace Script
