#include "local_server/LocalServer.h"

#include "app/Application.h"
#include "app/LevelUploads.h"
#include "engine/files/Archive.h"
#include "engine/files/Digest.h"
#include "engine/files/Files.h"
#include "engine/http/Http.h"
#include "engine/reflect/Json.h"
#include "support/HostilePackages.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <future>

namespace local_server {
namespace {

namespace fs = std::filesystem;
using engine::Files, engine::Http, engine::Json;
using testing::HasSubstr, testing::Not;

class Server : public testing::Test {
protected:
    Server() { Restart(); }

    void Restart() {
        const fs::path builtIn = app::FindShareRoot() / "builtin";
        server.emplace(LocalServer::Settings{folder.Path(), builtIn, "1.2.3", std::make_shared<ServerClock>(),
                                             app::LevelPackageCheck(builtIn)});
    }
    Json Post(std::string body) {
        return Json::Parse(Http::Perform({.url = server->Address() + "/app//client;jsessionid=" + session,
                                          .headers = {{"Content-Type", "application/json"}},
                                          .body = body})
                               .Text());
    }
    Json Send(int command, std::string_view message = "{}") {
        return Post(fmt::format(R"({{"cmd": {}, "message": {}}})", command, message));
    }
    std::int64_t ErrorOf(int command, std::string_view message = "{}") {
        return Send(command, message)["errCode"].AsInt();
    }
    Json LogIn(std::string_view message) {
        const Json account = Send(10000, message)["message"];
        session = account["jsessionid"].AsString();
        return account;
    }
    std::string CodeSentTo(const std::string& address) {
        return Files::ReadText(folder.Path() / "outbox" / (address + ".txt")).value().substr(0, 6);
    }
    /// Uploads a level as the logged-in player, and answers with the error code.
    std::int64_t Upload(const std::string& name, std::string_view package) {
        return Json::Parse(
                   Http::Perform(
                       {.url = server->Address() + "/demo/game/addEditGame;jsessionid=" + session,
                        .form = {{"gameName", name}, {"file_game_asset", std::string(package), name}}})
                       .Text())["errCode"]
            .AsInt();
    }
    static std::string HouseLevel() {
        return Files::ReadText(app::FindShareRoot() / "builtin/house_levels/1.zip").value();
    }
    engine::HttpResponse Get(const std::string& path) {
        return Http::Perform({.url = server->Address() + path});
    }

