#pragma once

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// What a camera has just drawn, as an image effect may work on it.
class CameraImage {
public:
    /// No target stands for the window.
    CameraImage(Ptr<RenderTarget> target, Vec2i size) : _target(std::move(target)), _size(size) {}

    Vec2i Size() const { return _size; }
    /// Copies the image into `copy`, which is made anew unless it has that size.
    void CopyTo(Ptr<RenderTarget>& copy, Vec2i size) const;
    /// Stretches a texture over the image, with the material's shader and blending.
    void Cover(const Ptr<Texture>& texture, const Ptr<Material>& material);
    /// Draws the image over itself through the material.
    void Filter(const Ptr<Material>& material);

private:
    Ptr<RenderTarget> _target;
    Vec2i _size;
};

/// While enabled, changes the picture of the camera on its object. Effects run in component order.
class ImageEffect : public Component {
public:
    virtual void Apply(CameraImage& image) = 0;
};

} // namespace engine
