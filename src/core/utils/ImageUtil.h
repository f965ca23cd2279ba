#pragma once

#include "core/Prelude.h"

#include <filesystem>

namespace engine {
class Sprite;
}

namespace ZemCore {

/// Makes a centred sprite of a whole PNG or JPEG. For a damaged one the sprite is blank, and of the given
/// size.
class ImageUtil {
public:
    static Ptr<engine::Sprite> CreateSprite(std::span<const std::uint8_t> bytes, int width, int height);
    static Ptr<engine::Sprite> CreateSprite(std::span<const std::uint8_t> bytes, Vec2 size);
    /// Empty for no bytes, or a missing file.
    static Ptr<engine::Sprite> CreateSprite(std::span<const std::uint8_t> bytes, Rect rect);
    static Ptr<engine::Sprite> CreateSprite(const std::filesystem::path& filePath, Rect rect);
};

class ColorUtil {
public:
    /// The opaque colour 0xRRGGBB.
    static constexpr Color GetColor(std::uint32_t value) {
        return Color::FromBytes(value >> 16 & 0xFF, value >> 8 & 0xFF, value & 0xFF);
    }
};

} // namespace ZemCore
