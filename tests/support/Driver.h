#pragma once

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

namespace engine::test {

/// Drives a headless engine in a temporary data root, on a clock of its own, and fails on unexpected logged
/// errors.
class Driver {
public:
    virtual ~Driver() = default;

    void SetFrameRate(int framesPerSecond) { _frameTime = 1.0 / framesPerSecond; }
    void Frames(int count = 1);
    void Run(double seconds);
    /// Runs frames until the condition holds, and throws if that takes longer than `seconds` of the game's
    /// time. While a request or a worker thread is under way the clock keeps to real time, so nothing times
    /// out early.
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds = 20);

    void SavePng(const std::filesystem::path& file);
    void ExpectError(std::string text) { _log.ExpectError(std::move(text)); }
    std::string LogText() const { return _log.Text(); }
    /// The data root.
    const std::filesystem::path& TempDir() const { return _folder.Path(); }

    virtual Engine& GetEngine() = 0;

private:
    TempFolder _folder;
    LogWatch _log;
    double _frameTime = 1.0 / 60;
};

} // namespace engine::test
