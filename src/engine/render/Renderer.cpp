/*
 * Tells the RenderIndex when a renderer is enabled, disabled or moved, and works out the material,
 * matrix and colour that it is drawn with.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderIndex.h"

namespace engine {

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("material", &Renderer::_material)
        .Field("spareMaterials", &Renderer::spareMaterials)
        .Field("color", &Renderer::color)
        .Field("order", &Renderer::order);
}

const Ptr<Material>& Renderer::OwnMaterial() {
    if (!_material || !_isOwnMaterial) SetOwnMaterial(SharedMaterial()->Clone());
    return _material;
}

void Renderer::SetOwnMaterial(Ptr<Material> material) {
    _material = std::move(material);
    _isOwnMaterial = true;
}

void Renderer::OnAttached() { _serial = RenderIndex::Get().NextSerial(); }

void Renderer::OnEnabled() { RenderIndex::Get().Touch(*this); }

void Renderer::OnDisabled() { RenderIndex::Get().Remove(*this); }

void Renderer::BoundsChanged() {
    // A disabled renderer is queued by OnEnabled later, so its changes can wait.
    if (IsActiveAndEnabled()) RenderIndex::Get().Touch(*this);
}

Mat4 Renderer::Placement() const {
    Mat4 placement = Owner()->LocalToWorld();
    // Column 3 holds the translation, so the offset is added in world space, neither turned nor
    // scaled.
    placement[3] += Vec4(Owner()->DrawOffset(), 0);
    return placement;
}

Color Renderer::Tint() const {
    const Material& material = *SharedMaterial();
    return color * colorOverride.value_or(material.color) * material.Tint();
}

} // namespace engine
