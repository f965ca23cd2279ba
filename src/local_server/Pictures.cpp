#include "local_server/Pictures.h"

#include "engine/base/Base64.h"
#include "engine/reflect/Json.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureSize.h"

namespace local_server {

std::uint64_t CostOfDecoding(std::span<const std::uint8_t> head, bool isWhole) {
    constexpr std::uint64_t kBytesPerPixel = 12;
    const std::optional<engine::Vec2i> size = engine::ClaimedPictureSize(head);
    if (!size) return isWhole ? 0 : kBytesPerPixel * engine::Picture::kMaxPixels;
    return engine::Picture::IsWithinLimits(size->x, size->y)
               ? kBytesPerPixel * static_cast<std::uint64_t>(size->x) * size->y
               : 0;
}

bool IsShownPicture(std::string_view file, const LocalServer::Settings& settings) {
    if (file.size() > settings.levelPackageLimits.packedBytes) return false;
    const std::span<const std::uint8_t> bytes = engine::AsBytes(file);
    const std::optional<engine::Vec2i> size = engine::ClaimedPictureSize(bytes);
    if (!size || !engine::Picture::IsWithinLimits(size->x, size->y) ||
        (settings.holdsPicture && !settings.holdsPicture(*size)))
        return false;
    // Read through, each row let go as the next comes: no picture of it is made.
    try {
        engine::Picture::DecodeParts(bytes, *size, {});
        return true;
    } catch (const engine::Error&) {
        return false;
    }
}

std::optional<std::vector<engine::Bytes>> IconsOf(std::string_view bundle) {
    try {
        const engine::Json json = engine::Json::Parse(bundle, {.depth = 4});
        if (!json.IsArray()) return std::nullopt;
        std::vector<engine::Bytes> icons;
        for (const engine::Json& pair : json.AsArray()) {
            if (!pair["Item1"].IsString()) return std::nullopt;
            const engine::Json& picture = pair["Item2"];
            icons.push_back(picture.IsNull() ? engine::Bytes() : engine::Base64::Decode(picture.AsString()));
        }
        return icons;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace local_server
