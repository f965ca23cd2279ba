#pragma once

#include "engine/base/Map.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"

namespace engine {

/// How a surface looks. Materials that differ only in colour, picture or queue are drawn in one batch.
///
/// Among the named properties, "_Color" is `color`, "_TintColor" multiplies it, and "_EmissionIntensity"
/// whitens the surface. The others reach the shader's uniforms of the same names.
class Material : public Asset {
public:
    Material() = default;
    explicit Material(Ptr<Shader> shader);
    static void Describe(Type<Material>& type);

    /// What a renderer that names no material shares.
    static const Ptr<Material>& Default();
    Ptr<Material> Clone() const;
    /// Takes everything but the shader.
    void CopyPropertiesFrom(const Material& other);

    Ptr<Shader> shader;
    /// Either replaces a mesh's own picture. Prefer the sprite to its texture, which may be a whole atlas.
    Ptr<Sprite> sprite;
    Ptr<Texture> texture;
    Vec2 textureOffset{};
    Vec2 textureScale{1};
    Color color = Color::White();
    /// Lower queues are drawn first, whatever their distance.
    int queue = Shader::kDefaultQueue;
    Blend blend = Blend::Alpha;

    bool HasProperty(const std::string& name) const;
    /// A missing property reads as zero.
    float GetFloat(const std::string& name) const { return floats.ValueOr(name); }
    Color GetColor(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats.Set(name, value); }
    void SetColor(const std::string& name, Color value);
    void SetTexture(const std::string& name, Ptr<Texture> value) { textures.Set(name, std::move(value)); }

    Map<std::string, float> floats;
    Map<std::string, Color> colors;
    Map<std::string, Ptr<Texture>> textures;

    /// "_TintColor", or white.
    Color Tint() const;
    float Emission() const;
    bool HasOwnProgram() const { return shader && !shader->source.empty(); }
    /// Whether vertices can carry all that it does.
    bool IsPlain() const { return blend == Blend::Alpha && !HasOwnProgram() && Emission() == 0; }
};

} // namespace engine
