#pragma once

#include "core/resources/ILoader.h"

namespace ZemCore {

/// Loads templates by resource id. The callback may run inside the call or frames later; for an id that the
/// table lacks it never runs.
class IResourceLoader {
public:
    virtual ~IResourceLoader() = default;

    virtual void LoadUISource(int id, ILoader::Callback callback, Values loadParams = {}) = 0;
    virtual void LoadObjectSource(int id, ILoader::Callback callback, Values loadParams = {}) = 0;
    virtual void Dispose() = 0;
};

} // namespace ZemCore
