#pragma once

#include "engine/base/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace engine::test {

/// Listens to the log, and fails the test for each error that was not expected and each expected one that
/// never came.
class LogWatch {
public:
    LogWatch();
    LogWatch(const LogWatch&) = delete;
    ~LogWatch();

    /// Expects one error that contains the text, before or after this call.
    void ExpectError(std::string text);
    /// Every line so far, of any level.
    std::string Text() const;

private:
    mutable std::mutex _mutex;
    Log::Observer _previous;
    std::vector<std::string> _errors;
    std::vector<std::string> _expected;
    std::string _text;
};

} // namespace engine::test
