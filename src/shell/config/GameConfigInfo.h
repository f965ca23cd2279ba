#pragma once

#include "core/Prelude.h"

namespace Script {

/// The addresses of one deployment's servers. Each base address ends with "/".
struct GameConfigInfo {
    std::string DownloadUrl;
    std::string UploadUrl;
    std::string GameUrl;
    std::string ProgramVersionCheckUrl;
    std::string ResourceVersionCheckUrl;
    std::string ProgramUrl;
    std::string ResourceUrl;
    std::string AnalysisUrl;
    std::string HelpUrl;
    /// Takes a notice's id at its end.
    std::string InternalNoticeUrl;
    /// The login pages, under "wx" and "qq".
    Map<std::string, std::string> ThirdPartLoginUrl;
    /// The web server, without a "/" at the end.
    std::string WebUrl;
    /// The number of the players' group, and the page on which to join it.
    std::string GroupNumber, GroupLink;
    /// Where the feedback form's mail goes.
    std::string FeedbackMailbox = "feedback@hollowmere.invalid";
    /// The game servers that the developer panel offers besides `GameUrl`.
    List<std::string> DevelopmentGameUrls{"http://localhost:8091/app/", "http://localhost:8092/app/",
                                          "http://localhost:8093/app/"};

    static void Describe(engine::Type<GameConfigInfo>& type);

    /// Every server on one host, as in "http://127.0.0.1:8090".
    static GameConfigInfo ForOrigin(const std::string& origin = "http://localhost:8090");
    /// Reads a deployment's file, in which the web pages lie on `WebUrl` unless they are named. Throws for
    /// bad JSON.
    static GameConfigInfo FromDeployment(std::string_view jsonText);

    /// Takes the addresses that the text names, and keeps the others.
    void Overlay(std::string_view jsonText);
    /// Moves the web server, and every page with it.
    void SetWebServer(std::string address);
};

} // namespace Script
