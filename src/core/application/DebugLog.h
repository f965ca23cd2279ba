#pragma once

#include "core/Prelude.h"

namespace ZemCore {

/// Writes any value that can be formatted to the engine's log.
class DebugLog {
public:
    static void Log(const auto& value) { engine::Log::Info("{}", value); }
    static void Warning(const auto& value) { engine::Log::Warning("{}", value); }
    static void Error(const auto& value) { engine::Log::Error("{}", value); }
};

} // namespace ZemCore
