#pragma once

#include "core/application/ITaskExecutor.h"
#include "core/resources/Loader.h"

namespace ZemCore {

/// Loads a built-in template, or a copy of it, and calls back on the next frame.
class ResourcesLoader : public Loader {
public:
    ResourcesLoader(std::string path, Link<ITaskExecutor> tasks, bool instantiate, Callback callback,
                    Values params = {})
        : Loader(std::move(path), std::move(callback), std::move(params)),
          _tasks(std::move(tasks)),
          _instantiate(instantiate) {}

    void Load() override { _tasks->StartTask(LoadAsync()); }

private:
    Task LoadAsync();

    Link<ITaskExecutor> _tasks;
    bool _instantiate;
};

} // namespace ZemCore
