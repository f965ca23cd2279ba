#pragma once

#include "desktop/Listeners.h"
#include "engine/files/Files.h"
#include "engine/scene/Component.h"

#include <mutex>
#include <thread>

namespace desktop {

/// Walks a folder on a thread of its own, and hands what it finds to the listener frame by frame.
/// It removes its object when it is done; destroying that earlier stops the walk.
class MusicSearch : public engine::Component {
public:
    void Begin(engine::Path folder, engine::Ptr<IFileListener> listener);

protected:
    void OnFrame() override;
    void OnDestroyed() override { _walker.request_stop(); }

private:
    using Report = std::function<void(IFileListener&)>;

    void Walk(const engine::Path& folder, const std::stop_token& stop);
    void Post(Report report);
    void PostEnd(Report report);

    engine::Ptr<IFileListener> _listener;
    std::mutex _mutex;
    std::vector<Report> _reports;
    /// Last, so that it is joined before the rest goes.
    std::jthread _walker;
};

} // namespace desktop
