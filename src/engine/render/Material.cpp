/*
 * Holds what a renderer draws with: a shader, pictures, a colour and properties looked up by name.
 * The name "_Color" stands for the `color` field and never reaches the `colors` map. Copying goes
 * through the fields listed in Describe, so a new field has to be added there to be carried over.
 */
#include "engine/render/Material.h"

#include "engine/base/Run.h"
#include "engine/reflect/Type.h"

namespace engine {
namespace {

constexpr std::string_view kColor = "_Color";

struct DefaultMaterial {
    Ptr<Material> material = Make<Material>();
};

} // namespace

// Queue and blend are taken from the shader only here; assigning another shader later leaves both
// as they are.
Material::Material(Ptr<Shader> shader) : shader(shader) {
    if (!shader) return;
    queue = shader->queue;
    blend = shader->blend;
}

void Material::Describe(Type<Material>& type) {
    type.Field("shader", &Material::shader)
        .Field("sprite", &Material::sprite)
        .Field("texture", &Material::texture)
        .Field("textureOffset", &Material::textureOffset)
        .Field("textureScale", &Material::textureScale)
        .Field("color", &Material::color)
        .Field("queue", &Material::queue)
        .Field("blend", &Material::blend)
        .Field("floats", &Material::floats)
        .Field("colors", &Material::colors)
        .Field("textures", &Material::textures);
}

// Every caller gets the same material, so a change to it shows wherever it is used.
const Ptr<Material>& Material::Default() { return RunState<DefaultMaterial>().material; }

Ptr<Material> Material::Clone() const {
    const auto clone = Make<Material>();
    TypeOf<Material>().Copy(clone.Get(), this, {});
    // The asset name is not among the described fields, so it is copied by hand.
    clone->SetAssetName(AssetName());
    return clone;
}

void Material::CopyPropertiesFrom(const Material& other) {
    // The copy below overwrites the shader too, so this reference holds it until it is put back.
    const Ptr<Shader> kept = shader;
    TypeOf<Material>().Copy(this, &other, {});
    shader = kept;
}

bool Material::HasProperty(const std::string& name) const {
    return name == kColor || floats.Contains(name) || colors.Contains(name) || textures.Contains(name);
}

Color Material::GetColor(const std::string& name) const {
    return name == kColor ? color : colors.ValueOr(name);
}

// Adds the colour if the name is new.
void Material::SetColor(const std::string& name, Color value) {
    (name == kColor ? color : colors.GetOrAdd(name)) = value;
}

Color Material::Tint() const {
    // The empty test spares most lookups; white changes nothing when multiplied.
    return colors.empty() ? Color::White() : colors.ValueOr("_TintColor", Color::White());
}

float Material::Emission() const { return floats.empty() ? 0 : GetFloat("_EmissionIntensity"); }

} // namespace engine
