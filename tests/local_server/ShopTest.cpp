/*
 * Buys and wears goods on a LocalServer over HTTP, with a small price list written by the test in
 * place of the shop's own. The fixture copies the built-in tables, replaces the shop's, starts the
 * server and logs in one shopper, whose session serves all later commands. Purchases are judged by
 * error code and by the bag, which holds both balances and the owned items. A restart builds a new
 * server on the same data folder, so what survives it was stored there.
 */
#include "app/Application.h"
#include "engine/files/Files.h"
#include "engine/http/Http.h"
#include "engine/reflect/Json.h"
#include "local_server/LocalServer.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace local_server {
namespace {

using engine::Files, engine::Json;

/// The server with the game's own tables, except for a shop whose goods the test chooses.
class ShopServer : public testing::Test {
protected:
    ShopServer() {
        const engine::Path tables = app::FindShareRoot() / "builtin" / "tables";
        for (const engine::Path& file : Files::Below(tables))
            Files::Replace(builtIn.Path() / "tables" / file, Files::ReadText(tables / file).value());
        // Has to follow the copying, which would overwrite it, and precede the server's start. An
        // entry without a price is free; the negative price and the one in both currencies serve
        // the refusal test.
        Files::Replace(builtIn.Path() / "tables" / "shop_goods.json", R"({
            "_shopRoleList": [{"GoodsId": 510000, "ItemId": 510000}, {"GoodsId": 510003, "ItemId": 510003, "CoinPrice": 800}],
            "_shopClothesList": [{"GoodsId": 520001, "ItemId": 520001}, {"GoodsId": 520011, "ItemId": 520011, "CoinPrice": 300},
                                 {"GoodsId": 520021, "ItemId": 520021, "CoinPrice": -50},
                                 {"GoodsId": 520031, "ItemId": 520031, "CoinPrice": 100, "DiamondPrice": 60}],
            "_shopCoinList": [{"GoodsId": 600001, "ItemId": 530001, "DiamondPrice": 5, "Num": 500}]})");
        Restart();
        const Json account = Send(10000, R"({"type": -2, "mac": "shopper"})")["message"];
        session = account["jsessionid"].AsString();
    }

    // Replacing the server destroys the old one first. The session string is kept, and the test
    // expects it to stay valid afterwards.
    void Restart() { server.emplace(LocalServer::Settings{data.Path(), builtIn.Path(), "1.2.3"}); }
    // Returns the whole reply unchecked, since many tests here expect an error code.
    Json Send(int command, std::string_view message = "{}") {
        return Json::Parse(
            engine::Http::Perform({.url = server->Address() + "/app//client;jsessionid=" + session,
                                   .headers = {{"Content-Type", "application/json"}},
                                   .body = fmt::format(R"({{"cmd": {}, "message": {}}})", command, message)})
                .Text());
    }
    Json Bag() { return Send(10701, R"({"type": 0})")["message"]; }
    std::int64_t Buy(std::string_view goods) {
        return Send(10700, fmt::format(R"({{"idStr": "{}"}})", goods))["errCode"].AsInt();
    }

    engine::test::TempFolder data, builtIn;
    engine::test::LogWatch log;
    std::optional<LocalServer> server;
    std::string session;
};

TEST_F(ShopServer, APurchaseIsPaidAtTheTablesPricesAndKeptAcrossARestart) {
    EXPECT_EQ(Bag()["equips"], "510000,520001");
    // From 1000 coins and 50 diamonds: 1000 - 300 + 500 = 1200 and 50 - 5 = 45. Bought coins go to
    // the balance and leave no item in the bag.
    EXPECT_EQ(Send(10700, R"({"idStr": "520011,600001"})")["message"].Dump(),
              R"({"money":1200,"cash":45,"equips":"510000,520001,520011"})");

    Restart();
    EXPECT_EQ(Bag().Dump(), R"({"money":1200,"cash":45,"type":0,"equips":"510000,520001,520011"})");
}

TEST_F(ShopServer, RefusesWhatCannotBeBoughtAndChangesNoBalance) {
    const std::string before = Bag().Dump();
    // A list is bought whole or not at all. Two of 510003 would also cost 1600 coins, yet the
    // ownership error is the one reported.
    const std::pair<std::string, std::int64_t> refusals[] = {
        {"510003,520011", -10015}, // 1100 coins of 1000: neither is bought
        {"510003,510003", -10014}, // the second is owned by then
        {"520001", -10014},        // free, and owned from the start
        {"520099", -10012},        // no longer sold
        {"520021", -10012},        // a price below 0
        {"520031", -10016},        // 60 diamonds of 50
        {"600001,600001,600001,600001,600001,600001,600001,600001,600001,600001,600001", -10016}, // 55
        {"", -10012},
        {"520011;drop", -99997},
    };
    for (const auto& [goods, code] : refusals) {
        EXPECT_EQ(Buy(goods), code) << goods;
        // Checked after each row, so every refusal starts from the same untouched balance.
        EXPECT_EQ(Bag().Dump(), before) << goods;
    }
}

TEST_F(ShopServer, OnlyOwnedRolesAndClothesCanBeWorn) {
    EXPECT_EQ(Send(10702, R"({"equips": "520011"})")["errCode"], -10019);
    EXPECT_EQ(Send(10003, R"({"roleImg": "510003"})")["errCode"], -10019);
    // One unowned piece is enough to refuse the whole outfit.
    EXPECT_EQ(Send(10003, R"({"roleEquip": "520001,520011"})")["errCode"], -10019);

    // The extra 500 coins are needed first: the next purchase costs 800 + 300 = 1100, more than
    // the starting 1000.
    ASSERT_EQ(Buy("600001"), 0);
    ASSERT_EQ(Buy("510003,520011"), 0);
    EXPECT_EQ(Send(10702, R"({"equips": "520011,520001"})")["errCode"], 0);
    EXPECT_EQ(Send(10003, R"({"roleImg": "510003"})")["errCode"], 0);
    // A fresh login reads back what was stored; the outfit keeps the order in which it was sent.
    const Json role = Send(10000, R"({"type": -2, "mac": "shopper"})")["message"]["roles"];
    EXPECT_EQ(role["roleImg"], "510003");
    EXPECT_EQ(role["roleEquip"], "520011,520001");
}

} // namespace
} // namespace local_server
