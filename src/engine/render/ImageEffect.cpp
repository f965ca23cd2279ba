/*
 * Lets image effects read and redraw a camera's picture through the graphics device.
 */
#include "engine/render/ImageEffect.h"

#include "engine/base/Run.h"
#include "engine/render/gpu/Device.h"

namespace engine {
namespace {

struct FilterSource {
    Ptr<RenderTarget> copy;
};

} // namespace

void CameraImage::CopyTo(Ptr<RenderTarget>& copy, Vec2i size) const {
    if (!copy || copy->Size() != size) copy = Make<RenderTarget>(size);
    gpu::Device::Get().Copy({_target, _size}, *copy);
}

void CameraImage::Cover(const Ptr<Texture>& texture, const Ptr<Material>& material) {
    gpu::Device::Get().Cover({_target, _size}, texture, material);
}

void CameraImage::Filter(const Ptr<Material>& material) {
    // A shader cannot reliably sample the target it is drawing into, so it reads this copy, which
    // is kept between calls and remade when the size differs.
    Ptr<RenderTarget>& copy = RunState<FilterSource>().copy;
    CopyTo(copy, _size);
    Cover(copy, material);
}

} // namespace engine