    engine::test::TempFolder folder;
    engine::test::LogWatch log;
    std::optional<LocalServer> server;
    std::string session;
};

TEST_F(Server, ADeviceComesBackToItsGuestAndItsProfile) {
    const Json first = LogIn(R"({"type": -2, "mac": "device one"})");
    EXPECT_NE(first["roles"]["nickName"], "");
    EXPECT_GT(first["money"].AsInt(), 0);
    EXPECT_EQ(Send(10003, R"({"desc": "'); DROP TABLE account; --"})")["message"].Dump(),
              R"({"desc":"'); DROP TABLE account; --"})");

    Restart();
    const Json again = LogIn(R"({"type": -2, "mac": "device one"})");
    EXPECT_EQ(again["accId"], first["accId"]);
    EXPECT_EQ(again["roles"]["desc"], "'); DROP TABLE account; --");
    EXPECT_NE(LogIn(R"({"type": -2, "mac": "device two"})")["accId"], first["accId"]);
    EXPECT_THAT(first["roles"]["nickName"].AsString(), testing::StartsWith("Wanderer"));
    EXPECT_THAT(
        LogIn(R"({"type": -2, "mac": "device three", "country": "CN"})")["roles"]["nickName"].AsString(),
        testing::StartsWith("旅人"))
        << "a guest is named in the language of its country";
    EXPECT_EQ(ErrorOf(10000, fmt::format(R"({{"type": 0, "accName": {}, "password": ""}})",
                                         first["accName"].Dump())),
              -10001);
}

TEST_F(Server, ChecksPasswordsAndSessionsAndStoresNeither) {
    const auto reed = R"({"type": 1, "accName": "reed", "password": "marshlight"})";
    EXPECT_EQ(ErrorOf(10001, reed), 0);
    EXPECT_EQ(ErrorOf(10001, reed), -10003);
    EXPECT_EQ(ErrorOf(10001, R"({"type": 1, "accName": "../reed", "password": "x"})"), -10203);
    EXPECT_EQ(ErrorOf(10000, R"({"type": 0, "accName": "reed", "password": "wrong"})"), -10001);
    EXPECT_EQ(ErrorOf(10000, R"({"type": 0, "accName": "rush", "password": "marshlight"})"), -10002);
    EXPECT_EQ(Send(10901).Dump(),
              R"({"cmd":10901,"errCode":-10004,"err":"not logged in","message":null,"token":null})");

    LogIn(R"({"type": 0, "accName": "reed", "password": "marshlight"})");
    EXPECT_EQ(Send(10015)["message"]["online"], 1);
    for (const engine::Path& file : Files::Below(folder.Path()))
        EXPECT_THAT(Files::ReadText(folder.Path() / file).value(),
                    Not(AnyOf(HasSubstr("marshlight"), HasSubstr(session))));
    EXPECT_EQ(ErrorOf(10002), 0);
    EXPECT_EQ(Send(10015)["message"]["online"], 0);
}

TEST_F(Server, ACodeWorksOnceAndCannotBeGuessedForEver) {
    const auto registration = [](const std::string& code) {
        return fmt::format(
            R"({{"type": 3, "email": "reed@example.org", "password": "marshlight", "code": "{}"}})", code);
    };
    Send(10017, R"({"email": "reed@example.org"})");
    for (int guess = 0; guess < 5; ++guess) EXPECT_NE(ErrorOf(10001, registration("guess")), 0);
    EXPECT_NE(ErrorOf(10001, registration(CodeSentTo("reed@example.org"))), 0);

    Send(10017, R"({"email": "reed@example.org"})");
    EXPECT_EQ(ErrorOf(10001, registration(CodeSentTo("reed@example.org"))), 0);
    EXPECT_NE(ErrorOf(10001, registration(CodeSentTo("reed@example.org"))), 0);
    const Json account = LogIn(R"({"type": 6, "email": "reed@example.org", "password": "marshlight"})");
    EXPECT_EQ(account["accId"], 1001) << "a refused registration leaves no account behind";

    Send(10016, R"({"phone": "13800000000"})");
    EXPECT_EQ(ErrorOf(10040, fmt::format(R"({{"phone": "13800000000", "password": "new", "code": "{}"}})",
                                         CodeSentTo("13800000000"))),
              0);
    EXPECT_EQ(LogIn(R"({"type": 5, "phone": "13800000000", "password": "new"})")["accId"], account["accId"]);
}

TEST_F(Server, RefusesBadRequestsAndKeepsServing) {
    for (const std::string& body :
         std::initializer_list<std::string>{"garbage", "[]", R"({"cmd": 1})", R"({"cmd": {}})",
                                            R"({"cmd": 10000, "message": {"type": "x"}})",
                                            std::string(1 << 20, ' '), std::string(5000, '[')})
        EXPECT_EQ(Post(body)["errCode"], -99997) << body.substr(0, 50);
    EXPECT_FALSE(Http::Perform({.url = server->Address() + "/app/client", .body = std::string(17 << 20, ' ')})
                     .IsSuccess());
    EXPECT_EQ(Get("/zem_level_workshop/base/resource/android/%2e%2e/%2e%2e/resources").status, 404);
    EXPECT_EQ(ErrorOf(10015), 0);
}

TEST_F(Server, TakesOnlyPackagesThatTheClientCanPlay) {
    LogIn(R"({"type": -2, "mac": "a maker's device"})");
    const auto zip = [](std::initializer_list<std::pair<std::string, std::string>> files) {
        engine::List<engine::Archive::Entry> entries;
        for (const auto& [name, text] : files) entries.push_back({name, {text.begin(), text.end()}});
        return std::string(engine::AsText(engine::Archive::Pack(entries)));
    };
    const std::string notes[] = {
        "\x01\x02\x03",
        zip({{"notes.txt", "a level, soon"}}),
        zip({{"info.qvi", "{}"}, {"data.qvd", "{}"}, {"player.qvp", "{}"}}),
        zip({{"info.qvi", R"({"AudioSavedInfoData": {}})"}, {"data.qvd", "[broken"}, {"player.qvp", "{}"}}),
    };
    for (const std::string& package : notes) EXPECT_EQ(Upload("Not a level", package), -99998);
    // All that the game refuses, and more that it could not show or play.
    for (const Script::HostilePackage& package : Script::HostilePackages())
        EXPECT_EQ(Upload("Hostile", std::string(engine::AsText(package.bytes))), -99998) << package.fault;
    EXPECT_TRUE(
        Send(10201, R"({"type": "1", "pageNo": 0, "pageSize": 10})")["message"]["datas"].AsArray().empty());
    EXPECT_EQ(Upload("A level", HouseLevel()), 0);
}

TEST_F(Server, ReadsAnUploadedLevelWithoutHoldingUpAnyoneElse) {
    // The check goes on only once another request has been answered, which it could not be under the lock.
    std::promise<void> checking, answered;
    const std::shared_future<void> other = answered.get_future().share();
    const fs::path builtIn = app::FindShareRoot() / "builtin";
    const auto check = app::LevelPackageCheck(builtIn);
    server.reset();
    server.emplace(LocalServer::Settings{folder.Path(), builtIn, "1.2.3", std::make_shared<ServerClock>(),
                                         [&checking, other, check](std::span<const std::uint8_t> package) {
                                             checking.set_value();
                                             if (other.wait_for(std::chrono::seconds(20)) !=
                                                 std::future_status::ready)
                                                 return LevelPackageVerdict{"held up"};
                                             return check(package);
                                         }});
    LogIn(R"({"type": -2, "mac": "a patient maker's device"})");
    std::future<std::int64_t> upload =
        std::async(std::launch::async, [&] { return Upload("Patient", HouseLevel()); });
    checking.get_future().wait();
    EXPECT_EQ(ErrorOf(10015), 0);
    answered.set_value();
    EXPECT_EQ(upload.get(), 0);
}

TEST_F(Server, AProfileListsItsPlayersLevelsAndNoOneLikesThemselves) {
    const std::int64_t player = LogIn(R"({"type": -2, "mac": "a player's device"})")["accId"].AsInt();
    EXPECT_EQ(ErrorOf(10004, fmt::format(R"({{"accId": {}}})", player)), -10210);

    // Another player, whose nickname holds the first one's number, has a level online.
    LogIn(R"({"type": -2, "mac": "a namesake's device"})");
    EXPECT_EQ(ErrorOf(10003, fmt::format(R"({{"nickName": "fan{}"}})", player)), 0);
    ASSERT_EQ(Upload("Namesake's run", HouseLevel()), 0);
    const Json profile =
        Send(10201, fmt::format(R"({{"type": "6", "q": "{0}", "accId": {0}, "pageNo": 0, "pageSize": 10}})",
                                player));
    EXPECT_TRUE(profile["message"]["datas"].AsArray().empty()) << profile.Dump();
    const Json search =
        Send(10201, fmt::format(R"({{"type": "6", "q": "fan{}", "pageNo": 0, "pageSize": 10}})", player));
    EXPECT_EQ(search["message"]["datas"].AsArray().size(), 1u) << "a search by name still finds it";
}

TEST_F(Server, CountsEveryRunOfALevelAsAPlay) {
    LogIn(R"({"type": -2, "mac": "a player's device"})");
    const auto listed = [&] {
        return Send(10200,
                    R"({"type": "0", "q": "Lantern Walk", "pageNo": 0, "pageSize": 10})")["message"]["datas"]
            .AsArray()
            .at(0);
    };
    const std::int64_t id = listed()["id"].AsInt();
    EXPECT_EQ(ErrorOf(10505, fmt::format(R"({{"gameId": {}}})", id)), 0);
    for (int again = 0; again < 2; ++again)
        EXPECT_EQ(
            Get(fmt::format("/app//game/playGame;jsessionid={}?parentId=1&gameId={}", session, id)).status,
            200);
    EXPECT_EQ(listed()["gameNum"], 3);
}

TEST_F(Server, OffersTheBuiltInPackageFileByFile) {
    EXPECT_EQ(Get("/zem_level_workshop/Orbly/package/android/version?r=0").Text(), "1.2.3");
    const std::string root = "/zem_level_workshop/base\\resource\\android/" +
                             Get("/zem_level_workshop/Orbly/resource/android/version").Text() + "/";
    const Json list = Json::Parse(Get(root + "res_info").Text());
    const Json& tables = list["FileList"]["storage/data/config_data"];
    EXPECT_EQ(tables["Md5"], engine::Digest::Md5(Get(root + tables["RelativePath"].AsString()).body));
}

} // namespace
} // namespace local_server
