#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

class Material;
class Texture;

struct UiVertex {
    Vec2 position{};
    Vec2 uv{};
    /// Multiplied by the graphic's colour, unless `ownColor` is set.
    Color color = Color::White();
    bool ownColor = false;
};

/// Triangles in a graphic's local coordinates.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<int> indices;

    void AddQuad(Rect rect, Rect uv, Color color = Color::White(), bool ownColor = false);
    void AddTriangle(std::size_t a, std::size_t b, std::size_t c);
};

/// Something that a canvas draws. Its mesh is built again only after it was marked stale.
class Graphic : public UiComponent {
public:
    /// Whether pointers hit its rectangle. Its alpha plays no part in that.
    bool takesPointers = true;
    /// Empty for the plain one.
    Ptr<Material> material;

    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color);
    /// Moves a factor on its alpha to a value, on unscaled time.
    void FadeAlpha(float alpha, float seconds);
    float FadedAlpha() const { return _fade.Value(); }
    /// Lightens it, or darkens it for a negative amount, as a control does under the pointer.
    void FadeHighlight(float amount, float seconds);
    /// With the fade and the highlight.
    Color DrawnColor() const;

    virtual void MarkMeshStale() { _meshStale = true; }
    /// Empty for shapes and text, which come from the glyph atlas.
    virtual Ptr<Texture> DrawnTexture() const { return {}; }
    /// Whether it should stand on whole pixels, as text must to be sharp.
    virtual bool SnapsToPixels() const { return false; }
    const UiMesh& Mesh(float pixelsPerUnit);

protected:
    /// Fills the empty mesh.
    virtual void OnBuildMesh(UiMesh& mesh) = 0;
    void OnEnabled() override { MarkMeshStale(); }
    void OnResized() override { MarkMeshStale(); }
    /// Of the canvas for which the mesh is built.
    float PixelsPerUnit() const { return _pixelsPerUnit; }

private:
    /// A value on its way to another. It is read from the clock, so it needs no hook and arrives while
    /// hidden.
    struct Ramp {
        float from = 0, to = 0;
        double start = 0;
        float seconds = 0;

        float Value() const;
        void Aim(float target, float duration);
    };

    Color _color = Color::White();
    Ramp _fade{1, 1}, _highlight;
    UiMesh _mesh;
    float _pixelsPerUnit = 1;
    int _atlasGeneration = 0;
    bool _meshStale = true;
};

} // namespace engine
