#pragma once

#include "core/Prelude.h"
#include "levels/files/LevelLimits.h"
#include "levels/files/LevelPackage.h"

namespace Script {

struct GroupBlockUserDataItem;
struct PlayerShopBlockGroupsData;

/// The files that carry goods between seller and buyer: the package of block groups (gzip of their JSON)
/// and the icon bundle (the groups' pictures by name).
namespace player_shop {

using IconPair = std::pair<std::string, Bytes>;

/// What a package of goods unpacks to at most, wherever it is read: twenty groups of a few hundred objects
/// fit many times over.
inline constexpr std::size_t kLargestPackage = 32 << 20;
/// What a package of goods takes at most as it is sent, kept and fetched: what a level's package does.
inline constexpr std::size_t kLargestSentPackage = LevelLimits::kArchive.packedBytes;

/// The most groups that goods hold, as many as the seller may pick from the library. A bought item's groups
/// are numbered in the palette within the item's hundred.
inline constexpr int kMostGroups = 20;

/// The package holds the groups in the seller's order.
Bytes WritePackage(const List<Ptr<GroupBlockUserDataItem>>& groups);
/// The groups of a package, or why the game does not take them: more bytes than a package is sent in, bytes
/// that are not such a package, that unpack to more than a package may hold, more than `kMostGroups`, a
/// group that holds a kind whose placing makes others, or a group that a level would not take as the level's
/// reader reads a group (`CheckGroup`). Nothing of them is
/// built before that. Usable on any thread.
std::variant<List<Ptr<PlayerShopBlockGroupsData>>, LevelRefusal>
ReadPackage(std::span<const std::uint8_t> bytes, const LevelLimits& limits);
/// Why the game would not take the goods of that package, as `ReadPackage` reads it, with what is over for
/// the seller where the groups hold too much together or one of them does; nothing if it takes them.
std::optional<LevelRefusal> CheckGoods(std::span<const std::uint8_t> package, const LevelLimits& limits);

/// One pair per distinct picture name, first occurrence first; a missing picture gives no bytes.
Bytes WriteIconBundle(const List<Ptr<GroupBlockUserDataItem>>& groups,
                      const std::function<std::optional<Bytes>(const std::string&)>& readPicture);
/// Nothing for bytes that are not a bundle. The names come from the seller: pairs whose name is not a plain
/// file name are left out.
std::optional<List<IconPair>> ParseIconBundle(std::span<const std::uint8_t> bytes);

/// A file of the thumbnail cache; nothing for a name that would leave it.
std::optional<std::string> CachePath(const std::string& name);
std::optional<Bytes> ReadCache(const std::string& name);
/// Replaces the file; false for a name that would leave the cache, or a failed write.
bool WriteCache(const std::string& name, std::span<const std::uint8_t> bytes);

} // namespace player_shop
} // namespace Script
