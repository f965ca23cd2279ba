/*
 * Derives a deployment's addresses from one host and lets JSON override them one by one.
 * `ForOrigin` fills in the whole pattern, `Overlay` puts the named values on top, and
 * `SetWebServer` rebuilds the pages that hang on the web server. `FromDeployment` runs these in an
 * order that lets a page named in the file win over a derived one.
 */
#include "shell/config/GameConfigInfo.h"

namespace Script {

// The strings are the keys of the JSON, so changing one stops existing files from setting that
// field.
void GameConfigInfo::Describe(engine::Type<GameConfigInfo>& type) {
    type.Field("DownloadUrl", &GameConfigInfo::DownloadUrl)
        .Field("UploadUrl", &GameConfigInfo::UploadUrl)
        .Field("GameUrl", &GameConfigInfo::GameUrl)
        .Field("ProgramVersionCheckUrl", &GameConfigInfo::ProgramVersionCheckUrl)
        .Field("ResourceVersionCheckUrl", &GameConfigInfo::ResourceVersionCheckUrl)
        .Field("ProgramUrl", &GameConfigInfo::ProgramUrl)
        .Field("ResourceUrl", &GameConfigInfo::ResourceUrl)
        .Field("AnalysisUrl", &GameConfigInfo::AnalysisUrl)
        .Field("HelpUrl", &GameConfigInfo::HelpUrl)
        .Field("InternalNoticeUrl", &GameConfigInfo::InternalNoticeUrl)
        .Field("ThirdPartLoginUrl", &GameConfigInfo::ThirdPartLoginUrl)
        .Field("WebUrl", &GameConfigInfo::WebUrl)
        .Field("GroupNumber", &GameConfigInfo::GroupNumber)
        .Field("GroupLink", &GameConfigInfo::GroupLink)
        .Field("FeedbackMailbox", &GameConfigInfo::FeedbackMailbox)
        .Field("DevelopmentGameUrls", &GameConfigInfo::DevelopmentGameUrls);
}

GameConfigInfo GameConfigInfo::ForOrigin(const std::string& origin) {
    GameConfigInfo info;
    info.DownloadUrl = origin + "/files/";
    info.UploadUrl = origin + "/demo/";
    info.GameUrl = info.AnalysisUrl = origin + "/app/";
    info.ProgramUrl = info.ResourceUrl = origin + "/zem_level_workshop/";
    info.ProgramVersionCheckUrl = info.ResourceVersionCheckUrl = info.ProgramUrl;
    info.SetWebServer(origin);
    return info;
}

GameConfigInfo GameConfigInfo::FromDeployment(std::string_view jsonText) {
    GameConfigInfo info = ForOrigin();
    info.Overlay(jsonText);
    // Derives the pages again, now from the file's web server. This also overwrites pages that the
    // file names, hence the second overlay.
    info.SetWebServer(info.WebUrl);
    // Pages that the file names hold over those derived from its web server.
    GameConfigInfo named = info;
    named.Overlay(jsonText);
    // The second overlay brought back `WebUrl` as the file spells it, perhaps with a "/" at the
    // end; this restores the trimmed form.
    named.WebUrl = info.WebUrl;
    return named;
}

void GameConfigInfo::Overlay(std::string_view jsonText) {
    // Kept aside so that a text naming only "wx" doesn't lose the "qq" page: `TryAdd` puts back
    // just the types that are missing after the read.
    const Map<std::string, std::string> loginPages = ThirdPartLoginUrl;
    engine::ReadContext plain;
    engine::Codec<GameConfigInfo>::Read(*this, engine::Json::Parse(jsonText), plain);
    for (const auto& [type, address] : loginPages) ThirdPartLoginUrl.TryAdd(type, address);
}

void GameConfigInfo::SetWebServer(std::string address) {
    while (address.ends_with('/')) address.pop_back();
    WebUrl = std::move(address);
    HelpUrl = WebUrl + "/hm/web/pages/";
    InternalNoticeUrl = WebUrl + "/hm/web/gameNoticeDetail?id=";
    for (const char* type : {"wx", "qq"})
        ThirdPartLoginUrl.Set(type, WebUrl + "/hm/web/login_tmp?type=" + type);
}

} // namespace Script
