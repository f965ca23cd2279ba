/*
 * Judges pictures from their bytes: what decoding one may cost, whether the game would show it,
 * and which icons a seller's bundle holds. The first two start from the size that the file claims,
 * so an oversized picture is turned away before any pixel is decoded. The player shop passes each
 * non-empty picture from IconsOf to WhyNotShown.
 */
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
    // Widening the first factor makes the whole product 64-bit: 100 by 50 pixels cost 12 * 100 *
    // 50 = 60,000 bytes.
    return engine::Picture::IsWithinLimits(size->x, size->y)
               ? kBytesPerPixel * static_cast<std::uint64_t>(size->x) * size->y
               : 0;
}

std::optional<UploadRefusal> WhyNotShown(std::string_view file, std::string_view name,
                                         const LocalServer::Settings& settings) {
    // A seller names an icon as it likes: a long name is left out of the reason, which the game then reads.
    constexpr std::size_t kLongestName = 64;
    if (name.size() > kLongestName) name = {};
    // Captures name by reference after a long one has been emptied, so the message and the "file"
    // value both stay short.
    const auto unshown = [&] {
        return UploadRefusal::Named(fmt::format("the picture \"{}\" cannot be shown", name),
                                    "level_over_picture_unreadable", {{"file", std::string(name)}});
    };
    if (file.size() > settings.levelPackageLimits.packedBytes) return unshown();
    const std::span<const std::uint8_t> bytes = engine::AsBytes(file);
    const std::optional<engine::Vec2i> size = engine::ClaimedPictureSize(bytes);
    if (!size) return unshown();
    // Where holdsPicture is not set, the decoder's limits alone decide.
    if (!engine::Picture::IsWithinLimits(size->x, size->y) ||
        (settings.holdsPicture && !settings.holdsPicture(*size)))
        return UploadRefusal::Named(
            fmt::format("the picture \"{}\" has {} by {} pixels, more than the game shows", name, size->x,
                        size->y),
            "level_over_picture_pixels",
            {{"file", std::string(name)},
             {"width", std::to_string(size->x)},
             {"height", std::to_string(size->y)}});
    // Read through, each row let go as the next comes: no picture of it is made.
    try {
        engine::Picture::DecodeParts(bytes, *size, {});
        return std::nullopt;
    } catch (const engine::Error&) {
        return unshown();
    }
}

// One bad pair rejects the whole bundle, while an empty array gives an empty list rather than
// none. Order and repeated names are kept.
std::optional<std::vector<std::pair<std::string, engine::Bytes>>> IconsOf(std::string_view bundle) {
    try {
        const engine::Json json = engine::Json::Parse(bundle, {.depth = 4});
        if (!json.IsArray()) return std::nullopt;
        std::vector<std::pair<std::string, engine::Bytes>> icons;
        for (const engine::Json& pair : json.AsArray()) {
            if (!pair["Item1"].IsString()) return std::nullopt;
            // A null picture becomes empty bytes and keeps its name in the list.
            const engine::Json& picture = pair["Item2"];
            icons.emplace_back(pair["Item1"].AsString(), picture.IsNull()
                                                             ? engine::Bytes()
                                                             : engine::Base64::Decode(picture.AsString()));
        }
        return icons;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace local_server
