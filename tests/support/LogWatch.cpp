/*
 * Copies each log line through an observer while the watch lives, and matches the logged errors
 * with the expected ones when it is destroyed.
 */
#include "support/LogWatch.h"

#include <gtest/gtest.h>

namespace engine::test {

LogWatch::LogWatch() {
    _previous = Log::SetObserver([this](LogLevel level, std::string_view line) {
        const std::scoped_lock lock(_mutex);
        _text.append(line).append("\n");
        if (level == LogLevel::Error) _errors.emplace_back(line);
    });
}

LogWatch::~LogWatch() {
    // Comes first, because the code below reads and changes the errors without taking the lock.
    Log::SetObserver(_previous);
    for (const std::string& expected : _expected) {
        // Each expected text uses up one error, so a text expected twice needs two errors that
        // contain it.
        const auto found = std::ranges::find_if(
            _errors, [&](const auto& error) { return error.find(expected) != error.npos; });
        if (found == _errors.end())
            ADD_FAILURE() << "No error was logged with: " << expected;
        else
            _errors.erase(found);
    }
    // A fault in a per-frame hook repeats itself hundreds of times.
    _errors.erase(std::unique(_errors.begin(), _errors.end()), _errors.end());
    for (const std::string& error : _errors | std::views::take(10))
        ADD_FAILURE() << "Logged error: " << error;
}

void LogWatch::ExpectError(std::string text) { _expected.push_back(std::move(text)); }

std::string LogWatch::Text() const {
    const std::scoped_lock lock(_mutex);
    return _text;
}

} // namespace engine::test
