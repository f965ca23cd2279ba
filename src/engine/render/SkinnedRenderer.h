#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A sprite that follows a bone of a cut-out rig, and is hidden while that bone is inactive.
struct SkinPiece {
    Ptr<Sprite> sprite;
    /// The renderer's own object if there is none.
    Ref<SceneObject> bone;
    Vec2 position{};
    float rotation = 0;
    Vec2 scale{1};
    Color color = Color::White();
    /// Higher pieces cover lower ones.
    int order = 0;

    static void Describe(Type<SkinPiece>& type);
};

/// Draws the pieces of a cut-out rig as one thing.
class SkinnedRenderer : public Renderer {
public:
    static void Describe(Type<SkinnedRenderer>& type);

    const List<SkinPiece>& Pieces() const { return _pieces; }
    void SetPieces(List<SkinPiece> pieces);
    /// The present pose, in the object's own coordinates.
    Ptr<Mesh> Bake() const;

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;

protected:
    Bounds CullingBounds() const override;

private:
    bool IsShown(const SkinPiece& piece) const;
    /// From the piece's picture to the world.
    Mat4 Placement(const SkinPiece& piece) const;
    void Pose(Mesh& mesh, const Mat4& fromWorld) const;

    List<SkinPiece> _pieces;
};

} // namespace engine
