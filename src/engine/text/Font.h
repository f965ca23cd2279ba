#pragma once

#include "engine/base/List.h"
#include "engine/base/Math.h"

namespace engine {

/// The game's typeface, regular and bold, with the system's fonts behind it for the characters that it lacks.
/// Measures are in ems, so that text wraps alike at every resolution. Full-width marks (U+3000 to U+303F,
/// U+FF00 to U+FFEF) always come from the Chinese face; marks that Chinese shares with Latin scripts, such as
/// quotes, come in their Chinese, full-width form when `chinese` is set.
class Font {
public:
    static constexpr float kLineHeight = 1.25f;
    /// From the top of a line down to its baseline.
    static constexpr float kAscent = 0.98f;

    struct Bitmap {
        Vec2i size{};
        /// From the pen to the lower left corner.
        Vec2i offset{};
        /// Row 0 is the bottom one.
        Bytes coverage;
    };

    static float Advance(char32_t codePoint, bool bold, bool chinese = false);
    static Bitmap Rasterise(char32_t codePoint, bool bold, int pixelsPerEm, bool chinese = false);
};

} // namespace engine
