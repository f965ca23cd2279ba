/*
 * Makes the render components, materials and shaders known to the type registry, along with the
 * functions that build textures and sprites from their asset entries.
 */
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/EdgeFade.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

using namespace engine;

void RegisterEngineRender(TypeRegistry& types) {
    types.Add<Camera, Sky, Bloom, EdgeFade, Material, Shader>();
    types.Add<SpriteRenderer, MeshRenderer, SkinnedRenderer, LineRenderer, TextRenderer, ParticleSystem>();
    types.AddAssetKind(Texture::kAssetKind, [](const Bytes& entry, ReadContext&) -> Ptr<Counted> {
        return Texture::FromEntry(entry);
    });
    // This entry is parsed as JSON text, while a texture's is handed on as bytes; the context goes
    // along to Sprite::FromEntry.
    types.AddAssetKind(Sprite::kAssetKind, [](const Bytes& entry, ReadContext& context) -> Ptr<Counted> {
        return Sprite::FromEntry(Json::Parse(std::string(entry.begin(), entry.end())), context);
    });
}
