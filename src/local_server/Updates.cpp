#include "engine/base/Log.h"
#include "engine/files/Archive.h"
#include "engine/files/Digest.h"
#include "local_server/Areas.h"

namespace local_server {
namespace {

constexpr std::string_view kPackageName = "source.qvp";

/// The program's own package, read and unpacked once: its files do not change while the program runs.
struct BuiltInPackage {
    explicit BuiltInPackage(const engine::Path& root) {
        const auto builtIn = [&](std::string_view name) {
            return engine::Files::ReadText(root / name).value_or("");
        };
        version = builtIn("version");
        package = builtIn(kPackageName);
        md5 = engine::Digest::Md5(engine::AsBytes(package));
        try {
            for (engine::Archive::Entry& entry : engine::Archive::Read(engine::AsBytes(package)))
                files.Set(version + "/" + entry.name, std::string(engine::AsText(entry.bytes)));
        } catch (const engine::Error& error) {
            engine::Log::Error("local server: the built-in package cannot be read: {}", error.what());
        }
    }

    std::string version, package, md5;
    /// By "<version>/<name in the package>".
    engine::Map<std::string, std::string> files;
};

/// Serves the program's own package as the newest there is.
WebReply Serve(const LocalServer::Settings& settings, const BuiltInPackage& built, std::string_view path) {
    // "<channel>/package/<platform>/version" and "<channel>/resource/<platform>/version".
    if (!path.starts_with("base/") && path.ends_with("/version"))
        return {path.find("/package/") != path.npos ? settings.programVersion : built.version};

    // The rest lies below "base/resource/<platform>/".
    constexpr std::string_view kResourceRoot = "base/resource/";
    if (!path.starts_with(kResourceRoot)) return WebReply::NotFound();
    path.remove_prefix(path.find('/', kResourceRoot.size()) + 1);
    if (path == kPackageName) return {built.package, "application/zip"};
    if (path == "res_packge_info")
        return WebReply::Of(Json::Members{
            {"Name", std::string(kPackageName)}, {"Size", built.package.size()}, {"Md5", built.md5}});
    if (const std::string* file = built.files.Find(std::string(path)))
        return {*file, "application/octet-stream"};
    return WebReply::NotFound();
}

} // namespace

void AddUpdates(Service& service) {
    // Made on the first request, which the service answers alone.
    service.Route(kWorkshopRoot, [&service, built = std::shared_ptr<BuiltInPackage>()](
                                     const WebRequest& request) mutable {
        if (!built) built = std::make_shared<BuiltInPackage>(service.settings.builtInRoot);
        return Serve(service.settings, *built,
                     std::string_view(request.path).substr(std::string_view(kWorkshopRoot).size()));
    });
}

} // namespace local_server
