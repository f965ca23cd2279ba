#pragma once

#include "core/application/ITaskExecutor.h"
#include "core/resources/Loader.h"

namespace ZemCore {

/// Loads a built-in template, a copy of it, or for what is made once a live tree of it that is not kept, and
/// calls back on the next frame.
class ResourcesLoader : public Loader {
public:
    enum class Result { Template, Copy, Once };

    ResourcesLoader(std::string path, Link<ITaskExecutor> tasks, Result result, Callback callback,
                    Values params = {})
        : Loader(std::move(path), std::move(callback), std::move(params)),
          _tasks(std::move(tasks)),
          _result(result) {}

    void Load() override { _tasks->StartTask(LoadAsync()); }

private:
    Task LoadAsync();

    Link<ITaskExecutor> _tasks;
    Result _result;
};

} // namespace ZemCore
