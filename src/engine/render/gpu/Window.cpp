/*
 * Brings up the video system, the window, its context and the `Device` in that order, each needing
 * the one before, and takes them down in reverse. A step that fails in `Open` goes through `Close`
 * before it throws, so no half-open state remains. `Get` hands out the run's one instance.
 */
#include "engine/render/gpu/Window.h"

#include "engine/base/Run.h"
#include "engine/render/gpu/Device.h"

#include <SDL.h>

namespace engine::gpu {

Window::~Window() { Close(); }

Window& Window::Get() { return RunState<Window>(); }

void Window::Open() {
    // The default reason is evaluated at the call and copied into a string, so the SDL calls in
    // `Close` cannot replace the message before it is reported.
    const auto require = [this](bool met, std::string_view problem,
                                const std::string& reason = SDL_GetError()) {
        if (met) return;
        Close();
        Fail("{} ({})", problem, reason);
    };

    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.headless ? "1" : "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The override priority beats a driver named in the environment, which a plain hint would
    // yield to. The driver is chosen during initialisation, so the hint has to be set before it.
    if (options.headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Asked without these variables, the Wayland library prints a complaint of its own.
    if (!std::getenv("XDG_RUNTIME_DIR") && !std::getenv("WAYLAND_DISPLAY") &&
        !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    _videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    require(_videoStarted, "there is no display to open a window on");
    // SDL falls back on drivers that show nothing, which is of use only to someone who asked for one.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    require(SDL_GetHint(SDL_HINT_VIDEODRIVER) ||
                (driver != "offscreen" && driver != "dummy" && driver != "evdev"),
            "there is no display to open a window on", "neither X11 nor Wayland answers");

    // SDL reads these attributes when it creates the window and the context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    handle = SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y,
        SDL_WINDOW_OPENGL | (options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE));
    // Without a window the context stays null, so the one check below covers both failures.
    if (handle) _context = SDL_GL_CreateContext(handle);
    require(_context != nullptr, "OpenGL ES 3.0 is not available");
    SDL_GL_SetSwapInterval(vsync);
    device = std::make_shared<Device>();
}

// Each handle is cleared as it is released, so this may run twice or on a partly opened window.
void Window::Close() {
    device.reset();
    if (cursor) SDL_FreeCursor(std::exchange(cursor, nullptr));
    if (_context) SDL_GL_DeleteContext(std::exchange(_context, nullptr));
    if (handle) SDL_DestroyWindow(std::exchange(handle, nullptr));
    if (std::exchange(_videoStarted, false)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace engine::gpu
