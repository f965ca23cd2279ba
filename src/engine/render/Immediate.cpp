/*
 * Turns lines and quads into triangles in a mesh that the Pipeline hands out for the current
 * camera. Points are placed in the world here, and both shapes end in Add.
 */
#include "engine/render/Immediate.h"

#include "engine/render/Pipeline.h"

namespace engine {
namespace {

/// A hairline grows by a pixel for each of this many rows.
constexpr int kRowsPerPixel = 1000;

float HairlineWidth(const Camera& camera) {
    const int rows = camera.PixelSize().y;
    // The first part is the world height of one pixel. The integer division gives 720 rows a width
    // of 1 pixel and 2160 rows 2.
    return 2 * camera.size / rows * std::max(rows / kRowsPerPixel, 1);
}

} // namespace

Immediate::Immediate(const Camera& camera, Ptr<Material> material, const Mat4& placement)
    : _placement(placement),
      _halfWidth(HairlineWidth(camera) / 2),
      _drawing(Pipeline::Get().AddForThisCamera(std::move(material))) {}

void Immediate::Line(Vec3 from, Vec3 to, Color color) {
    if (!_drawing) return;
    from = _placement * Vec4(from, 1);
    to = _placement * Vec4(to, 1);
    const Vec3 side(Normalized(Vec2(from.y - to.y, to.x - from.x)) * _halfWidth, 0);
    Add({from - side, from + side, to + side, to - side}, color);
}

void Immediate::Quad(const std::array<Vec3, 4>& corners, Color color) {
    if (!_drawing) return;
    std::array<Vec3, 4> placed;
    std::ranges::transform(corners, placed.begin(),
                           [&](Vec3 corner) { return Vec3(_placement * Vec4(corner, 1)); });
    Add(placed, color);
}

void Immediate::Add(const std::array<Vec3, 4>& worldCorners, Color color) {
    Mesh& mesh = *_drawing->mesh;
    // Runs before the vertices are appended, so their count is still the index of the first new
    // corner.
    for (const int index : {0, 1, 2, 2, 3, 0}) mesh.triangles.push_back(mesh.vertices.Count() + index);
    mesh.vertices.Append(worldCorners);
    // Fills only the entries for the new vertices; earlier shapes keep their colours.
    mesh.colors.resize(mesh.vertices.size(), color);
}

} // namespace engine
