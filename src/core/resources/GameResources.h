#pragma once

#include "core/application/GameApplicationManager.h"
#include "core/resources/GameResourceConfig.h"
#include "core/resources/IResourceLoader.h"

namespace ZemCore {

/// Looks an id up in the configured tables, and starts the loader that the entry's location calls for.
class GameResources : public GameApplicationManager, public IResourceLoader {
public:
    explicit GameResources(GameApplication* application) : GameApplicationManager(application) {}

    void LoadUISource(int id, ILoader::Callback callback, Values loadParams = {}) override;
    void LoadObjectSource(int id, ILoader::Callback callback, Values loadParams = {}) override;
    void Dispose() override {}

private:
    void ConfigInit() override;
    void LoadByType(ResourceLocation location, const std::string& path, ILoader::Callback callback,
                    Values loadParams, bool once = false) const;

    Ptr<GameResourceConfig> _config = Make<GameResourceConfig>();
};

} // namespace ZemCore
