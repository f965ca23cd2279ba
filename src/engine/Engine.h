#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Platform.h"

#include <string>

namespace engine {

class Picture;
class TypeRegistry;

struct EngineOptions {
    std::string title;
    Vec2i windowSize{1280, 720};
    /// No window and no sound device; nothing is rasterised until a picture is asked for.
    bool headless = false;
    /// Headless, every frame is still drawn, into a picture of the window's size.
    bool drawsHeadless = false;
    Form form = Form::Desktop;
    std::filesystem::path dataRoot;
    /// What the packer made: the bundle "resources" and the built-in files. Without it there are no
    /// resources.
    std::filesystem::path shareRoot;
};

/// One run: it opens the devices, drives the frames, and at its end destroys the scene and every run state.
class Engine {
public:
    /// Throws if there is no display, no OpenGL or no content.
    explicit Engine(const EngineOptions& options);
    Engine(const Engine&) = delete;
    ~Engine();

    /// Runs frames in real time until the program is asked to quit.
    void Run();
    /// Runs one frame as if that much time had passed.
    void Frame(double realSeconds);
    /// What the window shows now.
    Picture Capture();

    /// Ends the run after this frame.
    static void Quit();
    /// The same, for a failure that leaves nothing to run: it is logged, and `Run` throws it.
    static void Abort(std::string reason);
    static bool IsQuitting();
    /// At most so many frames a second, and never more than 60.
    static void SetFrameCap(int framesPerSecond);
    static int FrameCap();

    static Event<>& Quitting();
    /// With true when the window is minimised, with false when it is back.
    static Event<bool>& Paused();
    static Event<bool>& FocusChanged();

private:
    void RunFixedSteps();
    void ReportWindowChanges();

    bool _headless;
    bool _draws;
    bool _focused = true;
    bool _paused = false;
};

} // namespace engine

/// Written by the build from the engine's Register.cpp files.
void RegisterEngineTypes(engine::TypeRegistry& types);
