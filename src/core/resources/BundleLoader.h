#pragma once

#include "core/resources/Loader.h"

#include <filesystem>

namespace ZemCore {

/// Loads the template of a package folder, once per run. Calls back inside `Load`.
///
/// The folder "dust" holds the bundle "dust" with the template "dust", and the bundle "root", whose entry
/// "manifest" (of that kind) maps each bundle's name to those it depends on: `{"dust": []}`.
class BundleLoader : public Loader {
public:
    BundleLoader(const std::filesystem::path& folder, Callback callback, Values params = {})
        : Loader(folder.string(), std::move(callback), std::move(params)) {}

    void Load() override;
    /// Closes the bundles that this job opened.
    void UnLoad(bool unloadAllLoadedObjects);

private:
    Task DelayUnload();

    List<Ptr<engine::Bundle>> _bundles;
};

} // namespace ZemCore
