/*
 * Downloads a queue of files strictly in turn: LoadOne takes the next path, and LoadCurrent
 * fetches and writes it, then calls LoadOne again. Both steps share _current, which works because
 * one file is under way at a time. The first failure ends the run and leaves the rest of the queue
 * unfetched.
 */
#include "net/resources/RemoteSourceLoader.h"

#include "engine/files/Files.h"
#include "net/resources/Fetch.h"

namespace Script {

RemoteSourceLoader::RemoteSourceLoader(std::string remoteUrl, std::string localRoot,
                                       Link<ITaskExecutor> executor)
    : _coroutineExecutor(std::move(executor)),
      _remoteUrl(std::move(remoteUrl)),
      _localRoot(std::move(localRoot)) {}

void RemoteSourceLoader::Load(std::deque<std::string> relativePaths) {
    _resList = std::move(relativePaths);
    _totalCount = static_cast<int>(_resList.size());
    LoadOne();
}

void RemoteSourceLoader::RemoveAllEvent() {
    LoadProgressEvent.Clear();
    LoadErrorEvent.Clear();
    LoadCompleteEvent.Clear();
}

void RemoteSourceLoader::LoadOne() {
    // An empty queue therefore completes inside Load.
    if (_resList.empty()) return End(LoadCompleteEvent);
    _current = _resList.front();
    _resList.pop_front();
    _coroutineExecutor->StartTask(LoadCurrent());
}

Task RemoteSourceLoader::LoadCurrent() {
    const auto request = Fetch(_remoteUrl + _current);
    co_await Arrival(request);
    if (!request->Response().IsSuccess() || !WriteToFile(request->Response().body))
        co_return End(LoadErrorEvent);

    // Raised only after the file is written. With four files the shares are 0.25, 0.5, 0.75 and 1.
    LoadProgressEvent(_current, static_cast<float>(++_loadedCount) / static_cast<float>(_totalCount));
    LoadOne();
}

bool RemoteSourceLoader::WriteToFile(const Bytes& bytes) const {
    const std::optional<engine::Path> target = engine::Files::Confine(_localRoot, _current);
    return target && engine::Files::TryReplace(*target, bytes);
}

void RemoteSourceLoader::End(const Event<>& outcome) {
    // A listener may drop the last other reference to this loader, so self keeps it alive until
    // the listeners are cleared.
    const Ptr<RemoteSourceLoader> self = this;
    outcome();
    RemoveAllEvent();
}

} // namespace Script
