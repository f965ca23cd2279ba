#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a mesh: the one it was given, else the quad of the "sprite" that its template names, else a unit
/// quad.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    /// Never empty.
    const Ptr<Mesh>& GetMesh() const;
    void SetMesh(Ptr<Mesh> mesh);

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;

private:
    Ptr<Sprite> _sprite;
    mutable Ptr<Mesh> _mesh;
};

/// Appends a mesh as a material shows it. `tint` already holds the material's colours.
void AppendMesh(DrawList& list, const Mesh& mesh, const Mat4& placement, const Ptr<Material>& material,
                Color tint);

} // namespace engine
