#pragma once

#include "core/Prelude.h"

namespace ZemCore {

/// Runs tasks that belong to no scene object of their own.
class ITaskExecutor {
public:
    virtual ~ITaskExecutor() = default;

    virtual TaskHandle StartTask(Task task) = 0;
    virtual void StopTask(TaskHandle handle) = 0;
};

} // namespace ZemCore
