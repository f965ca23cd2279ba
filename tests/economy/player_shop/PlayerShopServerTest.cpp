/*
 * Runs a real LocalServer over HTTP and follows goods from upload through listing, purchase and
 * download. The fixture logs in a seller and a buyer, and its helpers send the requests and pick
 * the interesting part out of each JSON reply. Tests compare balances, listings, error codes and
 * log text before and after an action. One fixture leaves out the game's check of goods and the
 * derived one turns it on, so the same upload can be accepted in one and refused in the other. The
 * last test measures memory while many uploads run at once.
 */
#include "app/Application.h"
#include "app/LevelUploads.h"
#include "economy/player_shop/PlayerShopPackage.h"
#include "engine/files/Compression.h"
#include "engine/files/Files.h"
#include "engine/http/Http.h"
#include "engine/reflect/Json.h"
#include "levels/files/LevelLimits.h"
#include "local_server/LocalServer.h"
#include "support/Allocations.h"
#include "support/HostilePackages.h"
#include "support/LevelsAtTheBounds.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <future>

namespace local_server {
namespace {

using engine::Http, engine::Json;

/// Two players on one server: a seller and a buyer.
class PlayerShopServer : public testing::Test {
protected:
    struct Player {
        std::string session;
        std::int64_t id = 0;
    };

    /// With the game's own check of goods, as the game's server has it, or with none.
    explicit PlayerShopServer(bool checksGoods = false)
        : server(LocalServer::Settings{
              .folder = folder.Path(),
              .builtInRoot = app::FindShareRoot() / "builtin",
              .programVersion = "1.2.3",
              .checkGoodsPackage =
                  checksGoods ? app::GoodsPackageCheck(app::FindShareRoot() / "builtin") : nullptr,
              .goodsPackageBytes = app::GoodsPackageBytes(),
              .goodsPackageSentBytes = app::GoodsPackageSentBytes()}),
          seller(LogIn("seller's device")),
          buyer(LogIn("buyer's device")) {}

    // Logging in needs no session, so the request goes out with an empty Player. The reply
    // supplies the session that later requests carry in their URL.
    Player LogIn(const std::string& device) {
        const Json reply = Send({}, 10000, fmt::format(R"({{"type": -2, "mac": "{}"}})", device))["message"];
        return {reply["jsessionid"].AsString(), reply["accId"].AsInt()};
    }
    // `message` is spliced into the body as it stands, so it must already be valid JSON. The
    // session travels in the path after a semicolon, not in a header.
    Json Send(const Player& player, int command, const std::string& message = "{}") {
        return Json::Parse(
            Http::Perform({.url = server.Address() + "/app//client;jsessionid=" + player.session,
                           .headers = {{"Content-Type", "application/json"}},
                           .body = fmt::format(R"({{"cmd": {}, "message": {}}})", command, message)})
                .Text());
    }
    // Keeps just the two currencies from the listing reply, so two results compare equal when the
    // goods listed beside them have changed but the balances have not.
    Json Balances(const Player& player) {
        const Json list = Send(player, 10302, R"({"myUp": 1})")["message"];
        return Json::Members{{"cash", list["cash"]}, {"money", list["money"]}};
    }
    /// A package of one group of one block.
    static std::string Groups() {
        // Gives the same bytes on each call, which lets a test compare a download with a fresh
        // call instead of keeping the upload.
        return std::string(engine::AsText(Script::GoodsPackage({{{1, R"({"SrcId":1})"}}})));
    }
    /// The reply to an upload of goods whose package is `package`.
    Json Sell(const Player& player, const std::string& price, const std::string& priceType = "2",
              const std::string& package = Groups()) {
        // The price goes as text so that tests can send values that are not numbers. Price type
        // "2" is the one that moves the "money" balance. The whole reply is returned because
        // callers need the error code, the new id or the reason.
        return Json::Parse(
            Http::Perform(
                {.url = server.Address() + "/demo/res/addPlayerShopResource;jsessionid=" + player.session,
                 .form = {{"price", price},
                          {"playerShopLock", "True"},
                          {"priceType", priceType},
                          {"description", "three ledges"},
                          {"resourceName", "Ledges"},
                          {"version", ""},
                          {"file_resource_asset", package, "group_data"},
                          {"file_resource_image_l", "[]", "icon_data"}}})
                .Text());
    }
    // The result is the id itself when the sale goes through. The tests see 0 for goods already
    // bought or one's own, -1 for goods that are withdrawn or unknown, and -3 for a price beyond
    // the buyer's balance. A reason in the reply is not passed on.
    std::int64_t Buy(const Player& player, std::int64_t id) {
        return Send(player, 10401, fmt::format(R"({{"resId": {}}})", id))["message"]["flat"].AsInt();
    }
    // Returns the whole response, since tests look at the status when goods are withheld and at
    // the body when they are delivered.
    engine::HttpResponse Download(const Player& player, std::int64_t id) {
        return Http::Perform(
            {.url = fmt::format("{}/app//res/download;jsessionid={}?parentId=1&resourceId={}",
                                server.Address(), player.session, id)});
    }

