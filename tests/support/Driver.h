#pragma once

#include "engine/Engine.h"
#include "engine/input/InputEvent.h"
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
    /// Runs that much of the game's time; while a request is under way the clock keeps to real time.
    void Run(double seconds);
    /// Runs frames until the condition holds, and throws if that takes longer than `seconds` of the game's
    /// time. While a request or a worker thread is under way the clock keeps to real time, so nothing times
    /// out early.
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds = 20);

    /// An active object, by its name or by a path such as "LoginPanel/OkBtn", which may skip levels.
    Ref<SceneObject> Find(std::string_view path) const;
    bool IsShown(std::string_view path) const { return static_cast<bool>(Find(path)); }
    /// Whether a press on the middle of the control would reach it.
    bool IsWithinReach(std::string_view path) const;
    /// Whether an active label contains the text.
    bool ShowsText(std::string_view text) const;
    void WaitFor(std::string_view path);
    void WaitForText(std::string_view text);

    /// Sends the event as a device would, and runs a frame.
    void Post(InputEvent event);
    /// Waits until nothing covers the control, and clicks its middle.
    void Click(std::string_view path);
    void ClickAt(Vec2 point, MouseButton button = MouseButton::Left);
    void Drag(Vec2 from, Vec2 to, MouseButton button = MouseButton::Left);
    void Press(Key key);
    /// Replaces what the input field holds.
    void TypeInto(std::string_view path, std::string text);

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
