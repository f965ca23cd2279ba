#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// Shows a texture, such as a photo or a camera's picture. Without one it is a box of its colour.
class RawImage : public Graphic {
public:
    static void Describe(Type<RawImage>& type);

    const Ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(Ptr<Texture> texture);
    void SetUvRect(Rect uv);
    /// Gives the rectangle the size of the texture, a unit for a pixel.
    void SetNativeSize();

    Ptr<Texture> DrawnTexture() const override { return _texture; }

protected:
    void OnBuildMesh(UiMesh& mesh) override;

private:
    Ptr<Texture> _texture;
    Rect _uv{0, 0, 1, 1};
    float _radius = 0;
};

} // namespace engine
