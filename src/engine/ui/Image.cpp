/*
 * Builds the mesh of a UI image from its sprite or, without one, from a rounded box with optional
 * glow, fill and outline. The setters store a value and mark the mesh stale; OnBuildMesh later
 * draws the whole shape and then cuts away what the fill amount leaves out. A change of sprite
 * also marks the layout stale, because the preferred size is read from the sprite.
 */
#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Shapes.h"

namespace engine {
namespace {

// Keeps the sector swept clockwise from the top. A turn of 0.25 gives behindHand (0, 1), so the
// right half is cut down to its upper quarter. Past half a turn the sector is no longer convex and
// two cuts cannot make it, so the right half stays whole and a cut left half is joined to it.
UiMesh CutToSector(const UiMesh& mesh, Vec2 center, float turn) {
    const float angle = turn * 2 * kPi;
    const Vec2 behindHand(-std::cos(angle), std::sin(angle));
    UiMesh sector = Cut(mesh, center, {1, 0});
    if (turn <= 0.5f) return Cut(sector, center, behindHand);

    const UiMesh rest = Cut(Cut(mesh, center, {-1, 0}), center, behindHand);
    // The indices of the second mesh count from its own first vertex, so they are shifted by the
    // vertices already there. This must happen before those vertices are appended, while the size
    // is still the right offset.
    for (const int index : rest.indices)
        sector.indices.push_back(static_cast<int>(sector.vertices.size()) + index);
    sector.vertices.insert(sector.vertices.end(), rest.vertices.begin(), rest.vertices.end());
    return sector;
}

} // namespace

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::_sprite)
        .Field("keepAspect", &Image::_keepAspect)
        .Field("cover", &Image::_cover)
        .Field("fill", &Image::_fill)
        .Field("fillAmount", &Image::_fillAmount)
        .Field("radius", &Image::_radius)
        .Field("outline", &Image::_outline)
        .Field("outlineColor", &Image::_outlineColor)
        .Field("hollow", &Image::_hollow)
        .Field("shade", &Image::_shade)
        .Field("glow", &Image::_glow)
        .Field("glowColor", &Image::_glowColor);
}

void Image::SetSprite(Ptr<Sprite> sprite) {
    if (sprite == _sprite) return;
    _sprite = std::move(sprite);
    MarkMeshStale();
    Layout::MarkStale(*Owner());
}

void Image::SetNativeSize() {
    if (_sprite) Rectangle().SetSize(_sprite->PixelSize());
}

void Image::SetFillAmount(float amount) {
    // Both sides are clamped, so going from 1 to 1.5 does not rebuild the mesh.
    if (std::exchange(_fillAmount, Clamp01(amount)) != Clamp01(amount)) MarkMeshStale();
}

void Image::SetRadius(float radius) {
    _radius = radius;
    MarkMeshStale();
}

Ptr<Texture> Image::DrawnTexture() const { return _sprite ? _sprite->texture : nullptr; }

float Image::PreferredSize(Axis axis) const {
    return _sprite ? _sprite->PixelSize()[static_cast<int>(axis)] : 0;
}

void Image::OnBuildMesh(UiMesh& mesh) {
    Rect rect = Rectangle().LocalRect();
    // Written as a negation so that a NaN amount also draws nothing.
    if (rect.width <= 0 || rect.height <= 0 || !(_fillAmount > 0)) return;

    if (_sprite) {
        const Vec2 room = rect.Size() / _sprite->PixelSize();
        // A sprite of 100 by 50 in a square of 200 has room (2, 4): fitting scales by 2 to 200 by
        // 100, covering by 4 to 400 by 200.
        const float scale = _cover ? std::max(room.x, room.y) : std::min(room.x, room.y);
        if (_keepAspect) rect = Rect::FromCenter(rect.Center(), _sprite->PixelSize() * scale);
        BuildSprite(mesh, rect);
    } else {
        const RoundedBox box(rect, _radius, PixelsPerUnit());
        if (_glow > 0) box.AddGlow(mesh, _glow, _glowColor);
        if (!_hollow) box.AddFill(mesh, WhiteUvRect(), _shade);
        if (_outline > 0) box.AddOutline(mesh, _outline, _outlineColor);
    }

    if (_fillAmount >= 1) return;
    // Measured on the rectangle as resized for the sprite, so half an amount shows half the
    // sprite, not half the component.
    const Vec2 edge = rect.Min() + rect.Size() * _fillAmount;
    mesh = _fill == Fill::Radial ? CutToSector(mesh, rect.Center(), _fillAmount)
                                 : Cut(mesh, edge, _fill == Fill::Horizontal ? Vec2(-1, 0) : Vec2(0, -1));
}

void Image::BuildSprite(UiMesh& mesh, Rect rect) const {
    // A sprite without a border takes the path of the box, which gives it the radius and the
    // shade; sliced quads use neither.
    if (_sprite->border == Vec4())
        return RoundedBox(rect, _radius, PixelsPerUnit()).AddFill(mesh, _sprite->Uv(), _shade);
    std::vector<SpriteQuad> quads;
    _sprite->Fill(SpriteMode::Sliced, rect, 1, quads);
    for (const SpriteQuad& quad : quads) mesh.AddQuad(quad.area, quad.uv);
}

} // namespace engine
