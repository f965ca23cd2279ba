#include "engine/ui/Shapes.h"

#include "engine/text/GlyphAtlas.h"

namespace engine {

RoundedBox::RoundedBox(Rect rect, float radius, float pixelsPerUnit)
    : _rect(rect),
      _radius(Clamp(radius, 0, std::min(rect.width, rect.height) / 2)),
      _halfPixel(_radius > 0 ? 0.5f / pixelsPerUnit : 0),
      _steps(Clamp(CeilToInt(std::sqrt(_radius * pixelsPerUnit) * 1.2f), 1, 24)) {}

void RoundedBox::AddRing(UiMesh& mesh, float inset, UiVertex look, bool join) const {
    const float radius = std::max(_radius - inset, 0.0f);
    const Vec2 reach = _rect.Size() * 0.5f - inset - radius;
    const std::size_t first = mesh.vertices.size();
    constexpr Vec2 kCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= _steps; ++step) {
            const float angle = (corner + static_cast<float>(step) / _steps) * kPi / 2;
            look.position =
                _rect.Center() + reach * kCorners[corner] + Vec2(std::cos(angle), std::sin(angle)) * radius;
            mesh.vertices.push_back(look);
        }

    const std::size_t count = mesh.vertices.size() - first;
    for (std::size_t i = 0; join && i < count; ++i) {
        const std::size_t a = first + i, b = first + (i + 1) % count;
        mesh.AddTriangle(a - count, a, b);
        mesh.AddTriangle(a - count, b, b - count);
    }
}

void RoundedBox::AddFill(UiMesh& mesh, Rect uv, float shade) const {
    const std::size_t first = mesh.vertices.size();
    if (_radius > 0) {
        AddRing(mesh, _halfPixel, {}, false);
        for (std::size_t i = first + 2; i < mesh.vertices.size(); ++i) mesh.AddTriangle(first, i - 1, i);
        AddRing(mesh, -_halfPixel, {.color = {1, 1, 1, 0}}, true);
    } else {
        mesh.AddQuad(_rect, uv);
    }
    for (UiVertex& vertex : std::span(mesh.vertices).subspan(first)) {
        const Vec2 place = glm::clamp((vertex.position - _rect.Min()) / _rect.Size(), 0.0f, 1.0f);
        const float light = 1 - shade * (1 - place.y);
        vertex.uv = uv.Min() + uv.Size() * place;
        vertex.color = {light, light, light, vertex.color.a};
    }
}

void RoundedBox::AddOutline(UiMesh& mesh, float width, Color color) const {
    const UiVertex solid{{}, GlyphAtlas::WhiteUv(), color, true};
    const UiVertex clear{{}, GlyphAtlas::WhiteUv(), color.WithAlpha(0), true};
    AddRing(mesh, -_halfPixel, clear, false);
    AddRing(mesh, _halfPixel, solid, true);
    AddRing(mesh, std::max(width - _halfPixel, _halfPixel), solid, true);
    AddRing(mesh, width + _halfPixel, clear, true);
}

void RoundedBox::AddGlow(UiMesh& mesh, float reach, Color color) const {
    constexpr int kRings = 5;
    for (int ring = 0; ring <= kRings; ++ring) {
        const float out = static_cast<float>(ring) / kRings;
        const Color faded = color.WithAlpha(color.a * std::pow(1 - out, 2.5f));
        AddRing(mesh, _halfPixel - reach * out, {{}, GlyphAtlas::WhiteUv(), faded, true}, ring > 0);
    }
}

Rect WhiteUvRect() { return Rect::FromCenter(GlyphAtlas::WhiteUv(), {}); }

UiMesh Cut(const UiMesh& mesh, Vec2 point, Vec2 normal) {
    UiMesh kept;
    for (std::size_t triangle = 0; triangle < mesh.indices.size(); triangle += 3) {
        const std::size_t first = kept.vertices.size();
        for (int edge = 0; edge < 3; ++edge) {
            const UiVertex& a = mesh.vertices[mesh.indices[triangle + edge]];
            const UiVertex& b = mesh.vertices[mesh.indices[triangle + (edge + 1) % 3]];
            const float sideA = glm::dot(a.position - point, normal),
                        sideB = glm::dot(b.position - point, normal);
            if (sideA >= 0) kept.vertices.push_back(a);
            if ((sideA >= 0) == (sideB >= 0)) continue;
            const float t = sideA / (sideA - sideB);
            kept.vertices.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t),
                                     Lerp(a.color, b.color, t), a.ownColor});
        }
        for (std::size_t i = first + 2; i < kept.vertices.size(); ++i) kept.AddTriangle(first, i - 1, i);
    }
    return kept;
}

} // namespace engine
