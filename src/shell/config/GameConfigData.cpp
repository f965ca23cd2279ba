/*
 * Builds local paths below the data root and addresses on the servers of the set in force. Two
 * sets are held in one shared state: the defaults and the current one. `SetDeployment` replaces
 * both, while the other setters touch the current one alone. Addresses are put together at each
 * call, so a change of servers shows in the next address but not in strings built before.
 */
#include "shell/config/GameConfigData.h"

#include "account/GamePlatform.h"
#include "engine/base/Platform.h"
#include "engine/files/Files.h"
#include "engine/text/Localization.h"

namespace Script {

namespace {

struct Addresses {
    // Has to stay above `current`, which is initialized as a copy of it. Until `SetDeployment` is
    // called, both point at the local origin.
    GameConfigInfo defaults = GameConfigInfo::ForOrigin();
    GameConfigInfo current = defaults;
};

Addresses& State() { return engine::RunState<Addresses>(); }

std::optional<std::string> InCache(std::string_view cache, std::string_view rel) {
    // `JoinPath` would let a name with a leading "/" stand alone and lose the cache folder. With
    // the "/" dropped, "/a.png" in "audio" ends as "temp/audio/a.png" below the data root.
    if (rel.starts_with('/')) rel.remove_prefix(1);
    return JoinInside(GameConfigData::GetTempFolderPath(cache), rel);
}

// Ends with "/", on which `GetPackageVersionFolder` relies when it appends the file's name.
std::string PackageFolder(const std::string& platform) {
    return GamePlatform::Channel().Name + "/package/" + platform + "/";
}

} // namespace

std::string JoinPath(std::string_view first, std::string_view second) {
    // An empty first part adds no "/", so "" and "b" give "b", not "/b".
    if (first.empty() || second.starts_with('/')) return std::string(second);
    return fmt::format("{}{}{}", first, second.empty() || first.ends_with('/') ? "" : "/", second);
}

std::optional<std::string> JoinInside(const std::string& folder, std::string_view name) {
    // The check comes before the join, because `JoinPath` itself accepts names that climb out or
    // start with "/". An empty name skips it and yields the folder unchanged.
    if (!name.empty() && !engine::Files::Confine(folder, name)) return std::nullopt;
    return JoinPath(folder, name);
}

std::string GameConfigData::GetDataRootPath() { return engine::Platform::DataRoot().string(); }

// `rel` must not start with "/": `JoinPath` would then return it alone, without the data root and
// the folder.
std::string GameConfigData::In(std::string_view folder, std::string_view rel) {
    return JoinPath(JoinPath(GetDataRootPath(), folder), rel);
}

std::optional<std::string> GameConfigData::GetAudioCacheFolderPath(std::string_view rel) {
    return InCache("audio", rel);
}

std::optional<std::string> GameConfigData::GetImageCacheFolerPath(std::string_view rel) {
    return InCache("image", rel);
}

std::string GameConfigData::GetResourceServer(const std::string& platform, std::string_view rel) {
    // The backslashes are part of the folder's name on the server.
    return JoinPath(JoinPath(Info().ResourceUrl, "base\\resource\\" + platform), rel);
}

std::string GameConfigData::GetResourceVersionServer(const std::string& platform) {
    return JoinPath(Info().ResourceUrl, GamePlatform::Channel().Name + "/resource/" + platform + "/version");
}

std::string GameConfigData::GetPackageUrl(const std::string& platform, std::string_view rel) {
    return JoinPath(JoinPath(Info().ProgramUrl, PackageFolder(platform)), rel);
}

std::string GameConfigData::GetPackageVersionServer(const std::string& platform) {
    return GetPackageVersionFolder(platform, "version");
}

// Plain concatenation, unlike `GetPackageUrl`, so `ProgramVersionCheckUrl` has to end with "/".
std::string GameConfigData::GetPackageVersionFolder(const std::string& platform, const std::string& file) {
    return Info().ProgramVersionCheckUrl + PackageFolder(platform) + file;
}

std::string GameConfigData::GetHelpUrl() {
    return Info().HelpUrl + "?language=" + engine::Localization::LanguageCode();
}

std::optional<std::string> GameConfigData::GetThirdPartLoginUrl(const std::string& type) {
    const std::string* address = Info().ThirdPartLoginUrl.Find(type);
    return address ? std::optional(*address) : std::nullopt;
}

// Gives a reference into the shared state: whoever keeps it sees later changes, and has to copy
// the set to hold on to the old values.
const GameConfigInfo& GameConfigData::Info() { return State().current; }
const GameConfigInfo& GameConfigData::DefaultInfo() { return State().defaults; }
void GameConfigData::SetDeployment(GameConfigInfo info) { State() = {info, info}; }
void GameConfigData::SetGameConfigInfo(GameConfigInfo info) { State().current = std::move(info); }

// Starts from the defaults and not from the set in force, so servers set one by one before this
// call are dropped. The current set is replaced only after the text has been read, so it survives
// bad JSON.
void GameConfigData::SetConfigData(std::string_view configString) {
    GameConfigInfo info = DefaultInfo();
    info.Overlay(configString);
    SetGameConfigInfo(std::move(info));
}

void GameConfigData::SetUploadFileServer(std::string address) {
    State().current.UploadUrl = std::move(address);
}

void GameConfigData::SetDownloadFileServer(std::string address) {
    State().current.DownloadUrl = std::move(address);
}

void GameConfigData::SetThirdPartLoginUrl(std::string wxUrl, std::string qqUrl) {
    State().current.ThirdPartLoginUrl.Set("wx", std::move(wxUrl));
    State().current.ThirdPartLoginUrl.Set("qq", std::move(qqUrl));
}

} // namespace Script