    // The order of these members matters. The server is given the folder's path, and logging in
    // the players needs a running server, so folder, server and players must be built in that
    // order. Destruction runs backwards, so the server is gone before its folder. The log watch
    // also spans the server's whole life.
    engine::test::TempFolder folder;
    engine::test::LogWatch log;
    LocalServer server;
    Player seller, buyer;
};

TEST_F(PlayerShopServer, ASaleMovesThePriceFromBuyerToSellerAndOpensThePackage) {
    // Balances are compared with these starting values, so the test does not depend on how much a
    // new player is given.
    const Json before = Balances(buyer), sellerBefore = Balances(seller);
    const Json listed = Sell(seller, "40");
    ASSERT_EQ(listed["errCode"], "0");
    const std::int64_t id = listed["resId"].AsInt();
    // The id alone does not open the package: until the purchase, the buyer gets 404 for it.
    EXPECT_EQ(Download(buyer, id).status, 404);

    // With myUp 0 the list shows goods as a buyer sees them. The empty resourceUrl means not
    // bought yet, and the same query answers "1" after the purchase.
    const Json goods = Send(buyer, 10302, R"({"myUp": 0})")["message"]["datas"].AsArray().at(0);
    EXPECT_EQ(goods["resourceName"], "Ledges");
    EXPECT_EQ(goods["myUp"], 0);
    EXPECT_EQ(goods["resourceUrl"], "");
    EXPECT_EQ(goods["playerShopLock"], 1);
    EXPECT_EQ(Http::Perform({.url = server.Address() + "/files/" + goods["imageLarge_1"].AsString()}).Text(),
              "[]");

    EXPECT_EQ(Buy(buyer, id), id);
    // The seller gets the full price: 40 leaves one balance and 40 reaches the other, with nothing
    // held back.
    EXPECT_EQ(Balances(buyer)["money"].AsInt(), before["money"].AsInt() - 40);
    EXPECT_EQ(Balances(seller)["money"].AsInt(), sellerBefore["money"].AsInt() + 40);
    EXPECT_EQ(Download(buyer, id).Text(), Groups());
    EXPECT_EQ(Send(buyer, 10307)["message"]["datas"].AsArray().at(0)["id"], id);
    EXPECT_EQ(Send(buyer, 10302, R"({"myUp": 0})")["message"]["datas"].AsArray().at(0)["resourceUrl"], "1");
    // Nobody pays twice, nor for their own goods.
    EXPECT_EQ(Buy(buyer, id), 0);
    EXPECT_EQ(Buy(seller, id), 0);
    EXPECT_EQ(Balances(buyer)["money"].AsInt(), before["money"].AsInt() - 40);
}

TEST_F(PlayerShopServer, RefusedPurchasesChangeNoBalance) {
    // The first goods cost 1000000 in price type "1", more than the buyer has, and the other two
    // cost 5 in the default type. They set up one refusal for lack of funds and one for withdrawn
    // goods.
    const std::int64_t dear = Sell(seller, "1000000", "1")["resId"].AsInt();
    const std::int64_t cheap = Sell(seller, "5")["resId"].AsInt();
    const std::int64_t withdrawn = Sell(seller, "5")["resId"].AsInt();
    // Withdrawing is for the owner. The buyer's attempt answers 0 and changes nothing, which is
    // why the seller's attempt right after it can still succeed and answer the id.
    EXPECT_EQ(Send(buyer, 10402, fmt::format(R"({{"resId": {}}})", withdrawn))["message"]["flat"], 0);
    EXPECT_EQ(Send(seller, 10402, fmt::format(R"({{"resId": {}}})", withdrawn))["message"]["flat"],
              withdrawn);
    const Json before = Balances(buyer), sellerBefore = Balances(seller);

    EXPECT_EQ(Buy(buyer, dear), -3);
    EXPECT_EQ(Buy(buyer, withdrawn), -1);
    EXPECT_EQ(Buy(buyer, 999999), -1);
    EXPECT_EQ(Balances(buyer), before);
    EXPECT_EQ(Balances(seller), sellerBefore);
    // The dear and the cheap goods are still listed, so a refused purchase does not take goods off
    // sale and the withdrawn ones stay hidden.
    EXPECT_EQ(Send(buyer, 10302, R"({"myUp": 0})")["message"]["datas"].AsArray().size(), 2u);
    // The refusals leave the buyer able to buy: the goods at 5 still go through.
    EXPECT_EQ(Buy(buyer, cheap), cheap);
}

TEST_F(PlayerShopServer, AnUploadNeedsAWholePriceANameAndRoomOnTheStall) {
    for (const char* price : {"-5", "abc", "", "1.5"})
        EXPECT_NE(Sell(seller, price)["errCode"], "0") << price;
    // The price and its type are valid here, so the empty package is what gets the upload refused.
    EXPECT_NE(Sell(seller, "5", "2", "")["errCode"], "0");
    // A price of 0 is allowed. Ten uploads succeed after the refused ones above, so refusals take
    // no place on the stall, and the eleventh gets "limit".
    for (int i = 0; i < 10; ++i) ASSERT_EQ(Sell(seller, "0")["errCode"], "0");
    EXPECT_EQ(Sell(seller, "0")["errCode"], "limit");
    EXPECT_EQ(Send(seller, 10302, R"({"myUp": 1})")["message"]["datas"].AsArray().size(), 10u);
    // An empty Player has no session, and an upload without one is refused.
    EXPECT_NE(Sell({}, "5")["errCode"], "0");
}

/// Goods that take more bytes than goods are sent in, however little they unpack to.
std::string GoodsPastTheirBytes() {
    // The list is kept in a local because the iterator found next points into it. The fault text
    // must match an entry to the letter, as the result is dereferenced at once.
    const std::vector<Script::HostileGoods> hostile = Script::HostileGoodsPackages();
    const auto past =
        std::ranges::find(hostile, "more bytes than goods are sent in", &Script::HostileGoods::fault);
    // Confirms that the package really passes the sent limit, so that a refusal in the tests that
    // use it is about size.
    EXPECT_GT(past->package.size(), Script::player_shop::kLargestSentPackage);
    return std::string(engine::AsText(past->package));
}

TEST_F(PlayerShopServer, AServerMadeWithoutTheGamesCheckPutsOnSaleOnlyWhatIsPackedAsGoods) {
    // Even without the game's check the server looks at the packing. Plain text is not gzip, the
    // next upload is gzip around a record instead of a list, and the third is over the byte limit.
    EXPECT_EQ(Sell(seller, "5", "2", "groups")["errCode"], "-99998");
    const engine::Bytes record = engine::Compression::Compress(
        engine::AsBytes(std::string_view(R"({"Thumb": "a"})")), engine::Compression::Format::Gzip);
    EXPECT_EQ(Sell(seller, "5", "2", std::string(engine::AsText(record)))["errCode"], "-99998");
    EXPECT_EQ(Sell(seller, "5", "2", GoodsPastTheirBytes())["errCode"], "-99998");
    EXPECT_EQ(Sell(seller, "5")["errCode"], "0");
    // One upload of the four was accepted, and one is on the stall.
    EXPECT_EQ(Send(seller, 10302, R"({"myUp": 1})")["message"]["datas"].AsArray().size(), 1u);
}

TEST_F(PlayerShopServer, GoodsKeptBeforeThePresentCheckAreNotSoldAndTheBuyerKeepsTheCoins) {
    // Goods that a level would not take, put on sale before the server read goods as the game does.
    const std::vector<Script::HostileGoods> hostile = Script::HostileGoodsPackages();
    const auto past =
        std::ranges::find(hostile, "a turret more than a level holds", &Script::HostileGoods::fault);
    // This server has no goods check, so it takes the extra turret and gives it an id. That puts
    // goods on disk which a checking server would have refused at upload.
    const std::int64_t kept =
        Sell(seller, "5", "2", std::string(engine::AsText(past->package)))["resId"].AsInt();
    const std::int64_t sound = Sell(seller, "5")["resId"].AsInt();
    // A list with a number where a group belongs passes the look at the packing, but the game's
    // reader cannot make a group of it.
    const std::string list = "[1]";
    const std::int64_t unreadable =
        Sell(seller, "5", "2",
             std::string(engine::AsText(engine::Compression::Compress(
                 engine::AsBytes(list), engine::Compression::Format::Gzip))))["resId"]
            .AsInt();
    ASSERT_NE(kept, 0);
    ASSERT_NE(unreadable, 0);
    const Json before = Balances(buyer), sellerBefore = Balances(seller);
    // A second server opens the same folder while the first still runs. They share the stored
    // goods and sessions, so the buyer's session is valid at both, and what the first put on sale
    // can be bought at the second.
    const LocalServer checking(
        LocalServer::Settings{.folder = folder.Path(),
                              .builtInRoot = app::FindShareRoot() / "builtin",
                              .programVersion = "1.2.3",
                              .checkGoodsPackage = app::GoodsPackageCheck(app::FindShareRoot() / "builtin"),
                              .goodsPackageBytes = app::GoodsPackageBytes(),
                              .goodsPackageSentBytes = app::GoodsPackageSentBytes()});
    // Does what Buy does, but against the checking server, and returns the whole message because
    // the reason is needed beside the result.
    const auto buy = [&](std::int64_t id) {
        return Json::Parse(
            Http::Perform({.url = checking.Address() + "/app//client;jsessionid=" + buyer.session,
                           .headers = {{"Content-Type", "application/json"}},
                           .body = fmt::format(R"({{"cmd": 10401, "message": {{"resId": {}}}}})", id)})
                .Text())["message"];
    };
    // A refusal by the check answers 0, as buying twice does. The reason's term is what tells them
    // apart.
    const Json refused = buy(kept);
    EXPECT_EQ(refused["flat"], 0);
    EXPECT_EQ(refused["reason"]["term"], "level_over_kind_count");
    // Goods that the game cannot read at all are not sold either, and say so.
    const Json unread = buy(unreadable);
    EXPECT_EQ(unread["flat"], 0);
    EXPECT_EQ(unread["reason"]["term"], "level_over_goods_unreadable");
    // These balances come from the first server, as `before` did, so both sides of the comparison
    // are read the same way.
    EXPECT_EQ(Balances(buyer), before);
    EXPECT_EQ(Balances(seller), sellerBefore);
    EXPECT_EQ(Download(buyer, kept).status, 404);
    EXPECT_THAT(log.Text(), testing::HasSubstr(fmt::format("goods {} are not sold", kept)));
    // The check judges each purchase on its own: sound goods from the same stall and the same time
    // are still sold.
    EXPECT_EQ(buy(sound)["flat"], sound);
}

// Same players and helpers, but uploads pass through the game's check as well as the server's look
// at the packing.
class PlayerShopServerThatChecks : public PlayerShopServer {
protected:
    PlayerShopServerThatChecks() : PlayerShopServer(true) {}
};

TEST_F(PlayerShopServerThatChecks, GoodsAreOnSaleAtEveryBoundOfAGroupAndRefusedPastOne) {
    // The limits come from the same built-in folder that the server's check is given. The bounds
    // tried below therefore follow the tables when they change.
    const Script::LevelLimits limits = Script::LevelLimits::FromTables([](std::string_view name) {
        return engine::Files::ReadText(app::FindShareRoot() / "builtin" / "tables" /
                                       fmt::format("{}.json", name))
            .value();
    });
    // Each kind that a level holds only so many of at its count, each on a place of its own, and a text
    // block saying the most that its panel writes. A portal, whose placing makes its partner, is in no group.
    engine::List<Script::UTuple<int, std::string>> kinds;
    // The loop condition also tests how many objects a kind makes, so a kind that makes more than
    // one is skipped whole. The x position is 30 times the records so far, counted across kinds:
    // 0, 30, 60 and on, so no two blocks share a place.
    for (const auto& [srcId, most] : limits.limitCounts)
        for (int count = 0;
             Script::LevelLimits::ObjectsMadeWith(limits.sourceKinds.At(srcId)) == 1 && count < most; ++count)
            kinds.push_back({srcId, fmt::format(R"({{"SrcId":{},"Position":{{"x":{},"y":10,"z":0}}}})", srcId,
                                                30 * kinds.Count())});
    // Dump escapes the text, which a format string would not do for quotes or line breaks inside
    // it.
    const std::string words =
        Json(Json::Members{{"SrcId", 90}, {"BlockText", Script::bounds::MostThatThePanelTakes()}}).Dump();
    // Two groups: one with the counted blocks together, the other with the text block alone. Both
    // have to pass for the upload to be accepted.
    const engine::Bytes atTheBounds = Script::GoodsPackage({kinds, {{90, words}}});
    const Json listed = Sell(seller, "5", "2", std::string(engine::AsText(atTheBounds)));
    ASSERT_EQ(listed["errCode"], "0");
    ASSERT_EQ(Buy(buyer, listed["resId"].AsInt()), listed["resId"].AsInt());
    // The buyer receives the uploaded bytes unchanged, not a package written anew after the check.
    EXPECT_EQ(Download(buyer, listed["resId"].AsInt()).body, atTheBounds);

    for (const Script::HostileGoods& goods : Script::HostileGoodsPackages())
        EXPECT_EQ(Sell(seller, "5", "2", std::string(engine::AsText(goods.package)))["errCode"], "-99998")
            << goods.fault;
    EXPECT_EQ(Send(seller, 10302, R"({"myUp": 1})")["message"]["datas"].AsArray().size(), 1u)
        << "nothing refused is on sale";
}

TEST_F(PlayerShopServerThatChecks, RefusedGoodsAreAnsweredWithTheReasonAsTheGameNamesItAndLogged) {
    // Stays alive for the whole test, because `turrets` and `bomb` are iterators into it.
    const std::vector<Script::HostileGoods> hostile = Script::HostileGoodsPackages();
    const auto turrets =
        std::ranges::find(hostile, "a turret more than a level holds", &Script::HostileGoods::fault);
    // Gzips the text and returns it as the string that an upload form takes, so the JSON inside
    // may be anything.
    const auto packed = [](const std::string& text) {
        return std::string(engine::AsText(
            engine::Compression::Compress(engine::AsBytes(text), engine::Compression::Format::Gzip)));
    };
    const auto bomb =
        std::ranges::find(hostile, "more than a package unpacks to", &Script::HostileGoods::fault);
    // Pairs a package with the term its refusal must carry. Lists nested 40 deep get a term of
    // their own, while the shallow "[1]" is merely unreadable, the same term as 4000 letters that
    // are not gzip at all.
    const std::pair<std::string, const char*> refused[] = {
        {std::string(engine::AsText(turrets->package)), "level_over_kind_count"},
        {std::string(engine::AsText(Script::GoodsPackage({Script::GroupTallerThanTheStage()}))),
         "level_over_group_over_stage"},
        {GoodsPastTheirBytes(), "level_over_package_bytes"},
        // Refused before the game's check reads them, by the server's own reckoning of what they hold, and
        // named as the game's check names them.
        {std::string(4000, 'r'), "level_over_goods_unreadable"},
        {std::string(engine::AsText(bomb->package)), "level_over_goods"},
        {packed(std::string(40, '[') + std::string(40, ']')), "level_over_goods_nested"},
        {packed("[1]"), "level_over_goods_unreadable"},
    };
    for (const auto& [package, term] : refused) {
        const Json answer = Sell(seller, "5", "2", package);
        EXPECT_EQ(answer["errCode"], "-99998") << term;
        EXPECT_EQ(answer["reason"]["term"], term);
        // The reason is read back into the game's own type, and its detail must then appear in the
        // log. This ties what the player is told to what the server wrote down.
        const std::optional<Script::WhatIsOver> over = Script::WhatIsOver::FromNamed(answer["reason"]);
        ASSERT_TRUE(over) << term;
        EXPECT_THAT(log.Text(), testing::HasSubstr(over->Detail()));
    }
    // Beyond the table above, each hostile package must be refused with a reason that the game can
    // read back, so that no refusal reaches a player unexplained.
    for (const Script::HostileGoods& goods : hostile)
        EXPECT_TRUE(Script::WhatIsOver::FromNamed(
            Sell(seller, "5", "2", std::string(engine::AsText(goods.package)))["reason"]))
            << goods.fault;
}

TEST_F(PlayerShopServerThatChecks, ChecksOnlyAsManyGoodsAtOnceAsTheBoundOnRequestsInFlightAllows) {
    if (!engine::test::AllocationsAreCounted()) GTEST_SKIP() << "the sanitizers hold on to what is freed";
    // Goods of a million tiny records, read whole before the check refuses them, and goods that fill a
    // group with long names that it takes.
    const engine::Bytes tiny = Script::HostileGoodsPackages().front().package;
    // One group of three equal blocks, each with a name of 3 << 20 letters, so about 9 MiB once
    // unpacked. Such repetition packs into very few bytes, so the size of the upload says little
    // about the cost of checking it.
    const engine::Bytes named = Script::GoodsPackage({engine::List<Script::UTuple<int, std::string>>(
        3, {250, Json(Json::Members{{"SrcId", 250}, {"Name", std::string(3 << 20, 'a')}}).Dump()})});
    // The process's own peak starts again from here.
    std::ofstream("/proc/self/clear_refs") << "5";
    // Taken after both packages are built, so their memory belongs to the baseline and not to the
    // growth measured below.
    const std::int64_t held = engine::test::ResidentBytes("VmRSS:");
    std::vector<std::future<Json>> sales;
    // The async policy starts a thread per sale. Left to the library, the sales might wait for
    // get() and run one after another, never competing for the bound. Even numbers send the tiny
    // records and odd ones the long names, and `sale` is captured by value because the loop goes
    // on changing it.
    for (int sale = 0; sale < 12; ++sale)
        sales.push_back(std::async(std::launch::async, [&, sale] {
            return Sell(seller, "5", "2", std::string(engine::AsText(sale % 2 ? named : tiny)))["errCode"];
        }));
    // Sold and refused both pass, since the subject here is memory. The first two codes are
    // strings, so Dump puts quotes round them, while -99999 is a number. Waiting for each reply
    // also ends the sales before the peak is read.
    for (auto& sale : sales) EXPECT_THAT(sale.get().Dump(), testing::AnyOf("\"0\"", "\"-99998\"", "-99999"));
    const std::int64_t peak = engine::test::ResidentBytes("VmHWM:") - held;
    // The fixture does not set this bound, so the default of a fresh Settings is the one its
    // server runs with.
    const std::size_t bound = LocalServer::Settings{}.mostBytesInFlight;
    // Client and server share this process, so the growth includes the uploads' own copies. The 64
    // MiB on top of the bound leaves room for what the server does not count.
    EXPECT_LT(peak, static_cast<std::int64_t>(bound) + (std::int64_t{64} << 20)) << (peak >> 20) << " MiB";
    EXPECT_LE(server.PeakBytesInFlight(), bound);
    // The lower limit gives the upper one meaning: a server that counted nothing in flight would
    // report a small peak and pass the line above.
    EXPECT_GT(server.PeakBytesInFlight(), std::size_t{64} << 20) << "the checks are counted in flight";
}

} // namespace
} // namespace local_server
