/*
 * Composes drawings into one PNG, either each centred in a small square or each stretched over an
 * area of its own. Both functions first read all drawings and gather their text and the measures
 * into one string. They hand this to Project::Cached along with the work of drawing, so whatever
 * changes the picture has to be part of that string.
 */
#include "pack/art/Thumbnail.h"

#include "pack/art/Drawing.h"

namespace pack {
namespace {

using engine::Color, engine::Picture, engine::Rgba, engine::Vec2, engine::Vec2i;

constexpr int kSide = 128;

// Lays one pixel over another with straight alpha. Two pixels of alpha 0.5 give 0.5 + 0.5 * 0.5 =
// 0.75, with the upper colour weighing 0.5 / 0.75, or two thirds. A total of 0 returns early, as
// the division would have no result.
Rgba Over(Rgba upper, Rgba lower) {
    const Color top = upper.ToColor(), bottom = lower.ToColor();
    const float alpha = top.a + bottom.a * (1 - top.a);
    return alpha == 0 ? upper : Rgba::From(engine::Lerp(bottom, top, top.a / alpha).WithAlpha(alpha));
}

} // namespace

Bytes MakeThumbnail(const Project& project, const List<std::string>& drawings) {
    const Path art = project.ContentRoot() / "art";
    List<Drawing> layers;
    std::string inputs = "thumbnail";
    for (const std::string& name : drawings)
        inputs += layers.emplace_back(Drawing::Read({name, art / (name + ".svg")}, art)).svg;

    return project.Cached(inputs, [&] {
        Picture thumbnail(Vec2i{kSide});
        for (const Drawing& layer : layers) {
            // The longer side becomes 128 and the other keeps the proportion: 200 by 100 gives 128
            // by 64. The lower limit of 1 keeps a very thin drawing from shrinking to nothing.
            const Vec2i size = glm::max(Vec2i(1), layer.size * kSide / std::max(layer.size.x, layer.size.y));
            // For 128 by 64 the crop starts at (0, -32), which centres the drawing in the square
            // and gives it as many pixels as the thumbnail, as the transform below needs.
            const Picture picture = layer.Rasterise().Scaled(size).Cropped((size - kSide) / 2, Vec2i(kSide));
            std::ranges::transform(picture.Pixels(), thumbnail.Pixels(), thumbnail.Pixels().begin(), &Over);
        }
        return thumbnail.EncodePng();
    });
}

Bytes MakeCollage(const Project& project, const List<Sticker>& stickers, Vec2 size, int pixelsPerUnit) {
    const Path art = project.ContentRoot() / "art";
    const auto pixels = [=](Vec2 units) {
        return Vec2i(glm::round(units * static_cast<float>(pixelsPerUnit)));
    };
    List<Drawing> drawings;
    std::string inputs = fmt::format("stickers {} {} {}", size.x, size.y, pixelsPerUnit);
    for (const auto& [name, area] : stickers)
        inputs += fmt::format("{} {} {} {} {}", area.x, area.y, area.width, area.height,
                              drawings.emplace_back(Drawing::Read({name, art / (name + ".svg")}, art)).svg);

    return project.Cached(inputs, [&] {
        Picture collage(pixels(size));
        // The drawings were read in the order of the stickers, so one running index pairs them.
        for (int index = 0; const Sticker& sticker : stickers) {
            const Picture picture = drawings[index++].Rasterise().Scaled(pixels(sticker.area.Size()));
            const Vec2i corner = pixels({sticker.area.x, sticker.area.y});
            // Cropping from the negated corner moves the sticker there: one at (10, 20) is cropped
            // from (-10, -20). The layer then has the collage's size and both can be walked pixel
            // by pixel.
            const Picture layer = picture.Cropped(-corner, collage.Size());
            std::ranges::transform(layer.Pixels(), collage.Pixels(), collage.Pixels().begin(), &Over);
        }
        return collage.EncodePng();
    });
}

} // namespace pack
