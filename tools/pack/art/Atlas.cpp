/*
 * Decides which texture each drawing lies on, and renders those textures. LayOutPages gives large
 * and repeating drawings a texture of their own and lets FillShelves arrange the others, folder by
 * folder, in rows on shared pages. Pages keep pointers into the list of drawings that was passed
 * in, so that list must stay in place, unchanged in length, until they are encoded. Fingerprint
 * has to cover whatever Encode draws from.
 */
#include "pack/art/Atlas.h"

#include "engine/render/Texture.h"

namespace pack {
namespace {

using engine::Picture, engine::Vec2i;

/// Pages no larger than this, so that a screen which draws a few of a folder's drawings holds only the few
/// pages they lie on: the card keeps every texel of a page that it draws from.
constexpr int kPageSide = 1024;
// The longer side, in pixels. With its margin such a drawing takes at most 776, so it always fits
// on an empty page.
constexpr int kLargestShared = 768;
/// Around each drawing, filled with its edge: one pixel of the texture's most reduced copy.
constexpr int kMargin = 4;

// Rounds the size up to whole margins and adds one on each side: 30 pixels become 32 + 8 = 40. So
// every cell and every corner lies on a multiple of the margin.
Vec2i CellOf(const Drawing& drawing) {
    return (drawing.size + kMargin - 1) / kMargin * kMargin + 2 * kMargin;
}

void FillShelves(const std::string& folder, List<const Drawing*> drawings, List<AtlasPage>& pages) {
    // Tallest first, so that the first drawing of a shelf sets its height and nothing later on the
    // shelf sticks out. Equal heights keep their order, which keeps the layout the same from run
    // to run.
    std::ranges::stable_sort(drawings, std::greater(),
                             [](const Drawing* drawing) { return drawing->size.y; });
    // Counts this folder's pages only, since `pages` already holds those of others.
    int pageCount = 0;
    Vec2i cursor{};
    for (const Drawing* drawing : drawings) {
        const Vec2i cell = CellOf(*drawing);
        // The next shelf begins below everything placed so far. The very first drawing never gets
        // in here, as its cell is narrower than a page, so there is always a last page to ask.
        if (cursor.x + cell.x > kPageSide) cursor = {0, pages.back().size.y};
        // Of ten drawings of 300 by 300, each cell takes 308: three fit on a shelf and three
        // shelves on a page, and the tenth, at 924 + 308, opens a second page.
        if (pageCount == 0 || cursor.y + cell.y > kPageSide) {
            pages.push_back({fmt::format("atlases/{}/{}", folder, ++pageCount)});
            cursor = {};
        }
        pages.back().placements.push_back({drawing, cursor + kMargin});
        // A page grows only as far as its cells reach.
        pages.back().size = glm::max(pages.back().size, cursor + cell);
        cursor.x += cell.x;
    }
}

void PasteWithMargin(Picture& page, const AtlasPage::Placement& placement) {
    const Picture picture = placement.drawing->Rasterise();
    // Covers the rounding as well as the margin: for a width of 30, x runs from -4 to 35, which is
    // the whole cell of 40. Clamping repeats the nearest edge pixel there.
    const Vec2i end = CellOf(*placement.drawing) - kMargin;
    for (int y = -kMargin; y < end.y; ++y)
        for (int x = -kMargin; x < end.x; ++x)
            page.At(placement.corner.x + x, placement.corner.y + y) =
                picture.At(std::clamp(x, 0, picture.Width() - 1), std::clamp(y, 0, picture.Height() - 1));
}

} // namespace

// The pivot, the border and the pixels per unit are left out, as they do not change a pixel. The
// size needs no mention, since it follows from the SVG text and the density.
std::string AtlasPage::Fingerprint() const {
    std::string text = "texture 1";
    for (const auto& [drawing, corner] : placements)
        text += fmt::format("\n{} {} {} {} {} {}", corner.x, corner.y, drawing->density, drawing->repeat,
                            drawing->reduced, drawing->svg);
    return text;
}

Bytes AtlasPage::Encode() const {
    // No margin here: the drawing fills its texture, and in a repeating one a margin would show
    // between the copies.
    if (isSingle) {
        const Drawing& drawing = *placements.front().drawing;
        return engine::Texture::EncodeEntry(drawing.Rasterise(),
                                            {.repeat = drawing.repeat, .reduced = drawing.reduced});
    }
    Picture page(size);
    for (const Placement& placement : placements) PasteWithMargin(page, placement);
    // The copies are made for a whole page, so one drawing that wants them is enough.
    const bool reduced = std::ranges::any_of(
        placements, [](const Placement& placement) { return placement.drawing->reduced; });
    return engine::Texture::EncodeEntry(page, {.reduced = reduced});
}

List<AtlasPage> LayOutPages(const List<Drawing>& drawings) {
    List<AtlasPage> pages;
    Map<std::string, List<const Drawing*>> folders;
    for (const Drawing& drawing : drawings) {
        // A drawing outside any folder has no slash in its name, and so forms a group of its own.
        const std::string& name = drawing.source.name;
        if (drawing.repeat || std::max(drawing.size.x, drawing.size.y) > kLargestShared)
            pages.push_back({name, drawing.size, {{&drawing, {}}}, true});
        else
            folders.GetOrAdd(name.substr(0, name.find('/'))).push_back(&drawing);
    }
    for (const auto& [folder, members] : folders) FillShelves(folder, members, pages);
    return pages;
}

} // namespace pack
