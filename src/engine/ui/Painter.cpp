/*
 * Walks each canvas from the root down, parents before children, and collects the triangles in
 * batches that become one draw list. PaintTree passes opacity and clip down the tree, PaintGraphic
 * places and cuts one graphic, and BatchFor picks the batch that it may join. The mesh in progress
 * lives in `_placed`, so only one graphic can be handled at a time. The returned list belongs to
 * the painter and is refilled by the next Paint.
 */
#include "engine/ui/Painter.h"

#include "engine/base/Log.h"
#include "engine/render/Display.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Shapes.h"

namespace engine {
namespace {

Rect Intersection(Rect a, Rect b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    // Rectangles that do not meet give a size of 0, never a negative one.
    return Rect::FromMinMax(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

bool IsEmpty(Rect rect) { return !(rect.width > 0 && rect.height > 0); }

/// Cutting the triangles, where a scissor would need a batch for each mask.
void CutToClip(UiMesh& mesh, Rect area, Rect clip) {
    // Each cut takes a point on the clip's edge and a direction that points into the clip; sides
    // that the area does not cross are skipped.
    if (area.x < clip.x) mesh = Cut(mesh, clip.Min(), {1, 0});
    if (area.y < clip.y) mesh = Cut(mesh, clip.Min(), {0, 1});
    if (area.Max().x > clip.Max().x) mesh = Cut(mesh, clip.Max(), {-1, 0});
    if (area.Max().y > clip.Max().y) mesh = Cut(mesh, clip.Max(), {0, -1});
}

} // namespace

const DrawList& Painter::Paint(const List<Ref<Canvas>>& canvases) {
    _screen = Rect::FromMinMax({}, Display::Size());
    for (const Ref<Canvas>& canvas : canvases) {
        _pixelsPerUnit = canvas->ScaleFactor();
        PaintTree(*canvas->Owner(), 1, _screen);
    }

    _list.Clear();
    // The count drops to 0 here, so the next Paint fills the same batches from the front; clearing
    // the vectors keeps their capacity.
    for (Batch& batch : std::span(_batches).first(std::exchange(_batchCount, 0))) {
        _list.Use(batch.key.texture, batch.key.material);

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
    // Tested after all components have been seen, so a mask or an opacity applies to the object's
    // own graphic whatever their order. Returning here drops the children too.
    if (opacity <= 0 || IsEmpty(clip)) return;
    if (graphic) Guarded(object.Name(), [&] { PaintGraphic(*graphic, opacity, clip); });
    for (const SceneObject* child : object.ChildNodes())
        if (child->IsActiveSelf()) PaintTree(*child, opacity, clip);
}

void Painter::PaintGraphic(Graphic& graphic, float opacity, Rect clip) {
    const Rect area = Place(graphic, opacity);
    const Rect visible = Intersection(area, clip);
    const auto isClear = [](const UiVertex& vertex) { return vertex.color.a <= 0; };
    if (IsEmpty(visible) || std::ranges::all_of(_placed.vertices, isClear)) return;
    if (clip != _screen) CutToClip(_placed, area, clip);

    const Ptr<Texture> texture = graphic.DrawnTexture();
    // A graphic without a texture uses the glyph atlas, and so can share a batch with text.
    Batch& batch = BatchFor({texture ? texture : GlyphAtlas::GetTexture(), graphic.material}, visible);
    batch.covered.push_back(visible);
    // Indices go first, while the vertex count is still the offset of this mesh: after 4 vertices,
    // index 0 becomes 4.
    for (const int index : _placed.indices)
        batch.indices.push_back(static_cast<int>(batch.vertices.size()) + index);
    for (const UiVertex& vertex : _placed.vertices)
        batch.vertices.push_back({Vec3(vertex.position, 0), vertex.uv, Rgba::From(vertex.color)});
}

Rect Painter::Place(Graphic& graphic, float opacity) {
    _placed = graphic.Mesh(_pixelsPerUnit);
    const Color tint = graphic.DrawnColor() * Color{1, 1, 1, opacity};
    const Color fade{1, 1, 1, graphic.FadedAlpha() * opacity};
    const Mat4& world = graphic.Owner()->LocalToWorld();
    const glm::mat2 axes(world);
    // Only the origin is rounded, so the graphic moves as a whole and keeps its shape.
    const Vec2 origin = graphic.SnapsToPixels() ? glm::round(Vec2(world[3])) : Vec2(world[3]);

    Vec2 min(kInfinity), max(-kInfinity);
    for (UiVertex& vertex : _placed.vertices) {
        vertex.position = origin + axes * vertex.position;
        vertex.color = vertex.color * (vertex.ownColor ? fade : tint);
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return _placed.vertices.empty() ? Rect() : Rect::FromMinMax(min, max);
}

Painter::Batch& Painter::BatchFor(const Key& key, Rect area) {
    Batch* earliest = nullptr;
    for (int i = _batchCount - 1; i >= 0; --i) {
        Batch& batch = _batches[i];
        // Going from the newest batch back, a match further down replaces a later one. The batch
        // that overlaps the area can still be joined, since its new triangles are drawn after its
        // old ones, but nothing before it can.
        if (batch.key == key) earliest = &batch;
        const auto overlaps = [&](const Rect& covered) { return covered.Overlaps(area); };
        if (i == 0 || std::any_of(batch.covered.rbegin(), batch.covered.rend(), overlaps)) break;
    }
    if (earliest) return *earliest;
    // May move the batches in memory, so a reference from an earlier call must not be kept.
    if (_batchCount == std::ssize(_batches)) _batches.emplace_back();
    _batches[_batchCount].key = key;
    return _batches[_batchCount++];
}

} // namespace engine
