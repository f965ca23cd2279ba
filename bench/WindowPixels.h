#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bench {

/// What the player sees of the program's window, read back from the X server, as averages of small tiles.
class WindowPixels {
public:
    /// A coarse copy of the largest window shown on the display.
    struct Tiles {
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgb;

        bool IsEmpty() const { return rgb.empty(); }
        /// The share of tiles that differ from the other's by more than a trace.
        double ShareDifferentFrom(const Tiles& other) const;
    };

    /// Throws if the display cannot be opened.
    explicit WindowPixels(const std::string& display);
    ~WindowPixels();
    WindowPixels(const WindowPixels&) = delete;
    WindowPixels& operator=(const WindowPixels&) = delete;

    /// Empty while no window is shown.
    Tiles Read();

private:
    struct Connection;
    std::unique_ptr<Connection> _connection;
};

} // namespace bench
