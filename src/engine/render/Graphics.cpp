/*
 * Passes the calls for drawing frames on to the one Pipeline and keeps no state of its own.
 * Letting go of the last screen goes to the graphics device instead, and DrawMesh fills in what
 * its caller left out.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Pipeline.h"
#include "engine/render/gpu/Device.h"

namespace engine {

void Graphics::RenderFrame(const Overlay& overlay, bool rasterise) {
    Pipeline::Get().RunFrame(overlay, rasterise);
}

Picture Graphics::Capture(const Overlay& overlay) { return Pipeline::Get().Capture(overlay); }

int Graphics::DrawCalls() { return Pipeline::Get().DrawCalls(); }

void Graphics::LetGoOfTheLastScreen() {
    // Does nothing while no device is open, rather than asking for one.
    if (gpu::Device* device = gpu::Device::IfOpen()) device->LetGoOfTheLastScreen();
}

void Graphics::DecodeAside(bool on, bool covered) { Pipeline::Get().DecodeAside(on, covered); }

bool Graphics::AwaitsPictures() { return Pipeline::Get().AwaitsPictures(); }

bool Graphics::WithholdsFrame() { return Pipeline::Get().WithholdsFrame(); }

int Graphics::PicturesDecoded() { return Pipeline::Get().PicturesDecoded(); }

std::int64_t Graphics::PicturePixelsHanded() { return Pipeline::Get().PicturePixelsHanded(); }

void Graphics::HideScene(bool hidden) { Pipeline::Get().HideScene(hidden); }

int Graphics::SceneDrawCalls() { return Pipeline::Get().SceneDrawCalls(); }

// A null mesh is ignored, and a null material stands for the shared default one.
void Graphics::DrawMesh(Ptr<Mesh> mesh, const Mat4& placement, Ptr<Material> material, int layer) {
    if (mesh)
        Pipeline::Get().AddForThisFrame({mesh, placement, material ? material : Material::Default(), layer});
}

} // namespace engine
