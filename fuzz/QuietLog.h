#pragma once

#include "engine/base/Log.h"

// Refused inputs are logged, a line or more each: millions of lines that would bury the fuzzer's own reports.
// A crash is still reported by the sanitizers and the fuzzer, which do not write through the log.
inline const bool kQuietLog = (engine::Log::SetObserver([](engine::LogLevel, std::string_view) {}), true);
