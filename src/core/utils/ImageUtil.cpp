#include "core/utils/ImageUtil.h"

#include "engine/files/Files.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace ZemCore {

using engine::Sprite, engine::Texture;

Ptr<Sprite> ImageUtil::CreateSprite(std::span<const std::uint8_t> bytes, int width, int height) {
    Ptr<Texture> texture = Texture::Decode(bytes);
    if (!texture) texture = Make<Texture>(engine::Picture({std::max(width, 1), std::max(height, 1)}));
    return Make<Sprite>(texture);
}

Ptr<Sprite> ImageUtil::CreateSprite(std::span<const std::uint8_t> bytes, Vec2 size) {
    return CreateSprite(bytes, engine::ToInt(size.x), engine::ToInt(size.y));
}

Ptr<Sprite> ImageUtil::CreateSprite(std::span<const std::uint8_t> bytes, Rect rect) {
    return bytes.empty() ? nullptr : CreateSprite(bytes, rect.Size());
}

Ptr<Sprite> ImageUtil::CreateSprite(const std::filesystem::path& filePath, Rect rect) {
    const std::optional<Bytes> bytes = engine::Files::Read(filePath);
    return bytes ? CreateSprite(*bytes, rect.Size()) : nullptr;
}

} // namespace ZemCore
