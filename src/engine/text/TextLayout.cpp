#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"
#include "engine/text/Unicode.h"

namespace engine {
namespace {

using Glyph = TextLayout::Glyph;

constexpr char32_t kEllipsis = U'…';
/// Marks a word that has no spaces, as Chinese words have none, so that no line ends inside it.
constexpr char32_t kWordJoiner = U'\u2060';
/// A text must fit into a box of its own preferred size, whatever the rounding.
constexpr float kTolerance = 0.01f;

// The rules of Chinese typesetting: a line never starts with a closing mark, nor ends with an opening one.
constexpr std::u32string_view kClosing = U",.!?:;)]}%，。、！？：；）］｝〕〉》」』】〗％”’…·";
constexpr std::u32string_view kOpening = U"([{（［｛〔〈《「『【〖“‘";

/// Marks that Chinese shares with Latin scripts, which it sets full-width.
constexpr std::u32string_view kSharedMarks = U"‘’“”…—·";
/// A quoted name of up to this many Chinese characters, such as a button's, stays on one line.
constexpr int kLongestQuotedName = 4;

bool IsOneOf(char32_t c, std::u32string_view set) { return set.find(c) != set.npos; }
bool IsIdeographic(char32_t c) { return c >= 0x2E80; }

bool MayBreakBetween(char32_t before, char32_t after) {
    if (unicode::IsSpace(after) || IsOneOf(after, kClosing) || IsOneOf(before, kOpening)) return false;
    return unicode::IsSpace(before) || before == U'-' || IsIdeographic(before) || IsIdeographic(after);
}

/// The length of the colour tag at the start of the text, which it applies; 0 if there is none.
int ReadTag(std::u32string_view text, List<Color>& colors) {
    constexpr std::u32string_view kOpen = U"<color=", kClose = U"</color>";
    if (text.starts_with(kClose) && !colors.empty()) {
        colors.pop_back();
        return kClose.size();
    }
    const std::size_t end = text.starts_with(kOpen) ? text.find(U'>') : text.npos;
    if (end == text.npos) return 0;
    const auto color = Color::Parse(unicode::Encode(text.substr(kOpen.size(), end - kOpen.size())));
    if (color) colors.push_back(*color);
    return color ? static_cast<int>(end) + 1 : 0;
}

/// A shared mark takes the Chinese form beside a Chinese character; a run of them, as "……", goes by what
/// stands around the run, and a closing quote by its opening one.
void SetChineseMarks(List<Glyph>& glyphs, const TextStyle& style) {
    const auto isChinese = [&](int k) { return glyphs.HasIndex(k) && IsIdeographic(glyphs[k].codePoint); };
    std::optional<bool> openDouble, openSingle;
    for (int k = 0; k < glyphs.Count(); ++k) {
        Glyph& glyph = glyphs[k];
        if (!IsOneOf(glyph.codePoint, kSharedMarks)) continue;
        int before = k - 1, after = k + 1;
        while (before >= 0 && IsOneOf(glyphs[before].codePoint, kSharedMarks)) --before;
        while (after < glyphs.Count() && IsOneOf(glyphs[after].codePoint, kSharedMarks)) ++after;
        glyph.chinese = isChinese(before) || isChinese(after);
        if (glyph.codePoint == U'“') openDouble = glyph.chinese;
        if (glyph.codePoint == U'‘') openSingle = glyph.chinese;
        if (glyph.codePoint == U'”' && openDouble) glyph.chinese = *std::exchange(openDouble, std::nullopt);
        if (glyph.codePoint == U'’' && openSingle) glyph.chinese = *std::exchange(openSingle, std::nullopt);
        if (glyph.chinese) glyph.box.width = Font::Advance(glyph.codePoint, style.bold, true) * style.size;
    }
}

void BindShortQuotedNames(List<Glyph>& glyphs) {
    for (int open = 0; open < glyphs.Count(); ++open) {
        if (glyphs[open].codePoint != U'“' && glyphs[open].codePoint != U'「') continue;
        int close = open + 1;
        while (close < glyphs.Count() && close - open <= kLongestQuotedName &&
               IsIdeographic(glyphs[close].codePoint) && !IsOneOf(glyphs[close].codePoint, kClosing))
            ++close;
        const bool closes = close < glyphs.Count() && close > open + 1 &&
                            (glyphs[close].codePoint == U'”' || glyphs[close].codePoint == U'」');
        if (closes)
            for (int k = open; k < close; ++k) glyphs[k].joined = true;
    }
}

List<Glyph> Measure(std::u32string_view text, const TextStyle& style) {
    List<Glyph> glyphs;
    List<Color> colors;
    for (int i = 0; i < std::ssize(text);) {
        if (const int tag = style.colorTags ? ReadTag(text.substr(i), colors) : 0) {
            i += tag;
            continue;
        }
        if (text[i] == kWordJoiner) {
            if (!glyphs.empty()) glyphs.back().joined = true;
            ++i;
            continue;
        }
        Glyph& glyph = glyphs.emplace_back(Glyph{text[i], i});
        glyph.box.width = Font::Advance(text[i++], style.bold) * style.size;
        if (!colors.empty()) glyph.color = colors.back();
    }
    SetChineseMarks(glyphs, style);
    BindShortQuotedNames(glyphs);
    return glyphs;
}

/// Blanks at the end of a wrapped line hang outside the box.
List<List<Glyph>> BreakLines(const List<Glyph>& glyphs, float maxWidth) {
    List<List<Glyph>> lines;
    int begin = 0, lastChance = 0;
    float width = 0;
    const auto endLineAt = [&](int end) {
        lines.emplace_back(glyphs.begin() + begin, glyphs.begin() + end);
        begin = end;
        width = 0;
        return end;
    };
    for (int i = 0; i < glyphs.Count();) {
        const char32_t c = glyphs[i].codePoint;
        if (i > begin && !glyphs[i - 1].joined && MayBreakBetween(glyphs[i - 1].codePoint, c)) lastChance = i;
        width += glyphs[i].box.width;
        if (c == U'\n')
            i = endLineAt(i + 1);
        else if (width > maxWidth + kTolerance && i > begin && !unicode::IsSpace(c))
            i = endLineAt(lastChance > begin ? lastChance : i);
        else
            ++i;
    }
    endLineAt(glyphs.Count());
    return lines;
}

float WidthOf(std::span<const Glyph> line, bool withTrailingBlanks) {
    while (!withTrailingBlanks && !line.empty() && unicode::IsSpace(line.back().codePoint))
        line = line.first(line.size() - 1);
    float width = 0;
    for (const Glyph& glyph : line) width += glyph.box.width;
    return width;
}

bool EndsParagraph(const List<Glyph>& line) { return !line.empty() && line.back().codePoint == U'\n'; }

/// Whether the line holds one ideograph and nothing but the punctuation and blanks that follow it.
bool HoldsALoneIdeograph(const List<Glyph>& line) {
    int characters = 0;
    for (const Glyph& glyph : line)
        if (!unicode::IsSpace(glyph.codePoint) && !IsOneOf(glyph.codePoint, kClosing)) ++characters;
    return characters == 1 && IsIdeographic(line.front().codePoint);
}

/// A paragraph never ends on a line of a single ideograph: the line before gives it its last word.
void TakeInLoneIdeographs(List<List<Glyph>>& lines, float maxWidth) {
    for (int k = 1; k < lines.Count(); ++k) {
        List<Glyph>& before = lines[k - 1];
        List<Glyph>& last = lines[k];
        const bool endsParagraph = k == lines.Count() - 1 || EndsParagraph(last);
        if (!endsParagraph || EndsParagraph(before) || !HoldsALoneIdeograph(last)) continue;
        int split = before.Count() - 1;
        while (split > 1 && (before[split - 1].joined ||
                             !MayBreakBetween(before[split - 1].codePoint, before[split].codePoint)))
            --split;
        if (split <= 1) continue;
        List<Glyph> moved(before.begin() + split, before.end());
        moved.insert(moved.end(), last.begin(), last.end());
        if (WidthOf(moved, false) > maxWidth + kTolerance) continue;
        before.resize(split);
        last = std::move(moved);
    }
}

void EndWithEllipsis(List<Glyph>& line, const TextStyle& style, float maxWidth) {
    if (line.empty()) return;
    Glyph mark = line.back();
    mark.codePoint = kEllipsis;
    mark.box.width = Font::Advance(kEllipsis, style.bold) * style.size;
    for (float width = WidthOf(line, true); !line.empty() && width + mark.box.width > maxWidth;
         line.pop_back())
        width -= line.back().box.width;
    line.push_back(mark);
}

void Truncate(List<List<Glyph>>& lines, const TextStyle& style, float maxWidth, int maxLines) {
    if (lines.Count() > maxLines) {
        lines.resize(maxLines);
        EndWithEllipsis(lines.back(), style, maxWidth);
    }
    for (List<Glyph>& line : lines)
        if (WidthOf(line, false) > maxWidth + kTolerance) EndWithEllipsis(line, style, maxWidth);
}

} // namespace

Vec2 PointOf(Align align) {
    const int index = static_cast<int>(align);
    return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, Rect box) {
    const float lineHeight = style.size * Font::kLineHeight;
    const float pitch = lineHeight * style.lineSpacing;
    List<List<Glyph>> lines =
        BreakLines(Measure(unicode::Decode(text), style), style.wrap ? box.width : kInfinity);
    if (style.wrap) TakeInLoneIdeographs(lines, box.width);
    if (style.ellipsis)
        Truncate(lines, style, box.width,
                 std::max(0, FloorToInt((box.height + kTolerance - lineHeight) / pitch)) + 1);

    TextLayout layout;
    layout.size.y = lineHeight + pitch * (lines.Count() - 1);
    const Vec2 anchor = PointOf(style.align);
    float top = box.y + (box.height - layout.size.y) * anchor.y + layout.size.y;
    for (int number = 0; number < lines.Count(); ++number, top -= pitch) {
        const float width = WidthOf(lines[number], number == lines.Count() - 1);
        layout.size.x = std::max(layout.size.x, width);
        float x = box.x + (box.width - width) * anchor.x;
        for (Glyph glyph : lines[number]) {
            glyph.line = number;
            glyph.box = {x, top - lineHeight, glyph.box.width, lineHeight};
            glyph.pen = {x, top - style.size * Font::kAscent};
            x += glyph.box.width;
            layout.glyphs.push_back(glyph);
        }
        layout.end = {x, top - lineHeight, 0, lineHeight};
    }
    return layout;
}

} // namespace engine
