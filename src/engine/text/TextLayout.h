#pragma once

#include "engine/base/Color.h"
#include "engine/base/List.h"
#include "engine/base/Math.h"

#include <array>

namespace engine {

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
constexpr auto EnumNames(Align) {
    return std::array{"TopLeft", "Top",        "TopRight", "Left",       "Center",
                      "Right",   "BottomLeft", "Bottom",   "BottomRight"};
}
/// The point that an alignment names: (0, 0) is the lower left corner and (1, 1) the upper right.
Vec2 PointOf(Align align);

struct TextStyle {
    float size = 28;
    bool bold = false;
    Align align = Align::Left;
    bool wrap = false;
    /// Whether "<color=#RRGGBBAA>" and "</color>" are tags. Never set for what other players wrote.
    bool colorTags = false;
    /// Ends the text with "…" where it would leave the box.
    bool ellipsis = false;
    float lineSpacing = 1;
};

/// A text set into a box: where each of its characters goes.
struct TextLayout {
    struct Glyph {
        char32_t codePoint = 0;
        /// Its place among the code points of the text, tags included.
        int index = 0;
        int line = 0;
        /// As wide as its advance and as high as its line.
        Rect box;
        Vec2 pen{};
        /// What a tag gave it.
        std::optional<Color> color;
        /// A word joiner (U+2060) follows it, which binds it to the next: no line ends between them.
        bool joined = false;
        /// A mark that Chinese shares with Latin scripts, set among Chinese characters: it takes the Chinese,
        /// full-width form.
        bool chinese = false;
    };

    /// Blanks and line breaks too, but no tags.
    List<Glyph> glyphs;
    /// Where a caret after the last character stands, without width.
    Rect end;
    /// Of the lines together.
    Vec2 size{};

    /// The text is aligned in the box and may overflow it. With an empty box it is aligned on that point.
    static TextLayout Of(std::string_view text, const TextStyle& style, Rect box = {});
};

} // namespace engine
