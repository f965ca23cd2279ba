#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ptr.h"

namespace engine {

class Texture;

/// The one texture that holds every glyph in use, white with the shape in its alpha. It grows as glyphs come,
/// and starts afresh when it is full: whoever keeps texture coordinates must build them again when
/// `Generation` has changed.
class GlyphAtlas {
public:
    struct Glyph {
        /// In ems from the pen; empty for a blank.
        Rect quad;
        Rect uv;
    };

    /// `chinese` as for `Font`.
    static Glyph Find(char32_t codePoint, bool bold, int pixelsPerEm, bool chinese = false);
    static Ptr<Texture> GetTexture();
    /// A point of solid white, so that plain shapes batch with text. It moves only with the generation.
    static Vec2 WhiteUv();
    static int Generation();
};

} // namespace engine
