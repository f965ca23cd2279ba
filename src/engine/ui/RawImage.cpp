/*
 * Draws a texture, or a part of it, on a box with rounded corners; a change of texture or part
 * marks the mesh stale.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/ui/Shapes.h"

namespace engine {

void RawImage::Describe(Type<RawImage>& type) {
    type.Base<Graphic>()
        .Field("texture", &RawImage::_texture)
        .Field("uv", &RawImage::_uv)
        .Field("radius", &RawImage::_radius);
}

void RawImage::SetTexture(Ptr<Texture> texture) {
    _texture = std::move(texture);
    MarkMeshStale();
}

void RawImage::SetUvRect(Rect uv) {
    _uv = uv;
    MarkMeshStale();
}

void RawImage::SetNativeSize() {
    // Only the shown part counts: half the width of a 200 x 100 texture gives 100 x 100.
    if (_texture) Rectangle().SetSize(Vec2(_texture->Size()) * _uv.Size());
}

void RawImage::OnBuildMesh(UiMesh& mesh) {
    const Rect rect = Rectangle().LocalRect();
    if (rect.width > 0 && rect.height > 0)
        RoundedBox(rect, _radius, PixelsPerUnit()).AddFill(mesh, _texture ? _uv : WhiteUvRect());
}

} // namespace engine
