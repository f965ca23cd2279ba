/*
 * Points the process's environment at a window on a display and later puts it back, and runs a
 * game's frames at 60 a second on the real clock.
 */
#include "PlayedInAWindow.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace bench {
namespace {

// Has to list each variable that `DrawInAWindow` sets, as only these are saved and restored.
constexpr std::array<const char*, 4> kWindowVariables{"DISPLAY", "SDL_VIDEODRIVER", "LIBGL_ALWAYS_SOFTWARE",
                                                      "HOLLOWMERE_DRIVER_WINDOW"};

} // namespace

void DrawInAWindow(const std::string& display) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("HOLLOWMERE_DRIVER_WINDOW", "1", 1);
}

WindowedGames::WindowedGames() {
    for (const char* name : kWindowVariables) {
        const char* value = std::getenv(name);
        // An unset variable is kept as nullopt, so that the destructor unsets it instead of
        // leaving it empty.
        _before.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    if (_display.IsOpen()) DrawInAWindow(_display.Name());
}

WindowedGames::~WindowedGames() {
    for (const auto& [name, value] : _before)
        value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
}

void RunPaced(GameDriver& game, const std::function<bool(double frameMs)>& isDone) {
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
    Clock::time_point last = Clock::now();
    for (Clock::time_point due = last + period;;) {
        std::this_thread::sleep_until(due);
        const Clock::time_point now = Clock::now();
        game.GetEngine().Frame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        if (isDone(std::chrono::duration<double, std::milli>(Clock::now() - now).count())) return;
        // Caps the lag to catch up at half a period: when a frame due at 0 ends at 100 ms, the
        // next is due at 91.7 ms, not 16.7, so no burst follows.
        due = std::max(due + period, Clock::now() - period / 2);
    }
}

} // namespace bench
