/*
 * Packs block groups into the package that is sold and reads such a package back, judging it
 * before anything is built from it. ReadPackage goes from the cheap tests to the costly ones: sent
 * size, unpacked size, JSON bounds, number of groups, then the content of the groups. CheckGoods
 * runs that same path and keeps just the refusal. The pictures travel apart, as a JSON list of
 * names with Base64 bytes, and the cache functions turn a name into a path once it has passed as a
 * plain file name. No state is kept here between calls.
 */
#include "economy/player_shop/PlayerShopPackage.h"

#include "economy/player_shop/PlayerShopDownloader.h"
#include "engine/base/Base64.h"
#include "engine/files/Compression.h"
#include "engine/files/Files.h"
#include "engine/reflect/Json.h"
#include "levels/files/LevelPackage.h"
#include "shell/config/GameConfigData.h"
#include "shell/storage/GroupBlockUserData.h"
#include "shell/storage/PlayerShopUserData.h"

namespace Script::player_shop {
namespace {

/// What the buyer and the seller are told of goods that the game does not take.
constexpr auto kRefused = "player_shop_goods_refused";

static_assert(kMostGroups <= PlayerShopUserData::kGroupsPerItem,
              "each bought group has a palette id of its own");

// Copies the bytes with their length, so a zero byte does not end the text early.
std::string TextOf(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace

// Applies no limit of its own: whether the result would be taken is what CheckGoods tells.
Bytes WritePackage(const List<Ptr<GroupBlockUserDataItem>>& groups) {
    const std::string text = engine::ToJsonText(groups);
    return engine::Compression::Compress({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()},
                                         engine::Compression::Format::Gzip);
}

namespace {

/// Goods that unpack to more than a package holds, or hold more values than a stage's record: what the
/// groups take together.
LevelRefusal TooLarge(std::string error) {
    // Either bound may have been passed, so both are named, and the error text says which it was.
    // "bytes" is the limit, 32 << 20 = 33554432, not the size of these goods, which is not known
    // here.
    WhatIsOver over{WhatIsOver::Reason::GoodsTooLarge,
                    {"bytes", std::to_string(kLargestPackage), "size", WhatIsOver::SizeOf(kLargestPackage),
                     "most", std::to_string(LevelLimits::kRecord.elements), "error", std::move(error)}};
    // Taken before `over` is moved into the refusal, since Detail reads from it.
    std::string detail = over.Detail();
    return {kRefused, std::move(detail), std::move(over)};
}

} // namespace

std::variant<List<Ptr<PlayerShopBlockGroupsData>>, LevelRefusal>
ReadPackage(std::span<const std::uint8_t> bytes, const LevelLimits& limits) {
    const auto refused = [](std::string detail, std::optional<WhatIsOver> over = std::nullopt) {
        return LevelRefusal{kRefused, std::move(detail), std::move(over)};
    };
    // Tested before unpacking, so an oversized package costs no decompression. A package of
    // exactly the limit still passes.
    if (bytes.size() > kLargestSentPackage) {
        const WhatIsOver over{WhatIsOver::Reason::PackageBytes,
                              {"bytes", std::to_string(bytes.size()), "most",
                               std::to_string(kLargestSentPackage), "size",
                               WhatIsOver::SizeOf(kLargestSentPackage)}};
        return refused(over.Detail(), over);
    }
    const auto over = [&](WhatIsOver over) {
        std::string detail = over.Detail();
        return refused(std::move(detail), std::move(over));
    };
    Bytes text;
    try {
        // The last argument caps the output: a small package can unpack to a huge text, which the
        // test of the sent size cannot catch. The catch for UnpackedTooLarge stands ahead of the
        // general one so that this case keeps its own reason.
        text = engine::Compression::Decompress(bytes, engine::Compression::Format::Gzip, kLargestPackage);
    } catch (const engine::UnpackedTooLarge& error) {
        return TooLarge(error.what());
    } catch (const engine::Error& error) {
        return over({WhatIsOver::Reason::GoodsUnreadable, {"error", error.what()}});
    }
    try {
        // Read within the bounds of a stage's record, which holds as many objects' records as goods do.
        engine::Json json = engine::Json::Parse(TextOf(text), LevelLimits::kRecord);
        if (!json.IsArray())
            return over({WhatIsOver::Reason::GoodsUnreadable, {"error", "it is not a list of groups"}});
        auto groups = engine::FromJson<List<Ptr<PlayerShopBlockGroupsData>>>(std::move(json));
        // Null entries go before the count is taken and before the loop below dereferences the
        // groups. A list of 21 entries of which one is null counts as 20 and passes.
        std::erase(groups, nullptr);
        if (groups.Count() > kMostGroups)
            return over({WhatIsOver::Reason::GoodsGroups,
                         {"count", std::to_string(groups.Count()), "most", std::to_string(kMostGroups)}});
        for (const Ptr<PlayerShopBlockGroupsData>& group : groups) {
            // Placed from the palette, each member is made apart: a portal would make its partner besides.
            for (const auto& member : group->BlockList)
                if (const ObjectType* kind = limits.sourceKinds.Find(member.Item1);
                    kind && LevelLimits::ObjectsMadeWith(*kind) > 1)
                    return over(
                        {WhatIsOver::Reason::GoodsGroupMakesMore, {"kind", std::to_string(member.Item1)}});
            // The first refused group ends the reading, and the groups before it are not handed
            // out. The detail gains a prefix, while what is over is passed on unchanged for the
            // seller's message.
            if (const std::optional<LevelRefusal> refusal = CheckGroup(group->BlockList, limits))
                return refused(fmt::format("a group is refused: {}", refusal->detail), refusal->over);
        }
        return groups;
    } catch (const engine::JsonTooLarge& error) {
        // Nesting has a reason of its own; the other bounds of the parser are reported as goods
        // that are too large.
        if (error.bound == engine::JsonTooLarge::Bound::Depth)
            return over({WhatIsOver::Reason::GoodsNested, {"most", std::to_string(error.most)}});
        return TooLarge(error.what());
    } catch (const std::exception& error) {
        // Takes what else is thrown while the text is parsed or turned into groups, so such input
        // ends as a refusal and not as an exception in the caller.
        return over({WhatIsOver::Reason::GoodsUnreadable, {"error", error.what()}});
    }
}

std::optional<LevelRefusal> CheckGoods(std::span<const std::uint8_t> package, const LevelLimits& limits) {
    // Reads the package in full and drops the groups, so that the seller's check and the buyer's
    // reading follow the same rules.
    auto read = ReadPackage(package, limits);
    if (auto* refusal = std::get_if<LevelRefusal>(&read)) return std::move(*refusal);
    return std::nullopt;
}

Bytes WriteIconBundle(const List<Ptr<GroupBlockUserDataItem>>& groups,
                      const std::function<std::optional<Bytes>(const std::string&)>& readPicture) {
    engine::Json::Array pairs;
    List<std::string> named;
    for (const Ptr<GroupBlockUserDataItem>& group : groups) {
        // Groups may share a picture: names a, b, a give two pairs, and readPicture is called
        // twice.
        if (named.Contains(group->Thumb)) continue;
        named.push_back(group->Thumb);
        const std::optional<Bytes> picture = readPicture(group->Thumb);
        // A picture that cannot be read still gets its pair, with an empty Item2, so the reader
        // learns the name and gets no bytes for it.
        pairs.push_back(engine::Json::Members{{"Item1", std::string(group->Thumb)},
                                              {"Item2", engine::Base64::Encode(picture.value_or(Bytes{}))}});
    }
    const std::string text = engine::Json(std::move(pairs)).Dump();
    return {text.begin(), text.end()};
}

std::optional<List<IconPair>> ParseIconBundle(std::span<const std::uint8_t> bytes) {
    try {
        const engine::Json json = engine::Json::Parse(TextOf(bytes));
        if (!json.IsArray()) return std::nullopt;
        List<IconPair> pairs;
        for (const engine::Json& pair : json.AsArray()) {
            // A name that is not plain drops its own pair, whereas an exception from any pair
            // gives up the whole bundle.
            const std::string& name = pair["Item1"].AsString();
            Bytes picture = engine::Base64::Decode(pair["Item2"].IsNull() ? "" : pair["Item2"].AsString());
            if (engine::Files::IsPlainName(name)) pairs.emplace_back(name, std::move(picture));
        }
        return pairs;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// ReadCache and WriteCache both get their path here, so the test of the name holds for reading and
// writing alike.
std::optional<std::string> CachePath(const std::string& name) {
    if (!engine::Files::IsPlainName(name)) return std::nullopt;
    return GameConfigData::GetImageCacheFolerPath(name);
}

std::optional<Bytes> ReadCache(const std::string& name) {
    const std::optional<std::string> path = CachePath(name);
    return path ? engine::Files::Read(*path) : std::nullopt;
}

bool WriteCache(const std::string& name, std::span<const std::uint8_t> bytes) {
    const std::optional<std::string> path = CachePath(name);
    return path && engine::Files::TryReplace(*path, bytes);
}

} // namespace Script::player_shop
