/*
 * Copies the largest mapped child of the root window from the X server and reduces it to average
 * colours, so that two moments can be compared as a share of changed tiles. The connection opens
 * in the constructor and serves every read until destruction. Each read looks for the window
 * afresh, so one that appears, grows or goes in between is followed. A read that finds no window
 * or gets no image gives empty tiles, which compare as wholly different.
 */
#include "WindowPixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <stdexcept>

namespace bench {
namespace {

constexpr int kTile = 16;
/// Of 255, on any channel: the trace of a blinking caret or of dithering is below it.
constexpr int kTrace = 12;

// How far a channel must move down to start at bit 0: a mask of 0xff0000 gives 16, and an empty
// mask 0.
int Shift(unsigned long mask) {
    int shift = 0;
    while (mask && !(mask & 1)) mask >>= 1, ++shift;
    return shift;
}

} // namespace

struct WindowPixels::Connection {
    Display* display = nullptr;
};

double WindowPixels::Tiles::ShareDifferentFrom(const Tiles& other) const {
    if (width != other.width || height != other.height || IsEmpty()) return 1;
    int different = 0;
    for (std::size_t tile = 0; tile + 2 < rgb.size(); tile += 3)
        for (std::size_t channel = 0; channel < 3; ++channel)
            if (std::abs(rgb[tile + channel] - other.rgb[tile + channel]) > kTrace) {
                ++different;
                break;
            }
    // Three bytes make a tile: 1280x720 pixels are 80x45 = 3600 tiles, so 36 changed ones give
    // 0.01.
    return static_cast<double>(different) / (static_cast<double>(rgb.size()) / 3);
}

WindowPixels::WindowPixels(const std::string& display) : _connection(std::make_unique<Connection>()) {
    _connection->display = XOpenDisplay(display.c_str());
    // Throwing here means that the destructor does not run, so it never closes a null display.
    if (!_connection->display) throw std::runtime_error("cannot open the display " + display);
}

WindowPixels::~WindowPixels() { XCloseDisplay(_connection->display); }

WindowPixels::Tiles WindowPixels::Read() {
    Display* const display = _connection->display;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return {};
    Window largest = 0;
    long largestArea = 0;
    XWindowAttributes attributes{};
    for (unsigned i = 0; i < count; ++i) {
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        const long area = static_cast<long>(attributes.width) * attributes.height;
        if (area > largestArea) largest = children[i], largestArea = area;
    }
    if (children) XFree(children);
    // By now `attributes` describes the last child looked at, so the largest is asked again.
    if (!largest || !XGetWindowAttributes(display, largest, &attributes)) return {};
    XImage* const image =
        XGetImage(display, largest, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return {};
    // Whole tiles only: a remainder at the right or bottom edge is dropped, and a side under 16
    // pixels leaves no tiles.
    Tiles tiles{.width = attributes.width / kTile, .height = attributes.height / kTile};
    tiles.rgb.resize(static_cast<std::size_t>(tiles.width) * tiles.height * 3);
    const int shifts[3]{Shift(image->red_mask), Shift(image->green_mask), Shift(image->blue_mask)};
    const unsigned long masks[3]{image->red_mask, image->green_mask, image->blue_mask};
    for (int ty = 0; ty < tiles.height; ++ty)
        for (int tx = 0; tx < tiles.width; ++tx) {
            unsigned sums[3]{};
            // Every fourth pixel each way is plenty for an average.
            for (int y = ty * kTile; y < (ty + 1) * kTile; y += 4)
                for (int x = tx * kTile; x < (tx + 1) * kTile; x += 4) {
                    const unsigned long pixel = XGetPixel(image, x, y);
                    for (int c = 0; c < 3; ++c) sums[c] += (pixel & masks[c]) >> shifts[c];
                }
            // Steps of 4 across 16 pixels take 4 x 4 = 16 samples a tile.
            constexpr unsigned kSamples = (kTile / 4) * (kTile / 4);
            for (int c = 0; c < 3; ++c)
                tiles.rgb[(static_cast<std::size_t>(ty) * tiles.width + tx) * 3 + c] =
                    static_cast<std::uint8_t>(sums[c] / kSamples);
        }
    XDestroyImage(image);
    return tiles;
}

} // namespace bench
