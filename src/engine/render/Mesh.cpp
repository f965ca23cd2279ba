/*
 * Builds rectangles as two triangles each and gives each sprite a section of six indices; a
 * section holds a count but no start, so sections and triangles have to grow in the same order.
 */
#include "engine/render/Mesh.h"

namespace engine {
namespace {

void AddRect(Mesh& mesh, Rect area, const Mat4& placement, Color color) {
    // The vertex count is read before the corners go in, so the indices come first: a second
    // rectangle gets 4, 5, 6, 6, 7, 4.
    for (const int index : {0, 1, 2, 2, 3, 0}) mesh.triangles.push_back(mesh.vertices.Count() + index);
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        mesh.vertices.push_back(placement * Vec4(area.Min() + area.Size() * corner, 0, 1));
        mesh.uvs.push_back(corner);
        mesh.colors.push_back(color);
    }
}

} // namespace

Ptr<Mesh> Mesh::Quad() {
    const auto mesh = Make<Mesh>();
    AddRect(*mesh, {-0.5f, -0.5f, 1, 1}, Mat4(1), Color::White());
    return mesh;
}

Ptr<Mesh> Mesh::Of(const Ptr<Sprite>& sprite) {
    const auto mesh = Make<Mesh>();
    mesh->AddSprite(sprite, Mat4(1), Color::White());
    return mesh;
}

void Mesh::Clear() {
    vertices.clear();
    uvs.clear();
    colors.clear();
    triangles.clear();
    sections.clear();
}

void Mesh::AddSprite(const Ptr<Sprite>& sprite, const Mat4& placement, Color color) {
    AddRect(*this, sprite->AroundPivot(sprite->WorldSize()), placement, color);
    sections.push_back({sprite, 6});
}

Bounds Mesh::LocalBounds() const {
    // An empty mesh has no first vertex to start from, so it gets default bounds.
    if (vertices.empty()) return {};
    Vec3 low = vertices.front(), high = low;
    for (const Vec3& vertex : vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    return Bounds::FromMinMax(low, high);
}

} // namespace engine
