/*
 * Keeps the game's window behind static calls that all work on the one Window from Window::Get().
 * Calls that reach SDL first ask Shown(), which gives null for a headless display, so without a
 * window they store what they are told or answer with fixed values. Open stores the options before
 * it does anything else with the new window, because both IsHeadless and the size of a headless
 * display are read from them.
 */
#include "engine/render/Display.h"

#include "engine/render/gpu/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace engine {
namespace {

using gpu::Window;

constexpr Vec2i kSmallest{320, 240};
constexpr float kUsualDpi = 96;

/// None for a headless display.
SDL_Window* Shown() { return Display::IsHeadless() ? nullptr : Window::Get().handle; }

// The surface only points at the pixels in `topFirst`, so it is valid just while `use` runs and
// must not be kept. Pictures count rows from the bottom and SDL from the top: a picture 3 high is
// handed over as rows 2, 1, 0.
template <class Use>
void WithSurface(const Picture& picture, Use use) {
    std::vector<Rgba> topFirst;
    for (int y = picture.Height() - 1; y >= 0; --y)
        for (int x = 0; x < picture.Width(); ++x) topFirst.push_back(picture.At(x, y));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        topFirst.data(), picture.Width(), picture.Height(), 32, picture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface) use(surface);
    SDL_FreeSurface(surface);
}

} // namespace

void Display::Open(const DisplayOptions& options) {
    Window& window = Window::Get();
    window.Close();
    window.options = options;
    if (options.headless) return;
    window.Open();
    SDL_SetWindowMinimumSize(window.handle, kSmallest.x, kSmallest.y);
}

bool Display::IsHeadless() { return Window::Get().options.headless; }

void Display::Present() {
    if (Shown()) SDL_GL_SwapWindow(Shown());
}

Vec2i Display::Size() {
    Vec2i size = Window::Get().options.size;
    if (Shown()) SDL_GetWindowSize(Shown(), &size.x, &size.y);
    // At least 1 by 1, so callers may divide by either side.
    return glm::max(size, 1);
}

// The size is clamped first, so 100 by 100 becomes 320 by 240. An unchanged size returns early and
// leaves the window where the player put it; a new one is stored even when headless, as Size reads
// it from there.
void Display::SetSize(Vec2i size) {
    size = glm::clamp(size, kSmallest, Vec2i(Picture::kMaxSide));
    if (size == Size()) return;
    Window::Get().options.size = size;
    if (!Shown()) return;
    SDL_SetWindowSize(Shown(), size.x, size.y);
    SDL_SetWindowPosition(Shown(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

bool Display::IsFullscreen() { return Window::Get().fullscreen; }

void Display::SetFullscreen(bool fullscreen) {
    // SDL returns 0 on success, so the flag changes only if the window did. Headless, the first
    // test short-circuits and the flag is just stored.
    if (!Shown() || SDL_SetWindowFullscreen(Shown(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        Window::Get().fullscreen = fullscreen;
}

bool Display::IsVSync() { return Window::Get().vsync; }

void Display::SetVSync(bool on) {
    Window::Get().vsync = on;
    if (Shown()) SDL_GL_SetSwapInterval(on);
}

void Display::SetKeepAwake(bool awake) {
    if (Shown()) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

DisplayMode Display::DesktopMode() {
    SDL_DisplayMode mode;
    if (!Shown() || SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(Shown()), &mode) != 0)
        return {Size()};
    // SDL reports a rate of 0 when it does not know it, which becomes 60.
    return {{mode.w, mode.h}, mode.refresh_rate > 0 ? mode.refresh_rate : 60};
}

List<DisplayMode> Display::Modes() {
    // Full screen keeps the desktop's mode, so these are sizes for the window.
    constexpr std::array<Vec2i, 7> kUsual{
        {{1024, 576}, {1024, 768}, {1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}, {3840, 2160}}};
    const DisplayMode desktop = Shown() ? DesktopMode() : DisplayMode{{1920, 1080}};
    List<DisplayMode> modes;
    for (const Vec2i& size : kUsual)
        if (size != desktop.size && glm::min(size, desktop.size) == size)
            modes.push_back({size, desktop.refreshRate});
    modes.push_back(desktop);
    return modes;
}

float Display::Dpi() {
    float dpi = 0;
    if (Shown()) SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(Shown()), &dpi, nullptr, nullptr);
    return dpi > 0 ? dpi : kUsualDpi;
}

std::string Display::GraphicsDevice() {
    // Asks for the handle and not for Shown(), as a headless display may have started OpenGL too.
    const GLubyte* name = Window::Get().handle ? glGetString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

void Display::SetCursor(const Picture& picture, Vec2i hotSpot) {
    if (!Shown()) return;
    SDL_Cursor* cursor = nullptr;
    if (!picture.IsEmpty())
        WithSurface(picture, [&](SDL_Surface* surface) {
            cursor = SDL_CreateColorCursor(surface, hotSpot.x, hotSpot.y);
        });
    // Passing null to SDL_SetCursor would only redraw the present cursor, so the default one is
    // named. The old cursor is freed after the new one is in use, and the default is never stored,
    // so it is never freed here.
    SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
    if (SDL_Cursor* previous = std::exchange(Window::Get().cursor, cursor)) SDL_FreeCursor(previous);
}

} // namespace engine
