#include "engine/ui/Painter.h"

#include "engine/base/Log.h"
#include "engine/render/Display.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

Rect Intersection(Rect a, Rect b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    return Rect::FromMinMax(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

bool IsEmpty(Rect rect) { return !(rect.width > 0 && rect.height > 0); }

} // namespace

const DrawList& Painter::Paint(const List<Ref<Canvas>>& canvases) {
    _screen = Rect::FromMinMax({}, Display::Size());
    for (const Ref<Canvas>& canvas : canvases) {
        _pixelsPerUnit = canvas->ScaleFactor();
        PaintTree(*canvas->Owner(), 1, _screen);
    }

    _list.Clear();
    for (Batch& batch : std::span(_batches).first(std::exchange(_batchCount, 0))) {
        _list.Use(batch.key.texture, batch.key.material);
        _list.SetClip(batch.key.clip);
        _list.AddTriangles(batch.vertices, batch.indices);
        batch.key = {};
        batch.covered.clear();
        batch.vertices.clear();
        batch.indices.clear();
    }
    return _list;
}

void Painter::PaintTree(const SceneObject& object, float opacity, Rect clip) {
    Graphic* graphic = nullptr;
    for (Component* component : object.Components()) {
        auto* part = dynamic_cast<UiComponent*>(component);
        if (!part || !part->IsEnabled()) continue;
        opacity *= part->Opacity();
        if (const std::optional<Rect> own = part->Clip()) clip = Intersection(clip, *own);
        if (!graphic) graphic = dynamic_cast<Graphic*>(part);
    }
    if (opacity <= 0 || IsEmpty(clip)) return;
    if (graphic) Guarded(object.Name(), [&] { PaintGraphic(*graphic, opacity, clip); });
    for (const SceneObject* child : object.ChildNodes())
        if (child->IsActiveSelf()) PaintTree(*child, opacity, clip);
}

void Painter::PaintGraphic(Graphic& graphic, float opacity, Rect clip) {
    const UiMesh& mesh = graphic.Mesh(_pixelsPerUnit);
    const Color tint = graphic.DrawnColor() * Color{1, 1, 1, opacity};
    const Color fade{1, 1, 1, graphic.FadedAlpha() * opacity};

    const Mat4& world = graphic.Owner()->LocalToWorld();
    const glm::mat2 axes(world);
    const Vec2 origin = graphic.SnapsToPixels() ? glm::round(Vec2(world[3])) : Vec2(world[3]);
    Vec2 min(kInfinity), max(-kInfinity);
    _placed.clear();
    for (const UiVertex& vertex : mesh.vertices) {
        const Vec2 position = origin + axes * vertex.position;
        min = glm::min(min, position);
        max = glm::max(max, position);
        const Color color = vertex.color * (vertex.ownColor ? fade : tint);
        _placed.push_back({Vec3(position, 0), vertex.uv, Rgba::From(color)});
    }
    const Rect visible = Intersection(Rect::FromMinMax(min, max), clip);
    if (IsEmpty(visible) || std::ranges::all_of(_placed, [](const Vertex& v) { return v.color.a == 0; }))
        return;

    Key key{graphic.DrawnTexture(), graphic.material, {}};
    if (!key.texture) key.texture = GlyphAtlas::GetTexture();
    if (clip != _screen && !(clip.Contains(min) && clip.Contains(max))) key.clip = clip;
    Batch& batch = BatchFor(key, visible);
    batch.covered.push_back(visible);
    for (const int index : mesh.indices)
        batch.indices.push_back(static_cast<int>(batch.vertices.size()) + index);
    batch.vertices.insert(batch.vertices.end(), _placed.begin(), _placed.end());
}

Painter::Batch& Painter::BatchFor(const Key& key, Rect area) {
    Batch* earliest = nullptr;
    for (int i = _batchCount - 1; i >= 0; --i) {
        Batch& batch = _batches[i];
        if (batch.key == key) earliest = &batch;
        const auto overlaps = [&](const Rect& covered) { return covered.Overlaps(area); };
        if (i == 0 || std::any_of(batch.covered.rbegin(), batch.covered.rend(), overlaps)) break;
    }
    if (earliest) return *earliest;
    if (_batchCount == std::ssize(_batches)) _batches.emplace_back();
    _batches[_batchCount].key = key;
    return _batches[_batchCount++];
}

} // namespace engine
