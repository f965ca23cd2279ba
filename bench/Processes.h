#pragma once

#include <functional>
#include <string>
#include <vector>

class GameDriver;

namespace bench {

/// Runs the measure in a fresh process, so that its peak and its start owe nothing to what ran before. An
/// empty list means that it failed.
std::vector<double> InChild(const std::function<std::vector<double>()>& measure);

/// For a child process: the game draws every frame in a window on the display, through the software driver.
void DrawInAWindow(const std::string& display);

/// Runs the game's frames at its 60 a second on the real clock, as a player's computer does, each with the
/// time that it took the one before, until `isDone` says so; it is told each frame's own time, after it.
void RunPaced(GameDriver& game, const std::function<bool(double frameMs)>& isDone);

} // namespace bench
