/*
 * Turns a resource id into a running load job. The id is looked up in the UI or the object table,
 * and the entry's location then picks the loader and the root that goes with it. The job is not
 * stored here, so its outcome reaches the caller only through the callback.
 */
#include "core/resources/GameResources.h"

#include "core/application/GameApplication.h"
#include "core/resources/BlockLoader.h"
#include "core/resources/HttpLoader.h"
#include "core/resources/LocalLoader.h"
#include "core/resources/ResourcesLoader.h"

namespace ZemCore {

// Until this has run, the tables are those of an empty default configuration and no id is found.
void GameResources::ConfigInit() {
    _config = _gameApplication->GameApplicationConfig()->GameResourceConfigData;
}

void GameResources::LoadUISource(int id, ILoader::Callback callback, Values loadParams) {
    if (const auto item = _config->UiResourceData.ValueOr(id))
        // A screen is made once, so a built-in layout comes as the screen itself, not as a template to copy.
        LoadByType(item->Location, item->Path, std::move(callback), std::move(loadParams), true);
}

void GameResources::LoadObjectSource(int id, ILoader::Callback callback, Values loadParams) {
    // `once` stays false here, so a built-in object arrives as a template, to be copied for each
    // instance.
    if (const auto item = _config->ObjectResourceData.ValueOr(id))
        LoadByType(item->Location, item->Path, std::move(callback), std::move(loadParams));
}

void GameResources::LoadByType(ResourceLocation location, const std::string& path, ILoader::Callback callback,
                               Values loadParams, bool once) const {
    const Link<ITaskExecutor>& tasks = _gameApplication->GetTaskExecutor();
    // Each location has its own case and there is no default, so a value outside the enum starts
    // no loader.
    switch (location) {
    case ResourceLocation::BuiltIn:
        return Make<ResourcesLoader>(path, tasks,
                                     once ? ResourcesLoader::Result::Once : ResourcesLoader::Result::Template,
                                     callback, loadParams)
            ->Load();
    case ResourceLocation::BlockBundle:
        // Block entries share the "block" package folder; the entry's path names the template
        // inside the bundle.
        return Make<BlockLoader>(_config->GetPackagePath("block"), path, callback, loadParams)->Load();
    case ResourceLocation::Http:
        // This loader brings bytes, not a template, so the callback must look at the other half of
        // the result.
        return Make<HttpLoader>(_config->GetRemotePath(path), tasks, callback, loadParams)->Load();
    case ResourceLocation::Development:
        return Make<LocalLoader>(path, callback, "content/templates", loadParams)->Load();
    }
}

} // namespace ZemCore
