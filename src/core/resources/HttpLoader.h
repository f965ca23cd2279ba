#pragma once

#include "core/application/ITaskExecutor.h"
#include "core/resources/Loader.h"

namespace ZemCore {

/// Downloads bytes. Any status but 200 gives no resource and no message.
class HttpLoader : public Loader {
public:
    HttpLoader(std::string url, Link<ITaskExecutor> tasks, Callback callback, Values params = {})
        : Loader(std::move(url), std::move(callback), std::move(params)), _tasks(std::move(tasks)) {}

    /// In seconds.
    int Timeout = 1;

    const std::string& Url() const { return SourcePath(); }
    void Load() override { _tasks->StartTask(Download()); }

private:
    Task Download();

    Link<ITaskExecutor> _tasks;
};

} // namespace ZemCore
