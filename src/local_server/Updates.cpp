#include "engine/files/Archive.h"
#include "engine/files/Digest.h"
#include "local_server/Areas.h"

namespace local_server {
namespace {

constexpr std::string_view kPackageName = "source.qvp";

/// Serves the program's own package as the newest there is.
WebReply Serve(const LocalServer::Settings& settings, std::string_view path) {
    const auto builtIn = [&](std::string_view name) {
        return engine::Files::ReadText(settings.builtInRoot / name).value_or("");
    };
    const std::string version = builtIn("version");

    // "<channel>/package/<platform>/version" and "<channel>/resource/<platform>/version".
    if (!path.starts_with("base/") && path.ends_with("/version"))
        return {path.find("/package/") != path.npos ? settings.programVersion : version};

    // The rest lies below "base/resource/<platform>/".
    constexpr std::string_view kResourceRoot = "base/resource/";
    if (!path.starts_with(kResourceRoot)) return WebReply::NotFound();
    path.remove_prefix(path.find('/', kResourceRoot.size()) + 1);
    const std::string package = builtIn(kPackageName);
    if (path == kPackageName) return {package, "application/zip"};
    if (path == "res_packge_info")
        return WebReply::Of(Json::Members{{"Name", std::string(kPackageName)},
                                          {"Size", package.size()},
                                          {"Md5", engine::Digest::Md5(package)}});
    for (const engine::Archive::Entry& entry : engine::Archive::Read(engine::AsBytes(package)))
        if (path == version + "/" + entry.name)
            return {std::string(engine::AsText(entry.bytes)), "application/octet-stream"};
    return WebReply::NotFound();
}

} // namespace

void AddUpdates(Service& service) {
    service.Route(kWorkshopRoot, [&service](const WebRequest& request) {
        return Serve(service.settings,
                     std::string_view(request.path).substr(std::string_view(kWorkshopRoot).size()));
    });
}

} // namespace local_server
