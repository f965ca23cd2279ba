/*
 * Builds a band of quads along a list of points. Draw places the points, drops those that nearly
 * coincide, and asks Ribs for the directions across the band at each one; every rib gives a left
 * and a right vertex, joined to the pair before. Each setter reports BoundsChanged, because
 * WorldBounds depends on the points, their space and the widths.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

/// How many half widths a sharp corner may stick out.
constexpr float kMitreLimit = 2;

// A unit vector at a right angle to the segment: one that runs along +x gives (0, 1).
Vec2 LeftOf(Vec3 from, Vec3 to) { return Normalized(Vec2(from.y - to.y, to.x - from.x)); }

/// The directions, in half widths, from a point of the line to its left edge: several for a rounded corner.
std::vector<Vec2> Ribs(Vec2 before, Vec2 after, int cornerVertices) {
    const float turn = std::atan2(before.x * after.y - before.y * after.x, glm::dot(before, after));
    // How far a single joint must reach to keep the band's width: 1.41 half widths for a turn of
    // 90 degrees, 2 for 120. Sharper turns get several ribs. In a full reversal the cosine is near
    // 0 and may come out negative, hence the absolute value below.
    const float mitre = 1 / std::cos(turn / 2);
    if (cornerVertices <= 0 && std::abs(mitre) <= kMitreLimit) return {Normalized(before + after) * mitre};

    // Two corner vertices on a 90 degree turn make 3 steps, with ribs at 0, 30, 60 and 90 degrees.
    // With none, a sharp corner gets just the two end ribs, which cut it flat. A straight run
    // needs one rib.
    const int steps = before == after ? 0 : std::max(cornerVertices, 0) + 1;
    std::vector<Vec2> ribs{before};
    for (int step = 1; step <= steps; ++step) {
        const float angle = std::atan2(before.y, before.x) + turn * step / steps;
        ribs.emplace_back(std::cos(angle), std::sin(angle));
    }
    return ribs;
}

} // namespace

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Renderer>()
        .Field("points", &LineRenderer::_points)
        .Field("worldSpace", &LineRenderer::_worldSpace)
        .Field("startWidth", &LineRenderer::_startWidth)
        .Field("endWidth", &LineRenderer::_endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("cornerVertices", &LineRenderer::cornerVertices);
}

void LineRenderer::SetPoints(List<Vec3> points) {
    _points = std::move(points);
    BoundsChanged();
}

void LineRenderer::SetPointCount(int count) {
    _points.resize(std::max(count, 0));
    BoundsChanged();
}

void LineRenderer::SetPoint(int index, Vec3 point) {
    _points[index] = point;
    BoundsChanged();
}

void LineRenderer::SetWorldSpace(bool worldSpace) {
    _worldSpace = worldSpace;
    BoundsChanged();
}

void LineRenderer::SetWidth(float start, float end) {
    _startWidth = start;
    _endWidth = end;
    BoundsChanged();
}

Bounds LineRenderer::WorldBounds() const {
    if (_points.empty()) return {Owner()->Position(), {}};
    Bounds bounds{_points.front(), {}};
    for (const Vec3& point : _points) bounds.Encapsulate({point, {}});
    if (!_worldSpace) bounds = bounds.Transformed(Owner()->LocalToWorld());
    // Added after the transform, as widths are in world units. The whole width is used and not
    // half, because a mitre may stick out by two half widths.
    bounds.extents += Vec3(1, 1, 0) * std::max(_startWidth, _endWidth);
    return bounds;
}

void LineRenderer::Draw(DrawList& list) {
    const Mat4 placement = _worldSpace ? Mat4(1) : Placement();
    List<Vec3> path;
    List<float> distances;
    for (const Vec3& point : _points) {
        const Vec3 placed = placement * Vec4(point, 1);
        const float step = path.empty() ? 0 : glm::distance(Vec2(placed), Vec2(path.back()));
        // A segment this short has no dependable direction. Dropping it also keeps the total
        // length above 0, by which `along` is divided.
        if (!path.empty() && step < 0.0001f) continue;
        distances.push_back(path.empty() ? 0 : distances.back() + step);
        path.push_back(placed);
    }
    if (path.Count() < 2) return;

    const Ptr<Material>& material = SharedMaterial();
    const Rect region = material->sprite ? material->sprite->Uv() : Rect{0, 0, 1, 1};
    list.Use(material->sprite ? material->sprite->texture : material->texture, material);

    std::optional<std::array<Vertex, 2>> previous;
    const int last = path.Count() - 1;
    for (int index = 0; index <= last; ++index) {
        // The segments that come in and go out. At either end both are the same one, so the band
        // ends square: with 4 points, index 0 uses 0 to 1 twice and index 3 uses 2 to 3 twice.
        const int in = std::max(index, 1), out = std::min(index, last - 1);
        const float along = distances[index] / distances.back();
        const float halfWidth = Lerp(_startWidth, _endWidth, along) / 2;
        const Rgba tint = Rgba::From(Lerp(startColor, endColor, along) * Tint());
        // Halfway along, a region that starts at 0.5 and is 0.25 wide gives 0.625 at scale 1 and
        // offset 0.
        const float u =
            region.x + region.width * (along * material->textureScale.x + material->textureOffset.x);
        for (const Vec2& rib :
             Ribs(LeftOf(path[in - 1], path[in]), LeftOf(path[out], path[out + 1]), cornerVertices)) {
            const Vec3 side(rib * halfWidth, 0);
            const Vertex left{path[index] + side, {u, region.Max().y}, tint};
            const Vertex right{path[index] - side, {u, region.y}, tint};
            // Goes right, left, left, right, so that the corners run around the quad and do not
            // cross.
            if (previous) list.AddQuad({previous->back(), previous->front(), left, right});
            previous = {left, right};
        }
    }
}

} // namespace engine
