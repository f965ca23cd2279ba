/*
 * Finds the first installed font that has a character, and gives the character's advance or its
 * picture. GlyphOf picks one of four chains by weight and script, and the chain remembers the face
 * and glyph index for each character. A face is shared by all sizes and has a single glyph slot,
 * so Rasterise sets the size each time and copies the pixels out before it returns.
 */
#include "engine/text/Font.h"

#include "engine/base/Run.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <unordered_map>

namespace engine {
namespace {

/// The faces of one weight, in order of preference. Each is opened when a character first needs it.
class FaceChain {
public:
    struct Glyph {
        FT_Face face = nullptr;
        FT_UInt index = 0;
        float advance = 0;
    };

    FaceChain(FT_Library library, const std::string& family, int weight) : _library(library) {
        // Fontconfig reads the commas as a list of families in falling preference.
        const std::string families = family + ",Noto Sans CJK SC,sans";
        FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(families.c_str()));
        FcPatternAddInteger(wanted, FC_WEIGHT, weight);
        // Both substitutions must come before the sort, which expects a completed pattern.
        FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
        FcDefaultSubstitute(wanted);
        FcResult result{};
        // FcTrue trims the list: a font that adds no characters to those before it is dropped.
        _fonts = FcFontSort(nullptr, wanted, FcTrue, nullptr, &result);
        FcPatternDestroy(wanted);
        // Search opens font 0 without asking whether there is one.
        if (!_fonts || _fonts->nfont == 0) Fail("no font is installed");
        _faces.resize(_fonts->nfont);
    }
    // A copy would destroy the same font set a second time.
    FaceChain(const FaceChain&) = delete;
    ~FaceChain() { FcFontSetDestroy(_fonts); }

    // The reference stays valid as more characters come, since an unordered_map does not move its
    // elements. Characters that no font has are remembered too.
    const Glyph& Find(char32_t codePoint) {
        const auto known = _glyphs.find(codePoint);
        return known != _glyphs.end() ? known->second : _glyphs[codePoint] = Search(codePoint);
    }

private:
    Glyph Search(char32_t codePoint) {
        for (int i = 0; i < _fonts->nfont; ++i) {
            FcCharSet* covered = nullptr;
            FcPatternGetCharSet(_fonts->fonts[i], FC_CHARSET, 0, &covered);
            // Coverage is known from the pattern, so fonts without the character are passed over
            // unopened.
            if (!covered || !FcCharSetHasChar(covered, codePoint)) continue;
            if (const FT_Face face = Open(i)) return Measure(face, codePoint);
        }
        // No usable font has the character. The first one then gives glyph 0, its sign for a
        // missing character; if even that font cannot be used, the glyph has no face and no width.
        const FT_Face first = Open(0);
        return first ? Measure(first, codePoint) : Glyph();
    }

    static Glyph Measure(FT_Face face, char32_t codePoint) {
        const FT_UInt index = FT_Get_Char_Index(face, codePoint);
        FT_Fixed advance = 0;
        // Unscaled advances are in font units: 600 in a face of 1000 units per em gives 0.6.
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
        return {face, index, static_cast<float>(advance) / face->units_per_EM};
    }

    /// Null for a font without outlines.
    FT_Face Open(int i) {
        if (!_faces[i]) {
            FcChar8* file = nullptr;
            int index = 0;
            FcPatternGetString(_fonts->fonts[i], FC_FILE, 0, &file);
            // One file may hold several faces, and the index tells which.
            FcPatternGetInteger(_fonts->fonts[i], FC_INDEX, 0, &index);
            if (!file || FT_New_Face(_library, reinterpret_cast<char*>(file), index, &_faces[i]))
                return nullptr;
        }
        return FT_IS_SCALABLE(_faces[i]) ? _faces[i] : nullptr;
    }

    FT_Library _library;
    FcFontSet* _fonts = nullptr;
    std::vector<FT_Face> _faces;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

struct Typeface {
    static FT_Library Start() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library)) Fail("the font library cannot be started");
        return library;
    }

    /// The library takes its faces with it.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{Start(), FT_Done_FreeType};
    // The chains stand after `library` because they are made with it, and must be gone before it
    // closes their faces.
    FaceChain regular{library.get(), "Quicksand Medium", FC_WEIGHT_MEDIUM};
    FaceChain bold{library.get(), "Quicksand", FC_WEIGHT_BOLD};
    FaceChain chineseRegular{library.get(), "Noto Sans CJK SC", FC_WEIGHT_MEDIUM};
    FaceChain chineseBold{library.get(), "Noto Sans CJK SC", FC_WEIGHT_BOLD};
};

/// The marks of Chinese writing and the full-width forms, which a Latin face may also hold in its own, narrow
/// shape.
bool IsFullWidthMark(char32_t codePoint) {
    return (codePoint >= 0x3000 && codePoint <= 0x303F) || (codePoint >= 0xFF00 && codePoint <= 0xFFEF);
}

// Ordinary Chinese characters need no test here: where the Latin face lacks them, its chain goes
// on to a font that has them.
const FaceChain::Glyph& GlyphOf(char32_t codePoint, bool bold, bool chinese) {
    Typeface& typeface = RunState<Typeface>();
    if (chinese || IsFullWidthMark(codePoint))
        return (bold ? typeface.chineseBold : typeface.chineseRegular).Find(codePoint);
    return (bold ? typeface.bold : typeface.regular).Find(codePoint);
}

} // namespace

float Font::Advance(char32_t codePoint, bool bold, bool chinese) {
    // Control characters such as a line break take no room. A space does, though Rasterise gives
    // it no pixels.
    return codePoint < U' ' ? 0 : GlyphOf(codePoint, bold, chinese).advance;
}

Font::Bitmap Font::Rasterise(char32_t codePoint, bool bold, int pixelsPerEm, bool chinese) {
    const FaceChain::Glyph& glyph = GlyphOf(codePoint, bold, chinese);
    // The face is checked before FreeType is given it. A width of 0 means the same as the height,
    // and any error gives an empty bitmap.
    if (codePoint <= U' ' || !glyph.face || FT_Set_Pixel_Sizes(glyph.face, 0, pixelsPerEm) ||
        FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP))
        return {};

    const FT_GlyphSlot slot = glyph.face->glyph;
    const Vec2i size(slot->bitmap.width, slot->bitmap.rows);
    // `bitmap_top` is measured from the baseline up to the top row: with a top of 10 and 13 rows,
    // the lower edge is at -3.
    Bitmap bitmap{size, {slot->bitmap_left, slot->bitmap_top - size.y}, {}};
    // FreeType's top row comes first, so the rows are taken backwards. A row may be padded to
    // `pitch` bytes, of which only the width is copied.
    for (int row = size.y - 1; row >= 0; --row) {
        const std::uint8_t* begin = slot->bitmap.buffer + row * slot->bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), begin, begin + size.x);
    }
    return bitmap;
}

} // namespace engine
