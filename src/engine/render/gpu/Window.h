#pragma once

#include "engine/render/Display.h"

#include <memory>

struct SDL_Cursor;
struct SDL_Window;

namespace engine::gpu {

class Device;

/// The system's window and its OpenGL context: one of each for the run.
class Window {
public:
    ~Window();

    static Window& Get();
    /// Throws, leaving nothing open, if the system cannot provide both.
    void Open();
    void Close();

    DisplayOptions options{.headless = true};
    bool fullscreen = false;
    bool vsync = true;
    SDL_Window* handle = nullptr;
    SDL_Cursor* cursor = nullptr;
    std::shared_ptr<Device> device;

private:
    void* _context = nullptr;
    bool _videoStarted = false;
};

} // namespace engine::gpu
