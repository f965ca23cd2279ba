#pragma once

#include "core/Prelude.h"
#include "core/application/ITaskExecutor.h"

#include <deque>

namespace Script {

/// Fetches files one at a time, each to the same relative path below a local root. It serves one run: the
/// error and the completion both drop all listeners.
class RemoteSourceLoader : public Counted {
public:
    RemoteSourceLoader(std::string remoteUrl, std::string localRoot, Link<ITaskExecutor> executor);

    /// After each written file, with its path and the share of the queue that is done.
    Event<const std::string&, float> LoadProgressEvent;
    /// A file could not be fetched or written, or its path leads outside the root.
    Event<> LoadErrorEvent;
    Event<> LoadCompleteEvent;

    void Load(std::deque<std::string> relativePaths);
    void RemoveAllEvent();

private:
    void LoadOne();
    Task LoadCurrent();
    bool WriteToFile(const Bytes& bytes) const;
    void End(const Event<>& outcome);

    Link<ITaskExecutor> _coroutineExecutor;
    std::string _remoteUrl;
    std::string _localRoot;
    std::deque<std::string> _resList;
    std::string _current;
    int _totalCount = 0;
    int _loadedCount = 0;
};

} // namespace Script
