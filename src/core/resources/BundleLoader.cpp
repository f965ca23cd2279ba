/*
 * Loads a package folder's template in one synchronous pass. Once the root file is known to exist,
 * the run's cache is tried; failing that, the root bundle's manifest tells which neighbours to
 * open before the package's own bundle. The result is cached under the folder path, the callback
 * runs, and a task closes the opened bundles at the end of the frame.
 */
#include "core/resources/BundleLoader.h"

#include "core/application/GameApplication.h"
#include "engine/assets/Bundle.h"
#include "engine/files/Files.h"

namespace ZemCore {

namespace {
struct LoadedPackages : Map<std::string, Ref<SceneObject>> {};

using Manifest = Map<std::string, List<std::string>>;

// Gives nothing both for an absent entry and for one that throws while being read or parsed; only
// the latter is logged.
std::optional<Manifest> ReadManifest(const engine::Bundle& root) {
    try {
        if (const auto bytes = root.Read("manifest", "manifest"))
            return engine::FromJsonText<Manifest>(engine::AsText(*bytes));
    } catch (const std::exception& error) {
        engine::Log::Warning("damaged package manifest: {}", error.what());
    }
    return {};
}
} // namespace

void BundleLoader::Load() {
    const std::filesystem::path folder = SourcePath();
    const std::filesystem::path rootFile = folder / "root";
    // The overload with an error code does not throw; a failed check counts as a missing file.
    if (std::error_code ignored; !std::filesystem::exists(rootFile, ignored))
        return FinishWithError("load package does not exist:" + rootFile.string());

    auto& loaded = engine::RunState<LoadedPackages>();
    if (const Ref<SceneObject>* cached = loaded.Find(SourcePath())) {
        _resource.object = *cached;
        return Finish();
    }

    const Ptr<engine::Bundle> root = engine::Bundle::Open(rootFile);
    if (!root) return FinishWithError("load package is null:" + SourcePath());
    const std::optional<Manifest> manifest = ReadManifest(*root);
    if (!manifest) return FinishWithError("load package manifest is null:" + SourcePath());

    // For the root file "effects/dust/root" this is "dust", which serves as manifest key, bundle
    // file and template name.
    const std::string name = rootFile.parent_path().filename().string();
    for (const std::string& dependency : manifest->ValueOr(name)) {
        // The manifest came with a download, so it may name only its neighbours.
        if (!engine::Files::IsPlainName(dependency)) continue;
        if (const auto bundle = engine::Bundle::Open(folder / dependency)) _bundles.push_back(bundle);
    }
    if (const auto bundle = engine::Bundle::Open(folder / name)) {
        _bundles.push_back(bundle);
        TakeTemplate(*bundle, name);
    }
    // The error returns above skip this, so a later job for the same folder starts afresh after
    // them.
    loaded.TryAdd(SourcePath(), _resource.object);
    Finish();
    GameApplication::Current().GetTaskExecutor()->StartTask(DelayUnload());
}

void BundleLoader::UnLoad(bool unloadAllLoadedObjects) {
    _bundles.clear();
    if (unloadAllLoadedObjects && _resource.object) _resource.object->Destroy();
}

Task BundleLoader::DelayUnload() {
    co_await engine::EndOfFrame();
    // The template is still in the run's cache, so only the bundles are let go.
    UnLoad(false);
}

} // namespace ZemCore
