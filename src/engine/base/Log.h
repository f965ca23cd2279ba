#pragma once

#include <fmt/core.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The program's log. Safe to use from any thread.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    static void Write(LogLevel level, std::string_view line);

    /// From now on every line also goes to this file, which is started afresh. An empty path ends that.
    static void SetFile(const std::filesystem::path& file);

    using Observer = std::function<void(LogLevel, std::string_view)>;
    /// Hands every line to the observer in place of the terminal, and returns the previous observer.
    static Observer SetObserver(Observer observer);
};

/// Runs one entry point into the game: an error is logged, and answered with false.
template <class F>
bool Guarded(std::string_view what, F&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}: {}", what, error.what());
        return false;
    }
}

} // namespace engine
