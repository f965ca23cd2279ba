#include "engine/base/Log.h"
#include "engine/files/Archive.h"
#include "engine/files/Digest.h"
#include "local_server/Areas.h"

#include <mutex>

namespace local_server {
namespace {

constexpr std::string_view kPackageName = "source.qvp";

/// The program's own package, which does not change while the program runs. Only its version is held: the
/// package is read when it is asked for, and a file of it alone from the package's directory.
class BuiltInPackage {
public:
    explicit BuiltInPackage(const engine::Path& root)
        : version(engine::Files::ReadText(root / "version").value_or("")), path(root / kPackageName) {}

    const std::string version;
    const engine::Path path;

    std::string Whole() const { return engine::Files::ReadText(path).value_or(""); }

    /// By its name in the package.
    std::optional<std::string> File(const std::string& name) const {
        try {
            if (std::optional<engine::Bytes> bytes = engine::Archive::ReadEntry(path, name))
                return std::string(engine::AsText(*bytes));
        } catch (const engine::Error& error) {
            engine::Log::Error("local server: the built-in package cannot be read: {}", error.what());
        }
        return std::nullopt;
    }

    /// The package's size and sum, taken at the first request for them.
    std::pair<std::size_t, std::string> SizeAndSum() {
        std::call_once(_summed, [this] {
            const std::string whole = Whole();
            _size = whole.size();
            _md5 = engine::Digest::Md5(whole);
        });
        return {_size, _md5};
    }

private:
    std::once_flag _summed;
    std::size_t _size = 0;
    std::string _md5;
};

/// Serves the program's own package as the newest there is.
WebReply Serve(const LocalServer::Settings& settings, BuiltInPackage& built, std::string_view path) {
    // "<channel>/package/<platform>/version" and "<channel>/resource/<platform>/version".
    if (!path.starts_with("base/") && path.ends_with("/version"))
        return {path.find("/package/") != path.npos ? settings.programVersion : built.version};

    // The rest lies below "base/resource/<platform>/".
    constexpr std::string_view kResourceRoot = "base/resource/";
    if (!path.starts_with(kResourceRoot)) return WebReply::NotFound();
    path.remove_prefix(path.find('/', kResourceRoot.size()) + 1);
    if (path == kPackageName) return {.contentType = "application/zip", .file = built.path};
    if (path == "res_packge_info") {
        const auto [size, md5] = built.SizeAndSum();
        return WebReply::Of(Json::Members{{"Name", std::string(kPackageName)}, {"Size", size}, {"Md5", md5}});
    }
    // "<version>/<name in the package>".
    const std::size_t slash = path.find('/');
    if (slash == path.npos || path.substr(0, slash) != built.version) return WebReply::NotFound();
    if (std::optional<std::string> file = built.File(std::string(path.substr(slash + 1))))
        return {std::move(*file), "application/octet-stream"};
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
