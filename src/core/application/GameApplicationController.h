#pragma once

#include "core/application/ITaskExecutor.h"

namespace ZemCore {

/// Drives the tick lists, runs the game's tasks, and passes pause, focus and quit to the application.
class GameApplicationController : public engine::Component, public ITaskExecutor {
public:
    TaskHandle StartTask(Task task) override { return Component::StartTask(std::move(task)); }
    void StopTask(TaskHandle handle) override { handle.Stop(); }

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnStep() override;
};

} // namespace ZemCore
