#pragma once

#include "engine/render/Picture.h"

#include <string>

namespace engine {

struct DisplayOptions {
    std::string title;
    Vec2i size{1280, 720};
    /// Shows no window, and starts OpenGL only when a picture is asked for.
    bool headless = false;
};

struct DisplayMode {
    Vec2i size{};
    int refreshRate = 60;
    bool operator==(const DisplayMode&) const = default;
};

/// The window. Until it is opened it is a headless one of the default size.
class Display {
public:
    /// Throws when there is no display or no OpenGL ES 3.
    static void Open(const DisplayOptions& options);
    static bool IsHeadless();
    /// Shows the frame that was drawn.
    static void Present();

    /// In pixels.
    static Vec2i Size();
    static void SetSize(Vec2i size);
    static bool IsFullscreen();
    static void SetFullscreen(bool fullscreen);
    static bool IsVSync();
    static void SetVSync(bool on);
    static void SetKeepAwake(bool awake);

    /// What the monitor shows now, and all that it can show, smallest first.
    static DisplayMode DesktopMode();
    static List<DisplayMode> Modes();
    static float Dpi();
    /// The name of what draws; empty until OpenGL has been started.
    static std::string GraphicsDevice();

    /// The hot spot counts from the upper left corner. An empty picture brings back the system's arrow.
    static void SetCursor(const Picture& picture, Vec2i hotSpot = {});
};

} // namespace engine
