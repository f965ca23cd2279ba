/*
 * Plays through a LocalServer's reward commands over HTTP: mail, the login and mystical rewards,
 * the daily chain, and the figures of a level's author. Each test gets a server on its own
 * temporary folder, with two accounts logged in at the start. The stored session decides for whom
 * a command acts, and a login replaces it. Time passes by advancing the clock shared with the
 * server, while levels and gift mails are inserted directly into its database. Balances are
 * compared before and after, so the starting amounts do not matter.
 */
#include "local_server/Database.h"
#include "local_server/LocalServer.h"

#include "app/Application.h"
#include "engine/http/Http.h"
#include "engine/reflect/Json.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace local_server {
namespace {

using engine::Http, engine::Json;
using namespace std::chrono_literals;

/// Rewards of mail, the activities and the daily chain, paid by a server whose clock the test moves.
class Rewards : public testing::Test {
protected:
    // The order of the logins matters: the last one leaves its session behind, so a test begins as
    // the player.
    Rewards() {
        server.emplace(
            LocalServer::Settings{folder.Path(), app::FindShareRoot() / "builtin", "1.2.3", clock});
        other = LogIn("creator");
        me = LogIn("player");
    }

    // The message is spliced in as raw JSON, so callers pass an object and not a quoted string. A
    // non-zero errCode fails the test but does not stop it; a refusal that is expected has to be
    // requested without this helper.
    Json Send(int command, std::string_view message = "{}") {
        const std::string body = fmt::format(R"({{"cmd": {}, "message": {}}})", command, message);
        const Json reply =
            Json::Parse(Http::Perform({.url = server->Address() + "/app//client;jsessionid=" + session,
                                       .headers = {{"Content-Type", "application/json"}},
                                       .body = body})
                            .Text());
        EXPECT_EQ(reply["errCode"], 0) << body << " " << reply["err"].Dump();
        return reply["message"];
    }
    std::int64_t LogIn(std::string_view device) {
        // The device name picks the account: logging in again with the same name returns to the
        // same one, with its balances.
        const Json account = Send(10000, fmt::format(R"({{"type": -2, "mac": "{}"}})", device));
        session = account["jsessionid"].AsString();
        return account["accId"].AsInt();
    }
    /// Coins, diamonds and revive points, as the login reply has them.
    std::array<std::int64_t, 3> Balances() {
        // Reading the balances is itself a login, so whoever was logged in before, the session
        // afterwards is the player's.
        const Json account = Send(10000, R"({"type": -2, "mac": "player"})");
        session = account["jsessionid"].AsString();
        return {account["money"].AsInt(), account["cash"].AsInt(), account["roles"]["relivePoint"].AsInt()};
    }
    /// Levels of another player, straight into the server's tables.
    void PublishLevels(int count) {
        Database db(folder.Path() / "server.sqlite");
        // Ids count up from 100001, and tests rely on that when they name levels directly.
        for (int k = 0; k < count; ++k)
            db.Run("INSERT INTO level (id, account, name, description, music, length, mode, rewards, "
                   "system_tags, "
                   "package, thumbnail) VALUES (?, ?, ?, '', 'Frog Hop', 60, 0, '', '', '', '')",
                   {100001 + k, other, fmt::format("Level {}", k)});
    }

