#pragma once

#include "local_server/LocalServer.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace local_server {

/// What decoding a picture may hold at its most: the decoder's pixels, a converted copy and the picture, four
/// bytes a pixel each. One beyond the decoder's limits, or that is no picture, is refused before anything is
/// held; the head of a larger file that names no size yet may still name the largest.
std::uint64_t CostOfDecoding(std::span<const std::uint8_t> head, bool isWhole);

/// Why the players' games would not show that picture, which another player sends under that name: it is
/// not of a size that they take, within the size of a package, or it does not decode. Nothing if they show
/// it.
std::optional<UploadRefusal> WhyNotShown(std::string_view file, std::string_view name,
                                         const LocalServer::Settings& settings);

/// The pictures of goods' icons, each with its name, as the seller's game bundles them: a list of pairs of a
/// name and a picture in base64, where a group that had none has an empty one. None if the bundle is not one.
std::optional<std::vector<std::pair<std::string, engine::Bytes>>> IconsOf(std::string_view bundle);

} // namespace local_server
