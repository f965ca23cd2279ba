/*
 * Draws a sprite as one quad or several, at a size that was set or else the sprite's own.
 * Measuring and drawing start from the same rectangle around the pivot and the same mirroring, so
 * a flipped sprite's bounds flip with it.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::_sprite)
        .Field("mode", &SpriteRenderer::mode)
        .Field("size", &SpriteRenderer::_size)
        .Field("flipX", &SpriteRenderer::_flipX)
        .Field("flipY", &SpriteRenderer::_flipY);
}

void SpriteRenderer::SetSprite(Ptr<Sprite> sprite) {
    _sprite = std::move(sprite);
    BoundsChanged();
}

Vec2 SpriteRenderer::Size() const { return _size.value_or(_sprite ? _sprite->WorldSize() : Vec2()); }

void SpriteRenderer::SetSize(Vec2 size) {
    _size = size;
    BoundsChanged();
}

Bounds SpriteRenderer::WorldBounds() const {
    const Rect area = _sprite ? _sprite->AroundPivot(Size()) : Rect();
    // Mirroring moves the centre but must not turn the extents negative: a 2 by 1 sprite with its
    // pivot at (0, 0), flipped in x, has its centre go from (1, 0.5) to (-1, 0.5).
    const Bounds local{Vec3(area.Center(), 0) * Mirror(), Vec3(glm::abs(area.Size()) * 0.5f, 0)};
    return local.Transformed(Owner()->LocalToWorld());
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!_sprite) return;
    const Ptr<Material>& material = SharedMaterial();
    const Mat4 placement = glm::scale(Placement(), Mirror());
    const Rgba tint = Rgba::From(Tint());
    if (tint.a == 0) return;

    list.Use(_sprite->texture, material);
    const Rect area = _sprite->AroundPivot(Size());
    if (mode == SpriteMode::Simple) {
        const Rect uv = _sprite->Uv();
        // The material's offset counts in widths of the sprite's region, not of the texture: a
        // region from 0.5 to 0.75 with offset 0.5 starts at 0.625.
        const Vec2 corner = uv.Min() + uv.Size() * material->textureOffset;
        list.AddQuad(placement, area, Rect::FromMinMax(corner, corner + uv.Size() * material->textureScale),
                     tint);
        return;
    }
    std::vector<SpriteQuad> quads;
    _sprite->Fill(mode, area, 1 / _sprite->pixelsPerUnit, quads);
    for (const SpriteQuad& quad : quads) list.AddQuad(placement, quad.area, quad.uv, tint);
}

} // namespace engine