    // Declared before the server so that it is destroyed after it: the database folder outlives
    // the server that uses it.
    engine::test::TempFolder folder;
    engine::test::LogWatch log;
    // Held by both the test and the server's settings, so an advance here moves the server's time
    // without waiting.
    std::shared_ptr<ServerClock> clock = std::make_shared<ServerClock>();
    std::optional<LocalServer> server;
    // Empty until the first login replies; Send puts it into the address of each request.
    std::string session;
    std::int64_t other = 0, me = 0;
};

TEST_F(Rewards, AMailPaysOnceToItsOwnerOnly) {
    const auto before = Balances();
    const Json list = Send(10901);
    ASSERT_EQ(list["TotalNum"], 3);
    const Json& gift = list["datas"].AsArray()[1];
    EXPECT_EQ(gift["PropIdStrs"], "1001:300,1004:2");
    // The extra 1 makes the bound inclusive: at most 2,592,000,000 ms, which is 30 days.
    EXPECT_LT(gift["ExpireTime"].AsInt(), 30 * 86'400'000LL + 1);
    // Kept as JSON text because it is pasted unchanged into the messages below.
    const std::string id = gift["Id"].Dump();

    // Operation 2 deletes and is refused while a reward is unclaimed; operation 1 claims, and
    // succeeds a single time.
    EXPECT_EQ(Send(10900, R"({"id": )" + id + R"(, "oper": 2})")["Flat"], false) << "its reward is unpaid";
    EXPECT_EQ(Send(10900, R"({"id": )" + id + R"(, "oper": 1})")["Flat"], true);
    EXPECT_EQ(Send(10900, R"({"id": )" + id + R"(, "oper": 1})")["Flat"], false);
    const auto after = Balances();
    EXPECT_EQ(after[0], before[0] + 300);
    EXPECT_EQ(after[2], before[2] + 2);
    EXPECT_EQ(Send(10901)["TotalNum"], 2) << "the welcome comes once";

    // The claimed mail has left the list, so index 1 is now a different mail, one that can be
    // deleted without a claim.
    const std::string text = Send(10901)["datas"].AsArray()[1]["Id"].Dump();
    LogIn("creator");
    Send(10901);
    EXPECT_EQ(Send(10900, R"({"id": )" + text + R"(, "oper": 2})")["Flat"], false) << "another's mail";
    LogIn("player");
    // Operation 0 marks the mail as read, which the list shows as status 1.
    EXPECT_EQ(Send(10900, R"({"id": )" + text + R"(, "oper": 0})")["Flat"], true);
    EXPECT_EQ(Send(10901)["datas"].AsArray()[1]["Status"], 1);
    EXPECT_EQ(Send(10900, R"({"id": )" + text + R"(, "oper": 2})")["Flat"], true);

    // One day beyond the 30-day limit, so the mail still left has run out, and listing does not
    // send the welcome again.
    clock->Advance(31 * 24h);
    EXPECT_EQ(Send(10901)["TotalNum"], 0) << "mail expires";
}

TEST_F(Rewards, AMailsRolesClothesAndPacksGoToTheBagOnceAndUnknownItemsAreLeftOut) {
    // Commas at both ends let the first and last ids match as whole entries, so an id never
    // matches inside a longer one.
    const auto owned = [&] { return "," + Send(10701, R"({"type": 0})")["equips"].AsString() + ","; };
    const auto before = Balances();
    Send(10901);
    const auto send = [&](std::string_view rewards) {
        Database db(folder.Path() / "server.sqlite");
        // Expiry lies far ahead of the clock, so only the claim can remove this mail. The row
        // inserted last is expected at the head of the list, although its creation time is 0.
        db.Run("INSERT INTO mail (account, title, message, rewards, created, expires) "
               "VALUES (?, 'Gifts', '', ?, 0, 9000000000000)",
               {me, std::string(rewards)});
        return Send(10901)["datas"].AsArray()[0]["Id"].Dump();
    };
    // A whole role, a piece of clothing, a block pack, an item that no table knows, and coins.
    const std::string gifts = send("510003:1,520011:1,550002:1,999999:3,1001:50");
    EXPECT_EQ(Send(10900, R"({"id": )" + gifts + R"(, "oper": 1})")["Flat"], true);
    for (const char* item : {",510003,", ",520011,", ",550002,"})
        EXPECT_THAT(owned(), testing::HasSubstr(item));
    EXPECT_THAT(owned(), testing::Not(testing::HasSubstr("999999")));
    EXPECT_EQ(Balances()[0], before[0] + 50);

    // The same things again change nothing, and the bag holds each once.
    const std::string again = send("510003:1,550002:1");
    const std::string bag = owned();
    // Claiming still succeeds when every item is already owned; otherwise such a mail could never
    // be cleared.
    EXPECT_EQ(Send(10900, R"({"id": )" + again + R"(, "oper": 1})")["Flat"], true);
    EXPECT_EQ(owned(), bag);
}

TEST_F(Rewards, TheLoginRewardIsOneADayAndTheMysticalOneWaitsForItsCountdown) {
    const auto before = Balances();
    EXPECT_EQ(Send(10950)["list"].Dump(), "[1,2]");
    EXPECT_EQ(Send(10951).Dump(), R"({"maxDays":7,"flat":true,"days":0,"time":0})");
    EXPECT_EQ(Send(10953).Dump(), R"({"flat":true,"list":[[1001,100]]})");
    EXPECT_EQ(Send(10953)["flat"], false);
    EXPECT_EQ(Send(10951)["flat"], false);
    EXPECT_EQ(Balances()[0], before[0] + 100);

    // A full 24 hours reaches the next day whatever the time at which the test started.
    clock->Advance(24h);
    EXPECT_EQ(Send(10951)["days"], 1);
    EXPECT_EQ(Send(10953)["list"].Dump(), "[[1004,1]]");
    EXPECT_EQ(Balances()[2], before[2] + 1);

    EXPECT_EQ(Send(10952).Dump(), R"({"flat":true,"time":0})");
    // The claim starts a countdown of 14400 seconds, or 4 hours. The checks stop 5 seconds short
    // of its end and then exactly on it, to pin the boundary.
    EXPECT_EQ(Send(10954).Dump(), R"({"flat":true,"list":[[1001,80],[1004,1]],"time":14400})");
    EXPECT_EQ(Send(10954)["flat"], false);
    clock->Advance(4h - 5s);
    EXPECT_EQ(Send(10952).Dump(), R"({"flat":false,"time":5})");
    clock->Advance(5s);
    EXPECT_EQ(Send(10952)["flat"], true);
    const auto after = Balances();
    // Coins: 100 from the first day and 80 from the mystical reward. Revive points: 1 from the
    // second day and 1 from the mystical reward.
    EXPECT_EQ(after[0], before[0] + 180);
    EXPECT_EQ(after[2], before[2] + 2);
}

TEST_F(Rewards, TheDailyChainOpensInOrderCountsTriesAndPaysOnce) {
    // One level more than the chain takes, so the server has to choose 3 of 4 and then keep to its
    // choice.
    PublishLevels(4);
    const auto before = Balances();
    Json day = Send(10850);
    ASSERT_EQ(day["datas"].AsArray().size(), 3u);
    EXPECT_EQ(day["tryTime"], 5);
    EXPECT_EQ(day["receive"], 0);
    List<std::string> chain;
    for (const Json& level : day["datas"].AsArray()) chain.push_back(level["id"].Dump());
    EXPECT_EQ(Send(10850)["datas"].Dump(), day["datas"].Dump()) << "the day keeps its chain";
    const std::string item = day["propId"].Dump();
    EXPECT_THAT(item, testing::StartsWith("52"));
    const auto owned = [&] { return "," + Send(10701, R"({"type": 0})")["equips"].AsString() + ","; };
    EXPECT_THAT(owned(), testing::Not(testing::HasSubstr("," + item + ",")));

    EXPECT_EQ(Send(10854)["status"], 0) << "not earned yet";
    // Each call uses up one of the 5 tries and replies with how many remain.
    EXPECT_EQ(Send(10852)["time"], 4);
    EXPECT_EQ(Send(10853, R"({"gameLevelId": )" + chain[0] + "}")["passGameLevelId"].Dump(),
              "[" + chain[0] + "]");
    // The third level is reported while only the first is passed. This request bypasses Send,
    // which would count the expected error as a failure.
    const std::string locked = fmt::format(R"({{"cmd": 10853, "message": {{"gameLevelId": {}}}}})", chain[2]);
    EXPECT_NE(Json::Parse(Http::Perform({.url = server->Address() + "/app//client;jsessionid=" + session,
                                         .headers = {{"Content-Type", "application/json"}},
                                         .body = locked})
                              .Text())["errCode"],
              0);
    for (const int k : {1, 2}) Send(10853, R"({"gameLevelId": )" + chain[k] + "}");
    // With the try used above these make 5, so the next call gets -1, and the refused call does
    // not raise useTryTime.
    for (int k = 0; k < 4; ++k) Send(10852);
    EXPECT_EQ(Send(10852)["time"], -1) << "no try is left";
    EXPECT_EQ(Send(10850)["useTryTime"], 5);

    // The state goes from 0, not earned, to 1, ready to collect, and then to 2, collected.
    EXPECT_EQ(Send(10850)["receive"], 1);
    const Json paid = Send(10854);
    EXPECT_EQ(paid["status"], 1);
    EXPECT_EQ(paid["coin"], 200);
    EXPECT_THAT(owned(), testing::HasSubstr("," + item + ","));
    EXPECT_EQ(Send(10854)["status"], 2);
    EXPECT_EQ(Send(10850)["receive"], 2);
    EXPECT_EQ(Balances()[0], before[0] + 200);

    // A new day clears the tries, the passed levels and the collected state together.
    clock->Advance(24h);
    day = Send(10850);
    EXPECT_EQ(day["useTryTime"], 0);
    EXPECT_EQ(day["receive"], 0);
    EXPECT_EQ(day["passGameLevelId"].Dump(), "[]");
}

TEST_F(Rewards, AProducerGainsByPlaysAndLikesOfTheirLevels) {
    PublishLevels(2);
    // Asks by account id, so the creator's figures can be read from any session.
    const auto figures = [&] { return Send(10025, fmt::format(R"({{"accId": {}}})", other)); };
    EXPECT_EQ(figures()["level"], 1);
    EXPECT_EQ(figures()["rank"], 0) << "nobody has played the creator's levels: no rank yet";
    for (const int level : {100001, 100002}) Send(10505, fmt::format(R"({{"gameId": {}}})", level));
    Send(10102, R"({"gameId": "100001"})");
    const Json gained = figures();
    EXPECT_EQ(gained["playedNum"], 2);
    EXPECT_EQ(gained["levelVotingNum"], 1);
    EXPECT_EQ(gained["rank"], 1);
    // 2 plays and 1 like make 9 of the first level's 10.
    EXPECT_EQ(gained["level"], 1);
    EXPECT_EQ(gained["exp"], 9);
    // A play by a new account adds the missing point: 9 + 1 = 10 fills the first level, and exp
    // starts again from 0.
    LogIn("third");
    Send(10505, R"({"gameId": 100002})");
    EXPECT_EQ(figures()["level"], 2);
    EXPECT_EQ(figures()["exp"], 0);
}

} // namespace
} // namespace local_server
