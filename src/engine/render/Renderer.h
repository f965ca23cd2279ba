#pragma once

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class DrawList;

/// Something that cameras draw while it is enabled: by its material's queue, then far to near, then by
/// `order`, then oldest first. The components of its object hear when it comes into view and leaves it.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    Color color = Color::White();
    /// Stands in for the material's colour, without breaking a batch.
    std::optional<Color> colorOverride;
    int order = 0;
    /// Other looks that the game may switch to.
    List<Ptr<Material>> spareMaterials;

    /// Never empty.
    const Ptr<Material>& SharedMaterial() const { return _material ? _material : Material::Default(); }
    void SetSharedMaterial(Ptr<Material> material) {
        _isOwnMaterial = _isOwnMaterial && material == _material;
        _material = std::move(material);
    }
    /// A copy of the shared material, made at first use, that takes its place.
    const Ptr<Material>& OwnMaterial();
    /// As `SetSharedMaterial`, but `OwnMaterial` will not copy it.
    void SetOwnMaterial(Ptr<Material> material);

    /// Whether a camera saw it in the last frame.
    bool IsVisible() const { return _visible; }
    virtual Bounds WorldBounds() const = 0;
    /// Appends its triangles, in world coordinates.
    virtual void Draw(DrawList& list) = 0;

protected:
    void OnAttached() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override { BoundsChanged(); }

    void BoundsChanged();
    /// What is tested against a camera's view.
    virtual Bounds CullingBounds() const { return WorldBounds(); }
    /// Runs once in each frame in which a camera sees it, whether or not that frame is drawn.
    virtual void OnSeen() {}
    /// The object's matrix, shifted by its draw offset.
    Mat4 Placement() const;
    /// The product of all the colours that apply.
    Color Tint() const;

private:
    friend class RenderIndex;
    friend class VisibilityDispatcher;

    Ptr<Material> _material;
    Bounds _indexedBounds;
    std::uint32_t _serial = 0;
    int _proxy = -1;
    /// `_material` is this renderer's own copy.
    bool _isOwnMaterial = false;
    bool _queued = false;
    bool _seen = false;
    bool _visible = false;
};

} // namespace engine
