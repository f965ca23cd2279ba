/*
 * Draws a rig's sprites as one mesh, posed from where the bones are at the moment of the call.
 * Drawing, baking and measuring share one visibility test and one matrix from piece to world, so
 * they agree on what is shown and where. No pose is kept between calls.
 */
#include "engine/render/SkinnedRenderer.h"

#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

/// Bones move without telling the renderer, so it claims this much room around its pose.
constexpr float kSwing = 1;

} // namespace

void SkinPiece::Describe(Type<SkinPiece>& type) {
    type.Field("sprite", &SkinPiece::sprite)
        .Field("bone", &SkinPiece::bone)
        .Field("position", &SkinPiece::position)
        .Field("rotation", &SkinPiece::rotation)
        .Field("scale", &SkinPiece::scale)
        .Field("color", &SkinPiece::color)
        .Field("order", &SkinPiece::order);
}

void SkinnedRenderer::Describe(Type<SkinnedRenderer>& type) {
    type.Base<Renderer>().Field("pieces", &SkinnedRenderer::_pieces);
}

void SkinnedRenderer::SetPieces(List<SkinPiece> pieces) {
    _pieces = std::move(pieces);
    BoundsChanged();
}

bool SkinnedRenderer::IsShown(const SkinPiece& piece) const {
    // A bone's own state counts only while the owner is active. Bones below an inactive owner are
    // inactive with it, and without this test the rig would then bake and measure as empty.
    const bool hidden = piece.bone && Owner()->IsActiveInHierarchy() && !piece.bone->IsActiveInHierarchy();
    return piece.sprite && !hidden;
}

Mat4 SkinnedRenderer::Placement(const SkinPiece& piece) const {
    const SceneObject& bone = piece.bone ? *piece.bone : *Owner();
    return bone.LocalToWorld() *
           Compose({piece.position, 0}, FromEuler({0, 0, piece.rotation}), {piece.scale, 1});
}

void SkinnedRenderer::Pose(Mesh& mesh, const Mat4& fromWorld) const {
    std::vector<const SkinPiece*> shown;
    for (const SkinPiece& piece : _pieces)
        if (IsShown(piece)) shown.push_back(&piece);
    // Stable, so pieces of equal order keep their place in the list: orders 1, 0, 1 are added as
    // second, first, third.
    std::ranges::stable_sort(shown, {}, &SkinPiece::order);
    for (const SkinPiece* piece : shown)
        mesh.AddSprite(piece->sprite, fromWorld * Placement(*piece), piece->color);
}

Ptr<Mesh> SkinnedRenderer::Bake() const {
    const auto mesh = Make<Mesh>();
    Pose(*mesh, glm::inverse(Owner()->LocalToWorld()));
    return mesh;
}

Bounds SkinnedRenderer::WorldBounds() const {
    // Asked for many times a frame, so it measures the corners where they are rather than baking a mesh.
    std::optional<Bounds> all;
    for (const SkinPiece& piece : _pieces) {
        if (!IsShown(piece)) continue;
        const Rect area = piece.sprite->AroundPivot(piece.sprite->WorldSize());
        const Bounds box = Bounds::FromMinMax({area.Min(), 0}, {area.Max(), 0}).Transformed(Placement(piece));
        if (all)
            all->Encapsulate(box);
        else
            all = box;
    }
    // With no piece shown, the bounds shrink to a point at the owner.
    return all.value_or(Bounds{Owner()->Position(), {}});
}

Bounds SkinnedRenderer::CullingBounds() const {
    const Bounds pose = WorldBounds();
    // Depth comes from the owner, not the bones. Extents of (1, 2) become (2, 3), while z gets no
    // extra room.
    return {{Vec2(pose.center), Owner()->Position().z}, pose.extents + Vec3(kSwing, kSwing, 0)};
}

void SkinnedRenderer::Draw(DrawList& list) {
    Mesh mesh;
    Pose(mesh, Mat4(1));
    // The vertices are in world coordinates already, so the matrix holds the draw offset alone;
    // the owner's own would move them twice.
    AppendMesh(list, mesh, glm::translate(Mat4(1), Owner()->DrawOffset()), SharedMaterial(), Tint());
}

} // namespace engine
