/*
 * Checks that player shop goods survive packing and that malformed input is refused. Groups built
 * in memory go through WritePackage and back through Read, which turns a refusal into an empty
 * optional, while hand-written JSON, gzipped or plain, probes what the reader accepts. Icon
 * bundles get the same treatment, with names and pictures compared as pairs. The last test turns
 * server records into shop items. Nothing here needs a running server.
 */
#include "economy/player_shop/PlayerShopPackage.h"
#include "app/Application.h"
#include "economy/player_shop/PlayerShopItemData.h"
#include "engine/files/Compression.h"
#include "engine/files/Files.h"
#include "levels/files/LevelLimits.h"
#include "levels/files/LevelPackage.h"
#include "net/messages/ShopMessages.h"
#include "shell/storage/GroupBlockUserData.h"
#include "shell/storage/PlayerShopUserData.h"

#include <gmock/gmock.h>

namespace Script {
namespace {

using testing::ElementsAre, testing::Pair;

Ptr<GroupBlockUserDataItem> Group(const char* thumb, int sourceId) {
    const auto group = Make<GroupBlockUserDataItem>();
    group->Thumb = thumb;
    group->BlockList.push_back({sourceId, R"({"x":1})"});
    return group;
}

Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

/// The groups, or nothing where the package is refused, read within the limits that the server has.
std::optional<List<Ptr<PlayerShopBlockGroupsData>>> Read(std::span<const std::uint8_t> bytes) {
    // The tables are read from disk on the first call and reused by later ones. A missing table
    // makes value() fail there, before a package is read.
    static const LevelLimits limits = LevelLimits::FromTables([](std::string_view name) {
        return engine::Files::ReadText(app::FindShareRoot() / "builtin" / "tables" /
                                       fmt::format("{}.json", name))
            .value();
    });
    auto read = player_shop::ReadPackage(bytes, limits);
    // The list is moved out of the variant, since `read` ends with this call. Whatever the other
    // alternative says about the refusal is dropped.
    if (auto* groups = std::get_if<List<Ptr<PlayerShopBlockGroupsData>>>(&read)) return std::move(*groups);
    return std::nullopt;
}

TEST(PlayerShopPackage, KeepsTheSellersGroupsInOrderAndRefusesWhatIsNotAPackage) {
    const auto groups = Read(player_shop::WritePackage({Group("2.qvt", 7), Group("1.qvt", 9)}));
    ASSERT_TRUE(groups);
    ASSERT_EQ(groups->Count(), 2);
    EXPECT_EQ((*groups)[0]->Thumb, "2.qvt");
    EXPECT_EQ((*groups)[1]->BlockList.at(0).Item1, 9);
    EXPECT_EQ((*groups)[1]->BlockList.at(0).Item2, R"({"x":1})");

    const auto gzip = [](std::string_view text) {
        return engine::Compression::Compress(BytesOf(text), engine::Compression::Format::Gzip);
    };
    // Three near misses: a list that is not gzipped is refused, a gzipped record that is not a
    // list is refused, and a gzipped empty list is a valid package of no groups.
    EXPECT_FALSE(Read(BytesOf("[]")));
    EXPECT_FALSE(Read(gzip(R"({"Thumb": "a"})")));
    EXPECT_EQ(Read(gzip("[]"))->Count(), 0);
    // As many groups as the seller may pick, and no more: the palette numbers a bought item's groups.
    const List<Ptr<GroupBlockUserDataItem>> most(player_shop::kMostGroups, Group("1.qvt", 1));
    // The entries are copies of one Ptr, so the bound counts entries and not different groups.
    EXPECT_EQ(Read(player_shop::WritePackage(most))->Count(), player_shop::kMostGroups);
    List<Ptr<GroupBlockUserDataItem>> more = most;
    more.push_back(Group("2.qvt", 1));
    EXPECT_FALSE(Read(player_shop::WritePackage(more)));
    // Readers take either order of keys.
    EXPECT_EQ(Read(gzip(R"([{"Thumb": "a.qvt", "BlockList": []}])"))->at(0)->Thumb, "a.qvt");
}

TEST(PlayerShopPackage, TheIconBundleHasOnePicturePerNameAndDropsNamesThatLeaveTheCache) {
    // Three groups share two names, so two entries come out, in order of first use. A name whose
    // picture is not found stays in the bundle with empty bytes.
    const Bytes bundle = player_shop::WriteIconBundle(
        {Group("a.qvt", 1), Group("b.qvt", 2), Group("a.qvt", 3)}, [](const std::string& name) {
            return name == "a.qvt" ? std::optional(BytesOf("jpeg")) : std::nullopt;
        });
    EXPECT_THAT(*player_shop::ParseIconBundle(bundle),
                ElementsAre(Pair("a.qvt", BytesOf("jpeg")), Pair("b.qvt", Bytes{})));

    // Names with a folder in them and empty names are skipped one by one, without refusing the
    // rest. Item2 is base64: "anBlZw==" comes back as the four bytes of "jpeg".
    const auto parsed = player_shop::ParseIconBundle(BytesOf(
        R"([{"Item1": "../../escape.qvt", "Item2": ""}, {"Item1": "sub/inner.qvt", "Item2": ""},
            {"Item1": "", "Item2": ""}, {"Item1": "kept.qvt", "Item2": "anBlZw=="}])"));
    EXPECT_THAT(*parsed, ElementsAre(Pair("kept.qvt", BytesOf("jpeg"))));
    // Bytes that are not JSON give no bundle at all, which differs from a bundle left empty by
    // dropped names.
    EXPECT_FALSE(player_shop::ParseIconBundle(BytesOf("\xFF\xD8 a picture")));
}

TEST(PlayerShopItemData, TakesOwnershipAndTheSellerFromTheServersRecord) {
    struct Case {
        const char* resourceUrl;
        int myUp;
        bool isPurchased, isMine;
    };
    // A non-empty resourceUrl marks a purchase. The seller's own goods, with myUp 1, count as
    // purchased even though their resourceUrl is empty.
    for (const Case& c : {Case{"", 0, false, false}, Case{"1", 0, true, false}, Case{"", 1, true, true}}) {
        PlayerShopServerData record;
        record.id = 31;
        record.resourceUrl = c.resourceUrl;
        record.myUp = c.myUp;
        record.priceType = 2;
        record.playerShopLock = 1;
        const auto item = PlayerShopItemData::FromServer(record);
        EXPECT_EQ(item->IsPurchased, c.isPurchased) << c.resourceUrl << c.myUp;
        EXPECT_EQ(item->IsMine, c.isMine) << c.resourceUrl << c.myUp;
        EXPECT_EQ(item->Thumb, "player_shop_31");
        EXPECT_EQ(item->BuyType, CurrencyType::Coin);
        EXPECT_TRUE(item->IsLocked);
    }
}

} // namespace
} // namespace Script
