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

void SkinnedRenderer::Pose(Mesh& mesh, const Mat4& fromWorld) const {
    std::vector<const SkinPiece*> shown;
    for (const SkinPiece& piece : _pieces) {
        const bool hidden =
            piece.bone && Owner()->IsActiveInHierarchy() && !piece.bone->IsActiveInHierarchy();
        if (piece.sprite && !hidden) shown.push_back(&piece);
    }
    std::ranges::stable_sort(shown, {}, &SkinPiece::order);
    for (const SkinPiece* piece : shown) {
        const SceneObject& bone = piece->bone ? *piece->bone : *Owner();
        const Mat4 onBone =
            Compose({piece->position, 0}, FromEuler({0, 0, piece->rotation}), {piece->scale, 1});
        mesh.AddSprite(piece->sprite, fromWorld * bone.LocalToWorld() * onBone, piece->color);
    }
}

Ptr<Mesh> SkinnedRenderer::Bake() const {
    const auto mesh = Make<Mesh>();
    Pose(*mesh, glm::inverse(Owner()->LocalToWorld()));
    return mesh;
}

Bounds SkinnedRenderer::WorldBounds() const {
    Mesh mesh;
    Pose(mesh, Mat4(1));
    return mesh.vertices.empty() ? Bounds{Owner()->Position(), {}} : mesh.LocalBounds();
}

Bounds SkinnedRenderer::CullingBounds() const {
    const Bounds pose = WorldBounds();
    return {{Vec2(pose.center), Owner()->Position().z}, pose.extents + Vec3(kSwing, kSwing, 0)};
}

void SkinnedRenderer::Draw(DrawList& list) {
    Mesh mesh;
    Pose(mesh, Mat4(1));
    AppendMesh(list, mesh, glm::translate(Mat4(1), Owner()->DrawOffset()), SharedMaterial(), Tint());
}

} // namespace engine
