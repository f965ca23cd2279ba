#include "pack/art/Thumbnail.h"

#include "pack/art/Drawing.h"

namespace pack {
namespace {

using engine::Color, engine::Picture, engine::Rgba, engine::Vec2, engine::Vec2i;

constexpr int kSide = 128;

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
            const Vec2i size = glm::max(Vec2i(1), layer.size * kSide / std::max(layer.size.x, layer.size.y));
            const Picture picture = layer.Rasterise().Scaled(size).Cropped((size - kSide) / 2, Vec2i(kSide));
            std::ranges::transform(picture.Pixels(), thumbnail.Pixels(), thumbnail.Pixels().begin(), &Over);
        }
        return thumbnail.EncodePng();
    });
}

} // namespace pack
