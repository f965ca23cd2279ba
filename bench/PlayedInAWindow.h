#pragma once

#include "ScratchDisplay.h"
#include "support/GameDriver.h"

#include <functional>
#include <optional>
#include <string>

namespace bench {

/// For a child process: the game draws every frame in a window on the display, through the software driver.
void DrawInAWindow(const std::string& display);

/// While it lives, the games that this process starts draw every frame in a window, as a player's computer
/// does, on the display that it holds; after it, they are headless again.
class WindowedGames {
public:
    WindowedGames();
    ~WindowedGames();
    WindowedGames(const WindowedGames&) = delete;
    WindowedGames& operator=(const WindowedGames&) = delete;

    bool IsOpen() const { return _display.IsOpen(); }
    /// Why there is no display.
    const std::string& Problem() const { return _display.Problem(); }

private:
    ScratchDisplay _display;
    /// What the variables that `DrawInAWindow` sets held before, by name.
    std::vector<std::pair<std::string, std::optional<std::string>>> _before;
};

/// Runs the game's frames at its 60 a second on the real clock, as a player's computer does, each with the
/// time that it took the one before, until `isDone` says so; it is told each frame's own time, after it.
void RunPaced(GameDriver& game, const std::function<bool(double frameMs)>& isDone);

} // namespace bench
