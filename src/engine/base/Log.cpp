/*
 * Sends each line to the log file, if one is open, and then to the observer or, without one, to
 * stderr, which gets no Info lines. All of this state sits in one static object, and its mutex is
 * held throughout each write or change.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <optional>

namespace engine {
namespace {

struct Outputs {
    // Recursive because SetFile still holds it when its Warning comes back through Write. The
    // single-threaded sinks below do no locking of their own.
    std::recursive_mutex mutex;
    spdlog::logger terminal{"", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::optional<spdlog::logger> file;
    Log::Observer observer;
};

Outputs& GetOutputs() {
    static Outputs outputs;
    return outputs;
}

} // namespace

void Log::Write(LogLevel level, std::string_view line) {
    constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    const auto severity = kLevels[static_cast<int>(level)];
    Outputs& outputs = GetOutputs();
    const std::scoped_lock lock(outputs.mutex);
    if (outputs.file) outputs.file->log(severity, line);
    if (outputs.observer)
        outputs.observer(level, line);
    else if (level != LogLevel::Info)
        outputs.terminal.log(severity, line);
}

void Log::SetFile(const std::filesystem::path& file) {
    Outputs& outputs = GetOutputs();
    const std::scoped_lock lock(outputs.mutex);
    // The old file closes first, so after a failed open the warning reaches only the observer or
    // stderr.
    outputs.file.reset();
    if (file.empty()) return;
    try {
        outputs.file.emplace("", std::make_shared<spdlog::sinks::basic_file_sink_st>(file, true));
        outputs.file->flush_on(spdlog::level::info);
    } catch (const spdlog::spdlog_ex& error) {
        Warning("no log file: {}", error.what());
    }
}

Log::Observer Log::SetObserver(Observer observer) {
    const std::scoped_lock lock(GetOutputs().mutex);
    return std::exchange(GetOutputs().observer, std::move(observer));
}

} // namespace engine
