/*
 * Caches a graphic's triangles and works out the colour in which it is drawn. Mesh rebuilds only
 * when its inputs have changed, while DrawnColor applies tint, highlight and fade afresh on each
 * call. Both effects are ramps read from the clock.
 */
#include "engine/ui/Graphic.h"

#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

void UiMesh::AddQuad(Rect rect, Rect uv, Color color, bool ownColor) {
    // Indices count from here, so several quads can share one mesh.
    const std::size_t first = vertices.size();
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        vertices.push_back(
            {rect.Min() + rect.Size() * corner, uv.Min() + uv.Size() * corner, color, ownColor});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void UiMesh::AddTriangle(std::size_t a, std::size_t b, std::size_t c) {
    for (const std::size_t index : {a, b, c}) indices.push_back(static_cast<int>(index));
}

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::_color)
        .Field("takesPointers", &Graphic::takesPointers)
        .Field("material", &Graphic::material);
}

void Graphic::SetColor(Color color) {
    // Vertices of their own colour may have taken on the alpha.
    _meshStale = _meshStale || color.a != _color.a;
    _color = color;
}

void Graphic::FadeAlpha(float alpha, float seconds) { _fade.Aim(alpha, seconds); }
void Graphic::FadeHighlight(float amount, float seconds) { _highlight.Aim(amount, seconds); }

Color Graphic::DrawnColor() const {
    // The highlight is a veil laid over the colour, so that it also shows on a clear graphic.
    const float highlight = _highlight.Value();
    const float veil = std::abs(highlight);
    // Opaque colours keep alpha 1 and move towards white or black by the veil. A clear graphic
    // with highlight 0.2 gets alpha 0.2 and the full veil colour, as 0.2 / 0.2 is 1.
    const float alpha = Lerp(_color.a, 1, veil);
    const Color veiled =
        veil > 0 ? Lerp(_color, highlight > 0 ? Color::White() : Color::Black(), veil / alpha) : _color;
    return veiled.WithAlpha(alpha * _fade.Value());
}

const UiMesh& Graphic::Mesh(float pixelsPerUnit) {
    const int generation = GlyphAtlas::Generation();
    if (_meshStale || pixelsPerUnit != _pixelsPerUnit || generation != _atlasGeneration) {
        _pixelsPerUnit = pixelsPerUnit;
        _atlasGeneration = generation;
        _mesh.vertices.clear();
        _mesh.indices.clear();
        OnBuildMesh(_mesh);
        // Cleared after the build, so a mark set during OnBuildMesh causes no further one.
        _meshStale = false;
    }
    return _mesh;
}

float Graphic::Ramp::Value() const {
    return seconds > 0 ? Lerp(from, to, static_cast<float>(Time::Realtime() - start) / seconds) : to;
}

// Starts from the present value, so a change of direction does not jump: a one-second fade from 1
// to 0, turned back after 0.3 seconds, continues from 0.7.
void Graphic::Ramp::Aim(float target, float duration) {
    *this = {Value(), target, Time::Realtime(), duration};
}

} // namespace engine
