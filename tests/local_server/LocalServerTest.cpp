/*
 * Plays the game client against a LocalServer in the same process: it logs in, uploads, buys and
 * lists over HTTP and checks the error codes, the stored state, the log and the memory taken.
 * Commands go as JSON with a number and a message, while uploads go as multipart forms to paths of
 * their own. The fixture keeps the session of the last login and puts it into the paths of its
 * posts, so switching players means logging in again or swapping that string. A restart keeps the
 * folder, and with it the database, which lets tests check what lasts and alter the schema in
 * between. Time for the limits on accounts and logins comes from a clock that stands still until a
 * test advances it. The last two tests call a Service directly, without a connection, to count its
 * allocations.
 */
#include "local_server/LocalServer.h"

#include "app/Application.h"
#include "app/LevelUploads.h"
#include "engine/base/Base64.h"
#include "engine/files/Archive.h"
#include "engine/files/Digest.h"
#include "engine/files/Files.h"
#include "engine/http/Http.h"
#include "engine/reflect/Json.h"
#include "engine/render/Picture.h"
#include "levels/files/LevelLimits.h"
#include "local_server/Areas.h"
#include "local_server/Database.h"
#include "support/Allocations.h"
#include "support/HostilePackages.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <cmath>
#include <fstream>
#include <future>
#include <thread>

namespace local_server {
namespace {

namespace fs = std::filesystem;
using engine::Files, engine::Http, engine::Json;
using testing::HasSubstr, testing::Not;

// Gives each test a server over a folder of its own, and helpers that act as the player who logged
// in last.
class Server : public testing::Test {
protected:
    // The members declared further down are initialized before this body runs, so the folder and
    // the clock are there for the first start.
    Server() { Restart(); }

    // The defaults are read from the server's own settings, so a plain restart also takes back a
    // quota that a test had lowered.
    void Restart(std::int64_t uploadQuota = LocalServer::Settings{}.uploadQuota,
                 std::int64_t storedQuota = LocalServer::Settings{}.storedQuota) {
        // The old server goes first, so that two never serve the folder at once. Folder, clock and
        // session outlast it.
        server.reset();
        const fs::path builtIn = app::FindShareRoot() / "builtin";
        server.emplace(LocalServer::Settings{.folder = folder.Path(),
                                             .builtInRoot = builtIn,
                                             .programVersion = "1.2.3",
                                             .clock = clock,
                                             .checkLevelPackage = app::LevelPackageCheck(builtIn),
                                             .holdsPicture = app::PictureBound(),
                                             .checkMusic = app::MusicCheck(),
                                             .uploadQuota = uploadQuota,
                                             .storedQuota = storedQuota});
    }
    Json Post(std::string body) {
        // The doubled slash is part of the path as sent, and the server must answer it like a
        // single one. Before the first login the session is empty, which the server treats as not
        // logged in.
        return Json::Parse(Http::Perform({.url = server->Address() + "/app//client;jsessionid=" + session,
                                          .headers = {{"Content-Type", "application/json"}},
                                          .body = body})
                               .Text());
    }
    Json Send(int command, std::string_view message = "{}") {
        // The message is pasted in as it stands, so it must be valid JSON, with its strings
        // already escaped.
        return Post(fmt::format(R"({{"cmd": {}, "message": {}}})", command, message));
    }
    std::int64_t ErrorOf(int command, std::string_view message = "{}") {
        return Send(command, message)["errCode"].AsInt();
    }
    Json LogIn(std::string_view message) {
        const Json account = Send(10000, message)["message"];
        // Later posts act as this account until the next login. Tests also use this to change from
        // one player to another.
        session = account["jsessionid"].AsString();
        return account;
    }
    std::string CodeSentTo(const std::string& address) {
        // The server leaves its messages as files in an outbox, and the code is the first six
        // characters of one. Without such a file, value() throws and the test fails.
        return Files::ReadText(folder.Path() / "outbox" / (address + ".txt")).value().substr(0, 6);
    }
    /// Uploads a level as the logged-in player, and answers with the error code.
    std::int64_t Upload(const std::string& name, std::string_view package,
                        engine::List<engine::HttpFormPart> fields = {}) {
        // The list is the function's own copy, so adding the two parts leaves the caller's fields
        // as they were.
        fields.push_back({"gameName", name});
        fields.push_back({"file_game_asset", std::string(package), name});
        return Json::Parse(
                   Http::Perform({.url = server->Address() + "/demo/game/addEditGame;jsessionid=" + session,
                                  .form = fields})
                       .Text())["errCode"]
            .AsInt();
    }
    /// The ids of a page of levels, the most praised first or the newest, and the number of all that match.
    std::pair<std::vector<std::int64_t>, std::int64_t> Listed(std::string_view search,
                                                              bool mostPraisedFirst) {
        // Fetches the first page of at most 20 ids, while totalNum counts all matches. With more
        // than 20 matches the two differ.
        const Json page =
            Send(10200, fmt::format(R"({{"type": "0", "q": "{}", "sort": {}, "pageNo": 0, "pageSize": 20}})",
                                    search, mostPraisedFirst ? 1 : 0))["message"];
        std::vector<std::int64_t> ids;
        for (const Json& level : page["datas"].AsArray()) ids.push_back(level["id"].AsInt());
        return {ids, page["totalNum"].AsInt()};
    }
    static std::string HouseLevel() {
        // A level that comes with the game, used wherever a test needs a package that passes the
        // checks.
        return Files::ReadText(app::FindShareRoot() / "builtin/house_levels/1.zip").value();
    }
    engine::HttpResponse Get(const std::string& path) {
        // Adds no session. Paths that need one must bring it along.
        return Http::Perform({.url = server->Address() + path});
    }
    /// Posts a form to an upload path as the logged-in player, and answers with the reply's error code.
    std::int64_t PostForm(const std::string& path, engine::List<engine::HttpFormPart> fields) {
        const Json reply = PostFormReply(path, std::move(fields));
        // Some of these paths answer with the code as a string and others as a number. Both end up
        // as the same integer, "-99998" and -99998 alike.
        return std::stoll(reply["errCode"].IsString() ? reply["errCode"].AsString()
                                                      : reply["errCode"].Dump());
    }
    Json PostFormReply(const std::string& path, engine::List<engine::HttpFormPart> fields) {
        return Json::Parse(
            Http::Perform({.url = server->Address() + path + ";jsessionid=" + session, .form = fields})
                .Text());
    }
    /// The id of the newest of the player's own levels.
    std::int64_t OwnNewestLevel() {
        // A page of one entry, the newest first. Without any level of the player's own, at(0)
        // throws.
        return Send(10201, R"({"type": "1", "pageNo": 0, "pageSize": 1})")["message"]["datas"]
            .AsArray()
            .at(0)["id"]
            .AsInt();
    }
    /// A picture of noise, which does not shrink much when packed.
    static std::string Png(int side, std::uint8_t seed) {
        engine::Picture picture({side, side});
        // A plain pseudo-random sequence, fixed by the seed. The same side and seed give the same
        // picture again, so a test can compare what the server returns with a fresh call.
        std::uint32_t state = seed + 1u;
        for (engine::Rgba& pixel : picture.Pixels()) {
            state = state * 1664525u + 1013904223u;
            // Takes the upper bits, since the low bits of such a sequence repeat after short
            // periods.
            pixel = {static_cast<std::uint8_t>(state >> 24), static_cast<std::uint8_t>(state >> 16),
                     static_cast<std::uint8_t>(state >> 8), 255};
        }
        return std::string(engine::AsText(picture.EncodePng()));
    }

    // Declared before the server and so destroyed after it, which keeps the files and the log
    // there until the server has stopped.
    engine::test::TempFolder folder;
    engine::test::LogWatch log;
    /// Held still, and moved on only by a test: what the server counts within a window of time (accounts
    /// made, failed logins) then counts the same on a machine slow enough to take longer than the window.
    std::shared_ptr<ServerClock> clock = [] {
        auto held = std::make_shared<ServerClock>();
        held->Hold();
        return held;
    }();
    // Optional, so that a test can stop the server, work on its database and start another one
    // with other settings.
    std::optional<LocalServer> server;
    std::string session;
};

TEST_F(Server, ADeviceComesBackToItsGuestAndItsProfile) {
    const Json first = LogIn(R"({"type": -2, "mac": "device one"})");
    EXPECT_NE(first["roles"]["nickName"], "");
    EXPECT_GT(first["money"].AsInt(), 0);
    // The text closes a string and a statement in SQL. It must come back unchanged, both in this
    // answer and after the restart below.
    EXPECT_EQ(Send(10003, R"({"desc": "'); DROP TABLE account; --"})")["message"].Dump(),
              R"({"desc":"'); DROP TABLE account; --"})");

    Restart();
    const Json again = LogIn(R"({"type": -2, "mac": "device one"})");
    EXPECT_EQ(again["accId"], first["accId"]);
    EXPECT_EQ(again["roles"]["desc"], "'); DROP TABLE account; --");
    // The check itself logs in, so from here on the session is that of the second device.
    EXPECT_NE(LogIn(R"({"type": -2, "mac": "device two"})")["accId"], first["accId"]);
    EXPECT_THAT(first["roles"]["nickName"].AsString(), testing::StartsWith("Wanderer"));
    EXPECT_THAT(
        LogIn(R"({"type": -2, "mac": "device three", "country": "CN"})")["roles"]["nickName"].AsString(),
        testing::StartsWith("旅人"))
        << "a guest is named in the language of its country";
    // A guest has an account name but no password, and an empty one must not open the account.
    // Dump() supplies the quotes around the name, which is why the pattern has none there.
    EXPECT_EQ(ErrorOf(10000, fmt::format(R"({{"type": 0, "accName": {}, "password": ""}})",
                                         first["accName"].Dump())),
              -10001);
}

TEST_F(Server, ChecksPasswordsAndSessionsAndStoresNeither) {
    const auto reed = R"({"type": 1, "accName": "reed", "password": "marshlight"})";
    // The same registration twice gives 0 and then -10003 for the taken name. A name with a path
    // in it gives -10203, a wrong password -10001 and an unknown name -10002.
    EXPECT_EQ(ErrorOf(10001, reed), 0);
    EXPECT_EQ(ErrorOf(10001, reed), -10003);
    EXPECT_EQ(ErrorOf(10001, R"({"type": 1, "accName": "../reed", "password": "x"})"), -10203);
    EXPECT_EQ(ErrorOf(10000, R"({"type": 0, "accName": "reed", "password": "wrong"})"), -10001);
    EXPECT_EQ(ErrorOf(10000, R"({"type": 0, "accName": "rush", "password": "marshlight"})"), -10002);
    // No login has succeeded yet, so the session is empty. The whole reply is compared, which
    // fixes the order of its members and the nulls as well.
    EXPECT_EQ(Send(10901).Dump(),
              R"({"cmd":10901,"errCode":-10004,"err":"not logged in","message":null,"token":null})");

    LogIn(R"({"type": 0, "accName": "reed", "password": "marshlight"})");
    EXPECT_EQ(Send(10015)["message"]["online"], 1);
    // Walks through all the files that the server wrote, the database among them. Neither the
    // password nor the session's token may stand there as plain text.
    for (const engine::Path& file : Files::Below(folder.Path()))
        EXPECT_THAT(Files::ReadText(folder.Path() / file).value(),
                    Not(AnyOf(HasSubstr("marshlight"), HasSubstr(session))));
    // Logging out ends the session on the server. The test goes on sending the same token, and the
    // player no longer counts as online.
    EXPECT_EQ(ErrorOf(10002), 0);
    EXPECT_EQ(Send(10015)["message"]["online"], 0);
}

TEST_F(Server, ACodeWorksOnceAndCannotBeGuessedForEver) {
    const auto registration = [](const std::string& code) {
        return fmt::format(
            R"({{"type": 3, "email": "reed@example.org", "password": "marshlight", "code": "{}"}})", code);
    };
    Send(10017, R"({"email": "reed@example.org"})");
    // Five wrong guesses use the code up, so even the right one is refused after them.
    for (int guess = 0; guess < 5; ++guess) EXPECT_NE(ErrorOf(10001, registration("guess")), 0);
    EXPECT_NE(ErrorOf(10001, registration(CodeSentTo("reed@example.org"))), 0);

    // A new code starts with a clean count. It registers the account once, and its second use is
    // refused.
    Send(10017, R"({"email": "reed@example.org"})");
    EXPECT_EQ(ErrorOf(10001, registration(CodeSentTo("reed@example.org"))), 0);
    EXPECT_NE(ErrorOf(10001, registration(CodeSentTo("reed@example.org"))), 0);
    const Json account = LogIn(R"({"type": 6, "email": "reed@example.org", "password": "marshlight"})");
    EXPECT_EQ(account["accId"], 1001) << "a refused registration leaves no account behind";

    // Binding keeps registration's rule for the password.
    Send(10016, R"({"phone": "13800000000"})");
    const auto binding = [&](std::string_view password) {
        return ErrorOf(10040, fmt::format(R"({{"phone": "13800000000", "password": "{}", "code": "{}"}})",
                                          password, CodeSentTo("13800000000")));
    };
    // Three letters are too few. The same code then succeeds with a longer password, so a refusal
    // over the password does not use the code up.
    EXPECT_EQ(binding("new"), -10001);
    EXPECT_EQ(binding("newmoon"), 0);
    EXPECT_EQ(LogIn(R"({"type": 5, "phone": "13800000000", "password": "newmoon"})")["accId"],
              account["accId"]);
}

TEST_F(Server, ABindingGivenAgainByItsAccountIsAnsweredAsBoundAndByNoOtherAccount) {
    const Json owner = LogIn(R"({"type": -2, "mac": "the owner's device"})");
    Send(10016, R"({"phone": "13800000001"})");
    // Read once and kept, so that all three attempts below give the very same code.
    const std::string code = CodeSentTo("13800000001");
    const auto binding = [&](std::string_view password) {
        return ErrorOf(10040, fmt::format(R"({{"phone": "13800000001", "password": "{}", "code": "{}"}})",
                                          password, code));
    };
    EXPECT_EQ(binding("newmoon"), 0);
    // The game that never took the answer asks again, and learns that the phone is bound.
    EXPECT_EQ(binding("newmoon"), 0);

    // Changes the session to another account, which now sends the owner's phone and code. The
    // owner's password must still lead to the owner's account afterwards.
    LogIn(R"({"type": -2, "mac": "a stranger's device"})");
    EXPECT_NE(binding("stolen"), 0) << "a used code binds nothing for another account";
    EXPECT_EQ(LogIn(R"({"type": 5, "phone": "13800000001", "password": "newmoon"})")["accId"],
              owner["accId"]);
}

TEST_F(Server, RefusesBadRequestsAndKeepsServing) {
    // Bodies that are no JSON, no object, an unknown command, a command of the wrong type, a field
    // of the wrong type, a megabyte of blanks, and 5,000 brackets that would nest as deep in a
    // parser that recurses.
    for (const std::string& body :
         std::initializer_list<std::string>{"garbage", "[]", R"({"cmd": 1})", R"({"cmd": {}})",
                                            R"({"cmd": 10000, "message": {"type": "x"}})",
                                            std::string(1 << 20, ' '), std::string(5000, '[')})
        EXPECT_EQ(Post(body)["errCode"], -99997) << body.substr(0, 50);
    // Just over what a request's body may hold, so it fails as a request and not with an error
    // code in JSON.
    EXPECT_FALSE(Http::Perform({.url = server->Address() + "/app/client", .body = std::string(17 << 20, ' ')})
                     .IsSuccess());
    // "%2e%2e" decodes to "..", so the path climbs only after decoding. A check of the raw text
    // would miss it.
    EXPECT_EQ(Get("/zem_level_workshop/base/resource/android/%2e%2e/%2e%2e/resources").status, 404);
    EXPECT_EQ(ErrorOf(10015), 0);
}

TEST_F(Server, TakesOnlyPackagesThatTheClientCanPlay) {
    LogIn(R"({"type": -2, "mac": "a maker's device"})");
    // Packs names and texts into a zip in memory, as a level's package is built.
    const auto zip = [](std::initializer_list<std::pair<std::string, std::string>> files) {
        engine::List<engine::Archive::Entry> entries;
        for (const auto& [name, text] : files) entries.push_back({name, {text.begin(), text.end()}});
        return std::string(engine::AsText(engine::Archive::Pack(entries)));
    };
    // Each comes closer to a level than the one before: no zip, a zip with other files, the right
    // names without content, and at last a data file whose JSON breaks off.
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
    // Checked before the good upload below, so that the list can be empty. None of the refused
    // packages has left a level behind.
    EXPECT_TRUE(
        Send(10201, R"({"type": "1", "pageNo": 0, "pageSize": 10})")["message"]["datas"].AsArray().empty());
    // A good package still goes through, which shows that the refusals came from the packages and
    // not from the account or the server.
    EXPECT_EQ(Upload("A level", HouseLevel()), 0);
}

TEST_F(Server, AnUploadThatTheGameRefusesIsAnsweredWithTheReasonAsTheGameNamesItAndLogged) {
    LogIn(R"({"type": -2, "mac": "a maker's device"})");
    const std::vector<Script::HostilePackage> packages = Script::HostilePackages();
    // Finds a package by the text of its fault, which must therefore be spelled here exactly as in
    // the list, and uploads it. The whole reply is returned because the tests below need its
    // reason.
    const auto reply = [&](std::string_view fault) {
        const auto package = std::ranges::find(packages, fault, &Script::HostilePackage::fault);
        return Json::Parse(
            Http::Perform(
                {.url = server->Address() + "/demo/game/addEditGame;jsessionid=" + session,
                 .form = {{"gameName", "Refused"},
                          {"file_game_asset", std::string(engine::AsText(package->bytes)), "Refused"}}})
                .Text());
    };
    // The code that the client reads stays; the reason beside it is what the reader names, by its term.
    const std::pair<const char*, const char*> refused[] = {
        {"a turret more than a level holds", "level_over_kind_count"},
        {"a block off the stage", "level_over_object_off_stage"},
        {"a group anchored off the stage", "level_over_object_off_stage"},
        {"a group on the stage whose members reach off it", "level_over_object_off_stage"},
        {"a package larger than a package may be", "level_over_package_bytes"},
        {"a name too long for a file", "level_over_file_name_long"},
        {"a thumbnail that is no picture", "level_over_picture_unreadable"},
        {"a carried track larger than a track may be", "level_over_track_bytes"},
        // Refused before the game's check reads them, by the server's own reckoning of what they hold, and
        // named as the game's check names them.
        {"no zip at all", "level_over_package_damaged"},
        {"a package cut short", "level_over_package_damaged"},
        {"a package of a bad checksum", "level_over_package_damaged"},
        {"a name that climbs out of the folder", "level_over_file_name_outside"},
        {"an absolute name", "level_over_file_name_outside"},
        {"a name that climbs out with backslashes", "level_over_file_name_outside"},
        {"thirty-one text blocks of almost four megabytes", "level_over_package_unpacked"},
        {"a track that leaves its folder", "level_over_track_name_odd"},
        {"a built-in track that the game does not have", "level_over_track_not_built_in"},
    };
    for (const auto& [fault, term] : refused) {
        const Json answer = reply(fault);
        EXPECT_EQ(answer["errCode"], -99998) << fault;
        EXPECT_EQ(answer["reason"]["term"], term) << fault;
        // The reason is read back as the client would read it, and its details must then appear in
        // the log. This ties together what the player is told and what the log says.
        const std::optional<Script::WhatIsOver> over = Script::WhatIsOver::FromNamed(answer["reason"]);
        ASSERT_TRUE(over) << fault;
        EXPECT_THAT(log.Text(), HasSubstr(over->Detail())) << fault;
    }
    // Every refusal says why, in words that the game knows.
    for (const Script::HostilePackage& package : packages) {
        const Json answer = reply(package.fault);
        if (answer["errCode"] == 0) continue;
        EXPECT_TRUE(Script::WhatIsOver::FromNamed(answer["reason"]))
            << package.fault << ": " << answer.Dump();
    }
}

TEST_F(Server, ChecksUploadFieldsAsCommandsAreAndTakesOnlyTheModesThatTheClientShows) {
    LogIn(R"({"type": -2, "mac": "a maker's device"})");
    // Each field is at fault while the package is good, so the answer must be -99997 for the field
    // and not -99998 for the package.
    const struct {
        std::string name;
        engine::List<engine::HttpFormPart> fields;
    } refused[] = {
        {std::string("Cut\0short", 9), {}},
        {"Odd mode", {{"levelmode", "99"}}},
        {"No mode", {{"levelmode", "-1"}}},
        {"Wordy mode", {{"levelmode", "free"}}},
        {"Wordy length", {{"continueTime", "12 columns"}}},
        {"Hidden text", {{"description", std::string("seen\0unseen", 11)}}},
    };
    // The list also holds levels that came with the server, so the count is compared with an
    // earlier one and not with zero.
    const std::int64_t before = Listed("", false).second;
    for (const auto& [name, fields] : refused) EXPECT_EQ(Upload(name, HouseLevel(), fields), -99997) << name;
    EXPECT_EQ(Listed("", false).second, before) << "nothing was stored";

    ASSERT_EQ(Upload("Flying run", HouseLevel(), {{"levelmode", "2"}, {"continueTime", "40"}}), 0);
    const Json level =
        Send(10200, R"({"type": "0", "q": "Flying run", "pageNo": 0, "pageSize": 10})")["message"]["datas"]
            .AsArray()
            .at(0);
    // Sent as text and listed as numbers, so both fields were parsed and not just passed on.
    EXPECT_EQ(level["levelmode"], 2);
    EXPECT_EQ(level["continueTime"], 40);
}

TEST_F(Server, AnAccountsUploadsStopAtItsQuotaAndWhatCameBeforeStays) {
    const std::int64_t size = static_cast<std::int64_t>(HouseLevel().size());
    // Two and a half times a level: two uploads fit, and a third would need three.
    Restart(size * 5 / 2);
    LogIn(R"({"type": -2, "mac": "a busy maker's device"})");
    EXPECT_EQ(Upload("First", HouseLevel()), 0);
    EXPECT_EQ(Upload("Second", HouseLevel()), 0);
    EXPECT_EQ(Upload("Third", HouseLevel()), -10256) << "the account's uploads are full, the file is good";
    EXPECT_THAT(log.Text(), HasSubstr(fmt::format("an upload of {} bytes", size)));
    // The test does not log in again, yet the next upload is refused for the quota and not for a
    // missing login. So the session outlasts a restart too.
    Restart(size * 5 / 2);
    EXPECT_EQ(Upload("Third", HouseLevel()), -10256) << "the quota outlasts a restart";
    const Json own = Send(10201, R"({"type": "1", "pageNo": 0, "pageSize": 10})")["message"];
    EXPECT_EQ(own["totalNum"], 2);

    // Another account has its own allowance, so the first one being full does not stop it.
    LogIn(R"({"type": -2, "mac": "another maker's device"})");
    EXPECT_EQ(Upload("Someone else's", HouseLevel()), 0);
}

TEST_F(Server, ALevelsNewPictureIsCheckedChargedAndReplacesTheOldOne) {
    const std::int64_t size = static_cast<std::int64_t>(HouseLevel().size());
    // Room for the level and 150,000 bytes more, which the pictures below must share.
    Restart(size + 150'000);
    LogIn(R"({"type": -2, "mac": "a maker's device"})");
    ASSERT_EQ(Upload("Pictured", HouseLevel()), 0);
    const std::string gameId = std::to_string(OwnNewestLevel());
    const auto edit = [&](const std::string& thumbnail) {
        return PostForm("/demo/game/editGame", {{"gameId", gameId},
                                                {"description", "new look"},
                                                {"file_game_image_l", thumbnail, "level_thumb_l"}});
    };
    const auto picture = [&] {
        return Send(10101, fmt::format(R"({{"gameId": "{}"}})", gameId))["message"]["imageLarge"].AsString();
    };
    EXPECT_EQ(edit(std::string(1000, '\x7f')), -99998) << "no picture";
    // 250 by 250 pixels with three bytes of noise each come to at least some 187,500 bytes, more
    // than the 150,000 left.
    EXPECT_EQ(edit(Png(250, 1)), -10256) << "beyond the quota";
    // Neither refusal has changed the level: it still has no picture.
    EXPECT_EQ(picture(), "");

    // Each picture replaces the one before, which is no longer stored or charged.
    std::string before;
    // A picture of 150 by 150 takes at least some 67,500 bytes, so one fits but all four together
    // would not. The later edits succeed only because the replaced picture's charge is given back.
    for (std::uint8_t seed = 0; seed < 4; ++seed) {
        EXPECT_EQ(edit(Png(150, seed)), 0) << int{seed};
        EXPECT_TRUE(Get("/files/" + picture()).Text() == Png(150, seed)) << "it serves what it took";
        // The old picture's address is gone as soon as the new one is in place. The first round
        // has no older one to ask for.
        if (!before.empty()) EXPECT_EQ(Get("/files/" + before).status, 404);
        before = picture();
    }
    EXPECT_EQ(Send(10101, fmt::format(R"({{"gameId": "{}"}})", gameId))["message"]["description"],
              "new look");
}

TEST_F(Server, TakesACoverAndEachIconOnlyWithinTheBoundsOfALevelsPicture) {
    LogIn(R"({"type": -2, "mac": "a maker's device"})");
    // Flat, so that the largest are small files: what is bounded is what the players' games decode.
    const auto flat = [](int width, int height) {
        return std::string(engine::AsText(engine::Picture({width, height}, {90, 120, 200, 255}).EncodePng()));
    };
    // 4096 by 4096 and 8192 by 2048 both make 16,777,216 pixels, so the bound is on the area and
    // not on a side. 4096 by 4097 is a single row more, and 8192 by 8192 is four times the bound.
    const std::string atTheBound = flat(4096, 4096), wide = flat(8192, 2048), past = flat(4096, 4097),
                      decoderMost = flat(8192, 8192);
    const std::string noise(3000, '\x5a');

    ASSERT_EQ(Upload("Covered", HouseLevel(), {{"file_game_image_l", atTheBound, "level_thumb_l"}}), 0);
    const std::string gameId = std::to_string(OwnNewestLevel());
    for (const std::string& cover : {past, decoderMost})
        EXPECT_EQ(Upload("Over", HouseLevel(), {{"file_game_image_l", cover, "level_thumb_l"}}), -99998);
    // Changes the cover of the level that exists already, since an edit must hold to the same
    // bound as a first upload.
    const auto recover = [&](const std::string& cover) {
        return PostForm("/demo/game/editGame",
                        {{"gameId", gameId}, {"file_game_image_l", cover, "level_thumb_l"}});
    };
    EXPECT_EQ(recover(wide), 0);
    EXPECT_EQ(recover(past), -99998);
    EXPECT_EQ(recover(decoderMost), -99998);
    // A cover past the bound is told by its size, which is what keeps it out.
    const Json told = PostFormReply("/demo/game/editGame",
                                    {{"gameId", gameId}, {"file_game_image_l", past, "level_thumb_l"}});
    EXPECT_EQ(told["reason"]["term"], "level_over_picture_pixels");
    // The reason carries the measured height as text, so the client can tell the player what was
    // too large.
    EXPECT_EQ(told["reason"]["values"]["height"], "4097");

    // Builds the bundle of icons as the shop takes it: a JSON array of pairs, with the name in
    // Item1 and the PNG in Base64 in Item2.
    const auto bundle = [](std::initializer_list<std::string> icons) {
        Json::Array pairs;
        int i = 0;
        for (const std::string& icon : icons)
            pairs.push_back(Json::Members{{"Item1", fmt::format("group{}", i++)},
                                          {"Item2", engine::Base64::Encode(engine::AsBytes(icon))}});
        return Json(std::move(pairs)).Dump();
    };
    // The same goods go with each sale, so the answers can differ only because of the icons.
    const std::string groups(engine::AsText(Script::GoodsPackage({{}})));
    const auto sell = [&](const std::string& icons) {
        return PostFormReply("/demo/res/addPlayerShopResource", {{"resourceName", "Ledges"},
                                                                 {"price", "0"},
                                                                 {"priceType", "2"},
                                                                 {"file_resource_asset", groups, "group"},
                                                                 {"file_resource_image_l", icons, "icon"}});
    };
    // Each refusal names its reason as the game's reader names it.
    const struct {
        std::string icons;
        const char* term;
        const char* what;
    } sales[] = {
        {bundle({atTheBound, wide}), "", "each at the bound"},
        {bundle({flat(64, 64), past}), "level_over_picture_pixels", "one past it"},
        {bundle({decoderMost}), "level_over_picture_pixels", "at the decoder's own limit"},
        {bundle({noise}), "level_over_picture_unreadable", "no picture"},
        {noise, "level_over_icons_unreadable", "no bundle"},
        {"[{\"Item2\": \"\"}]", "level_over_icons_unreadable", "an icon without its name"},
        {"[]", "", "no icons"},
    };
    for (const auto& sale : sales) {
        const Json reply = sell(sale.icons);
        // This path gives its code as a string, hence the quotes around both values.
        EXPECT_EQ(reply["errCode"], *sale.term ? "-99998" : "0") << sale.what;
        if (*sale.term) {
            EXPECT_EQ(reply["reason"]["term"], sale.term) << sale.what;
            EXPECT_TRUE(Script::WhatIsOver::FromNamed(reply["reason"])) << sale.what;
        }
    }
}

TEST_F(Server, GoodsOnSaleAreChargedUntilTheyAreWithdrawnUnsold) {
    // Room for one of the goods below but not for two, so whether an offer succeeds shows whether
    // the goods before it are still charged.
    Restart(6 << 20);
    LogIn(R"({"type": -2, "mac": "a seller's device"})");
    // Goods as large as a picture that does not pack.
    const std::string group(engine::AsText(Script::GoodsPackage(
        {{{250, Json(Json::Members{{"SrcId", 250},
                                   {"Name", engine::Base64::Encode(engine::AsBytes(Png(1000, 7)))}})
                    .Dump()}}})));
    const auto offer = [&](std::string_view name) {
        return PostForm("/demo/res/addPlayerShopResource", {{"resourceName", std::string(name)},
                                                            {"price", "0"},
                                                            {"priceType", "2"},
                                                            {"file_resource_asset", group, "group"},
                                                            {"file_resource_image_l", "[]", "icon"}});
    };
    // Looks a name up among the player's own goods and gives 0 if it is not there, which the test
    // uses to see that withdrawn goods are gone.
    const auto idOf = [&](std::string_view name) {
        const Json own = Send(10302, R"({"myUp": 1})")["message"]["datas"];
        for (const Json& goods : own.AsArray())
            if (goods["resourceName"].AsString() == name) return goods["id"].AsInt();
        return std::int64_t{0};
    };
    ASSERT_EQ(offer("Bridge"), 0);
    EXPECT_EQ(offer("Tower"), -10256) << "beyond the quota";

    // Withdrawn unsold, the goods are gone and their room is free again.
    const std::int64_t bridge = idOf("Bridge");
    EXPECT_EQ(Send(10402, fmt::format(R"({{"resId": {}}})", bridge))["message"]["flat"], bridge);
    EXPECT_EQ(idOf("Bridge"), 0);
    // The offer that was refused above now fits, because the withdrawn goods no longer count.
    ASSERT_EQ(offer("Tower"), 0);

    // Withdrawn once bought, they stay for the buyer, and stay charged.
    const std::int64_t tower = idOf("Tower");
    const std::string sellerSession = session;
    LogIn(R"({"type": -2, "mac": "a buyer's device"})");
    ASSERT_EQ(Send(10401, fmt::format(R"({{"resId": {}}})", tower))["message"]["flat"], tower);
    // Makes the seller the current player again and keeps the buyer's session for the download at
    // the end, without another login.
    const std::string buyerSession = std::exchange(session, sellerSession);
    EXPECT_EQ(Send(10402, fmt::format(R"({{"resId": {}}})", tower))["message"]["flat"], tower);
    // The buyer may still fetch the goods, so their file stays stored and the seller's quota goes
    // on paying for it.
    EXPECT_EQ(offer("Gate"), -10256) << "still charged";
    EXPECT_TRUE(
        Get(fmt::format("/app/res/download;jsessionid={}?resourceId={}", buyerSession, tower)).Text() ==
        group);
}

TEST_F(Server, GoodsWithdrawnUnsoldLeaveTheirIdToNoOtherGoods) {
    LogIn(R"({"type": -2, "mac": "a seller's device"})");
    const std::string group(engine::AsText(Script::GoodsPackage({{}})));
    // Offers goods and returns their id, taken from the head of the seller's own list, where the
    // newest stands.
    const auto offer = [&](std::string_view name) {
        EXPECT_EQ(PostForm("/demo/res/addPlayerShopResource", {{"resourceName", std::string(name)},
                                                               {"price", "0"},
                                                               {"priceType", "2"},
                                                               {"file_resource_asset", group, "group"},
                                                               {"file_resource_image_l", "[]", "icon"}}),
                  0);
        return Send(10302, R"({"myUp": 1})")["message"]["datas"].AsArray().at(0)["id"].AsInt();
    };
    const auto withdraw = [&](std::int64_t id) {
        EXPECT_EQ(Send(10402, fmt::format(R"({{"resId": {}}})", id))["message"]["flat"], id);
    };
    const std::int64_t bridge = offer("Bridge");
    const std::int64_t tower = offer("Tower");
    // Withdraws the goods with the highest id. That is the case in which SQLite would give the
    // same number to the next row of a plain integer key, and a saved id would then point to other
    // goods.
    withdraw(tower);
    const std::int64_t gate = offer("Gate");
    EXPECT_GT(gate, tower);
    LogIn(R"({"type": -2, "mac": "a buyer's device"})");
    // A flat value of -1 tells that nothing was bought. With a reused id the buyer would have got
    // the gate in place of the tower.
    EXPECT_EQ(Send(10401, fmt::format(R"({{"resId": {}}})", tower))["message"]["flat"], -1)
        << "the withdrawn goods' id buys nothing";
    ASSERT_EQ(Send(10401, fmt::format(R"({{"resId": {}}})", bridge))["message"]["flat"], bridge);

    // A database from before ids were kept keeps its goods, their ids and their purchases.
    server.reset();
    // Puts the goods into a table without AUTOINCREMENT and forgets the highest ids given out.
    // Foreign keys are off so that dropping the renamed table does not touch the purchases, and
    // the legacy rename keeps other tables pointing at the old name. Both are set before BEGIN,
    // since SQLite ignores a change of foreign_keys inside a transaction. The copy by SELECT *
    // needs the columns in the same order.
    Database(folder.Path() / "server.sqlite")
        .Script("PRAGMA foreign_keys = OFF; PRAGMA legacy_alter_table = ON; BEGIN;"
                "ALTER TABLE player_shop_goods RENAME TO goods_now;"
                "CREATE TABLE player_shop_goods (id INTEGER PRIMARY KEY, seller INTEGER NOT NULL REFERENCES "
                "account, name TEXT NOT NULL, description TEXT NOT NULL, price INTEGER NOT NULL CHECK (price "
                ">= 0), price_type INTEGER NOT NULL, locked INTEGER NOT NULL, package TEXT NOT NULL, icons "
                "TEXT NOT NULL, sales INTEGER NOT NULL DEFAULT 0, withdrawn INTEGER NOT NULL DEFAULT 0, "
                "created INTEGER NOT NULL, charged INTEGER NOT NULL DEFAULT 0);"
                "INSERT INTO player_shop_goods SELECT * FROM goods_now; DROP TABLE goods_now;"
                "DELETE FROM sqlite_sequence; COMMIT");
    Restart();
    // Lists what the current player has bought, by id and name. After the restart that is still
    // the buyer, whose session was kept.
    const auto bought = [&] {
        std::vector<std::pair<std::int64_t, std::string>> goods;
        const Json list = Send(10307)["message"]["datas"];
        for (const Json& row : list.AsArray())
            goods.emplace_back(row["id"].AsInt(), row["resourceName"].AsString());
        return goods;
    };
    EXPECT_EQ(bought(), (std::vector<std::pair<std::int64_t, std::string>>{{bridge, "Bridge"}}));
    EXPECT_EQ(Get(fmt::format("/app/res/download;jsessionid={}?resourceId={}", session, bridge)).Text(),
              group);
    LogIn(R"({"type": -2, "mac": "a seller's device"})");
    // Withdraws the highest id once more, now in the upgraded table. The next goods must get a
    // higher one, so the upgrade brought the rule back and not just the rows.
    withdraw(gate);
    EXPECT_GT(offer("Wall"), gate);
}

TEST_F(Server, OneCallerMakesOnlyAFewAccountsAtATime) {
    const auto guest = [&](int device) {
        return ErrorOf(10000, fmt::format(R"({{"type": -2, "mac": "device {}"}})", device));
    };
    // Twenty new accounts are the caller's whole allowance. As the clock stands still, none of it
    // grows back however slowly the loop runs.
    for (int device = 0; device < 20; ++device) ASSERT_EQ(guest(device), 0) << device;
    EXPECT_EQ(guest(20), -10254);
    // Registering by name draws on the same allowance as a guest's first login.
    EXPECT_EQ(ErrorOf(10001, R"({"type": 1, "accName": "reed", "password": "marshlight"})"), -10254);
    EXPECT_EQ(guest(0), 0) << "a known device still logs in";
    // A minute gives back one turn and not the whole allowance: device 20 gets in and device 21
    // does not.
    clock->Advance(std::chrono::minutes(1));
    EXPECT_EQ(guest(20), 0);
    EXPECT_EQ(guest(21), -10254);
}

TEST_F(Server, ARegistrationThatFailsCostsTheCallerNoTurn) {
    ASSERT_EQ(ErrorOf(10001, R"({"type": 1, "accName": "reed", "password": "marshlight"})"), 0);
    ASSERT_EQ(ErrorOf(10017, R"({"email": "reed@example.com"})"), 0);
    // The password would be too short as well, yet the answer below is -10220 for the code.
    const std::string byEmail =
        R"({"type": 3, "email": "reed@example.com", "code": "wrong!", "password": "x"})";
    // Sixty failed attempts, three times the allowance of twenty, and each is still answered with
    // its own error and not with -10254. "REED" counts as taken by "reed", so names are compared
    // without regard to case.
    for (int attempt = 0; attempt < 30; ++attempt) {
        EXPECT_EQ(ErrorOf(10001, R"({"type": 1, "accName": "REED", "password": "marshlight"})"), -10003)
            << "a taken name, " << attempt;
        EXPECT_EQ(ErrorOf(10001, R"({"type": 1, "accName": "heron", "password": "short"})"), -10001)
            << "a short password, " << attempt;
    }
    for (int attempt = 0; attempt < 5; ++attempt)
        EXPECT_EQ(ErrorOf(10001, byEmail), -10220) << "a wrong code";
    // Nineteen guests and the registered "reed" make twenty accounts, so the next device is one
    // too many. Had a failure cost a turn, this loop would stop short.
    for (int device = 1; device < 20; ++device)
        EXPECT_EQ(ErrorOf(10000, fmt::format(R"({{"type": -2, "mac": "device {}"}})", device)), 0) << device;
    EXPECT_EQ(ErrorOf(10000, R"({"type": -2, "mac": "one device too many"})"), -10254)
        << "the accounts made still count";
}

/// The reply to a post sent in one piece from that loopback address.
Json PostFrom(const std::string& server, std::string_view from, std::string_view path, std::string_view body,
              std::string_view type = "application/json") {
    // Uses a socket of its own because the sender's address matters here: the server limits new
    // accounts by where they come from.
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, std::string(from).c_str(), &address.sin_addr);
    EXPECT_EQ(bind(connection, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    // The same structure now takes the server's address, which must come after bind has read the
    // sender's from it.
    address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(server.substr(server.rfind(':') + 1))));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    EXPECT_EQ(connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    const std::string request =
        fmt::format("POST {} HTTP/1.1\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n{}", path, type,
                    body.size(), body);
    EXPECT_EQ(send(connection, request.data(), request.size(), MSG_NOSIGNAL), std::ssize(request));
    std::string reply;
    // Reads until recv gives 0, so it relies on the server closing the connection after its reply.
    // There is no time limit here.
    for (char block[4096]; const ssize_t got = recv(connection, block, sizeof(block), 0);) {
        if (got < 0) break;
        reply.append(block, static_cast<std::size_t>(got));
    }
    close(connection);
    // The text handed on starts with the blank line itself, which JSON skips as whitespace. If
    // there is no blank line, find gives npos, and the minimum turns that into an empty text where
    // substr would throw.
    return Json::Parse(reply.substr(std::min(reply.find("\r\n\r\n"), reply.size())));
}

std::int64_t ErrorFrom(const std::string& server, std::string_view from, std::string_view command) {
    // Sends the command without a session, as a caller that has not logged in.
    return PostFrom(server, from, "/app/client", command)["errCode"].AsInt();
}

TEST_F(Server, CallersFromManyAddressesMakeOnlyAFewAccountsTogether) {
    const LocalServer::Settings settings;
    int made = 0;
    // Ten callers with twenty new devices each stay within the allowance of a single address, so
    // any refusal must come from the limit that all callers share.
    for (int caller = 0; caller < 10; ++caller)
        for (int device = 0; device < 20; ++device) {
            const std::int64_t error =
                ErrorFrom(server->Address(), fmt::format("127.0.1.{}", caller + 1),
                          fmt::format(R"({{"cmd": 10000, "message": {{"type": -2, "mac": "device {} {}"}}}})",
                                      caller, device));
            ASSERT_THAT(error, testing::AnyOf(0, -10254));
            made += error == 0;
        }
    // The loop tries 200 accounts, and exactly as many come about as the settings allow at once.
    EXPECT_EQ(made, settings.newAccountsAtOnce);
    EXPECT_THAT(log.Text(), HasSubstr("too many accounts have been made of late"));
    const auto newGuest = [&](std::string_view device) {
        return ErrorFrom(server->Address(), "127.0.2.1",
                         fmt::format(R"({{"cmd": 10000, "message": {{"type": -2, "mac": "{}"}}}})", device));
    };
    EXPECT_EQ(newGuest("a new player's device"), -10254);
    // One interval gives back one turn of the shared allowance, and the address used here has not
    // made any account yet.
    clock->Advance(settings.newAccountInterval);
    EXPECT_EQ(newGuest("a new player's device"), 0);
}

TEST_F(Server, AllAccountsTogetherStoreNoMoreThanTheServersQuota) {
    const std::int64_t size = static_cast<std::int64_t>(HouseLevel().size());
    // An account may hold ten levels but the whole server only two and a half, so the third level
    // reaches the server's limit long before the account's.
    Restart(size * 10, size * 5 / 2);
    for (const char* maker : {"one maker's device", "another maker's device"}) {
        LogIn(fmt::format(R"({{"type": -2, "mac": "{}"}})", maker));
        EXPECT_EQ(Upload("First", HouseLevel()), 0) << maker;
    }
    // The code differs from the -10256 of a full account, so a player can tell that removing their
    // own levels may not be what is missing.
    EXPECT_EQ(Upload("Second", HouseLevel()), -10255)
        << "within the account's quota but not the server's: the server is full, the file is good";
    EXPECT_THAT(log.Text(), HasSubstr("all uploads hold"));
}

TEST_F(Server, WhoeverGuessesAtANameNeverLocksTheOwnersGameOut) {
    ASSERT_EQ(ErrorOf(10001, R"({"type": 1, "accName": "reed", "password": "marshlight"})"), 0);
    const auto login = [&](std::string_view device, std::string_view password) {
        return ErrorOf(10000,
                       fmt::format(R"({{"type": 0, "accName": "reed", "password": "{}", "mac": "{}"}})",
                                   password, device));
    };
    // A login that succeeds makes the device known for this account, and it is then counted apart
    // from unknown ones.
    ASSERT_EQ(login("reed's phone", "marshlight"), 0);
    // Five wrong guesses start the wait. After that even the right password gets -10253 from an
    // unknown device, while the known one logs in at once. The clock stands still, so no wait runs
    // out in between.
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(login("elsewhere", "guess"), -10001) << guess;
    EXPECT_EQ(login("elsewhere", "marshlight"), -10253);
    EXPECT_EQ(login("another place", "marshlight"), -10253) << "unknown devices wait together";
    EXPECT_EQ(login("reed's phone", "marshlight"), 0);

    // The owner's own device waits only for its own mistakes.
    for (int slip = 0; slip < 5; ++slip) EXPECT_EQ(login("reed's phone", "marshmellow"), -10001);
    EXPECT_EQ(login("reed's phone", "marshlight"), -10253);
}

TEST_F(Server, AnUnknownNameTakesAsLongAsAWrongPassword) {
    ASSERT_EQ(ErrorOf(10001, R"({"type": 1, "accName": "reed", "password": "marshlight"})"), 0);
    const auto timed = [&](std::string_view name) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_NE(ErrorOf(10000, fmt::format(R"({{"type": 0, "accName": "{}", "password": "wrong"}})", name)),
                  0);
        return std::chrono::steady_clock::now() - start;
    };
    // The fastest of three is the least disturbed by the machine. Three failures are also too few
    // to make "reed" wait, which would change what is timed.
    const auto wrong = std::min({timed("reed"), timed("reed"), timed("reed")});
    const auto unknown = std::min({timed("rush"), timed("sedge"), timed("fen")});
    // Fails if an unknown name is answered in a third of the time or less, which would mean that
    // no password was hashed for it and would give away which names exist.
    EXPECT_GT(unknown * 3, wrong) << "an unknown name is answered at once";
}

TEST_F(Server, PasswordsAreHashedWithoutHoldingUpAnyoneElse) {
    constexpr int kPlayers = 3;
    for (int player = 0; player < kPlayers; ++player)
        ASSERT_EQ(ErrorOf(10001, fmt::format(R"({{"type": 1, "accName": "p{}", "password": "marshlight"}})",
                                             player)),
                  0);
    std::atomic<bool> playing = true;
    std::atomic<int> loggedIn = 0;
    std::vector<std::jthread> players;
    for (int player = 0; player < kPlayers; ++player)
        players.emplace_back([&, player] {
            // Logs in over and over. The replies are only counted and not checked, as the test
            // needs nothing but the load.
            const std::string login = fmt::format(
                R"({{"cmd": 10000, "message": {{"type": 0, "accName": "p{}", "password": "marshlight"}}}})",
                player);
            for (int again = 0; playing && again < 50; ++again) {
                Http::Perform({.url = server->Address() + "/app/client", .body = login});
                ++loggedIn;
            }
        });
    // Lets the logins get going, so that the heartbeats below meet a busy server.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const int before = loggedIn;
    // If each of the ten heartbeats had to wait for a login, at least ten would finish meanwhile.
    // Fewer than six are allowed.
    for (int beat = 0; beat < 10; ++beat) EXPECT_EQ(ErrorOf(10015), 0);
    const int during = loggedIn - before;
    // Stops the players, whose threads are joined when the vector is destroyed. It is declared
    // after both atomics, so they outlive the threads.
    playing = false;
    EXPECT_LT(during, 2 * kPlayers) << "each heartbeat waited for logins";
}

TEST_F(Server, WrongPasswordsMakeTheAccountWaitWithoutCheckingMore) {
    ASSERT_EQ(ErrorOf(10001, R"({"type": 1, "accName": "reed", "password": "marshlight"})"), 0);
    ASSERT_EQ(ErrorOf(10001, R"({"type": 1, "accName": "rush", "password": "sedges"})"), 0);
    const auto login = [&](std::string_view name, std::string_view password) {
        return ErrorOf(10000,
                       fmt::format(R"({{"type": 0, "accName": "{}", "password": "{}"}})", name, password));
    };
    EXPECT_EQ(login("reed", "wrong"), -10001);
    // This success sets the count back. Otherwise the fifth attempt of the loop below would be the
    // sixth failure and get -10253 in place of -10001.
    EXPECT_EQ(login("reed", "marshlight"), 0) << "a login forgets the failures before it";
    for (int attempt = 0; attempt < 5; ++attempt) EXPECT_EQ(login("reed", "wrong"), -10001) << attempt;
    EXPECT_EQ(login("reed", "marshlight"), -10253);
    EXPECT_THAT(log.Text(), HasSubstr("a login to account"));
    EXPECT_EQ(login("rush", "sedges"), 0) << "other accounts are not held up";

    // 31 seconds outlast the first wait, so the password is checked again and the answer is
    // -10001. That one failure is enough to start the next wait, which the 61 seconds below
    // outlast.
    clock->Advance(std::chrono::seconds(31));
    EXPECT_EQ(login("reed", "wrong"), -10001);
    EXPECT_EQ(login("reed", "marshlight"), -10253) << "each failure after the first few waits longer";
    clock->Advance(std::chrono::seconds(61));
    EXPECT_EQ(login("reed", "marshlight"), 0);
}

TEST_F(Server, ALoginThatHadToWaitIsNotCountedAsWrongWhenTheWaitEndsWhileItIsAnswered) {
    ASSERT_EQ(ErrorOf(10001, R"({"type": 1, "accName": "reed", "password": "marshlight"})"), 0);
    const auto login = [&](std::string_view password) {
        return ErrorOf(10000, fmt::format(R"({{"type": 0, "accName": "reed", "password": "{}"}})", password));
    };
    for (int attempt = 0; attempt < 5; ++attempt) ASSERT_EQ(login("wrong"), -10001) << attempt;
    // Another writer holds the database, so that the login is looked at before the wait ends and written
    // after it.
    Database other(folder.Path() / "server.sqlite");
    // Takes SQLite's write lock at once, so that the server can still read but cannot write until
    // the rollback.
    other.Script("BEGIN IMMEDIATE");
    std::future<std::int64_t> waiting = std::async(std::launch::async, [&] { return login("marshlight"); });
    // Time for the login to reach the lock. The clock is then moved past the wait while the login
    // is still pending, and only after that is the lock released.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    clock->Advance(std::chrono::seconds(31));
    other.Script("ROLLBACK");
    // The answer goes by the moment when the login was looked at, even though the wait is over by
    // the time it is written.
    EXPECT_EQ(waiting.get(), -10253);
    // Had the waiting login been counted as a failure, it would have started a new wait and this
    // one would be refused.
    EXPECT_EQ(login("marshlight"), 0) << "the login that waited made the wait longer";
}

/// A tone, as a WAV file of 16-bit samples: a second of it, or as long as fills a file of that many bytes.
std::string Tone(std::uint32_t fileBytes = 44 + 22050 * 2) {
    constexpr std::uint32_t kRate = 22050;
    // Rounded down to whole samples, so an odd number of bytes after the 44 of the header gives a
    // file one byte shorter than asked for.
    const std::uint32_t kBytes = (fileBytes - 44) / 2 * 2;
    std::string wav = "RIFF";
    const auto add = [&](std::uint32_t value, int size) {
        // WAV stores its numbers with the lowest byte first.
        for (int byte = 0; byte < size; ++byte) wav += static_cast<char>(value >> (8 * byte));
    };
    // The size of all that follows this field: 36 more bytes of header and the samples.
    add(36 + kBytes, 4);
    wav += "WAVEfmt ";
    // In order: the length of the format block, 1 for plain samples, one channel, the sample rate,
    // the bytes per second, the bytes per sample and the bits per sample.
    for (const auto [value, size] :
         {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {kRate, 4}, {kRate * 2, 4}, {2u, 2}, {16u, 2}})
        add(value, size);
    wav += "data";
    add(kBytes, 4);
    // Steps of 0.1 radian at 22,050 samples a second make a tone of about 351 Hz. The amplitude of
    // 8,000 stays well within 16 bits.
    for (std::uint32_t sample = 0; sample < kBytes / 2; ++sample)
        add(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(sample * 0.1))), 2);
    return wav;
}

TEST_F(Server, TakesAsMusicOnlyWhatPlaysAsMusic) {
    LogIn(R"({"type": -2, "mac": "a composer's device"})");
    const auto upload = [&](const std::string& name, const std::string& file) {
        return PostForm("/demo/res/addEditMusic",
                        {{"resourceName", name}, {"duration", "1000"}, {"file_game_asset", file, name}});
    };
    // As large as a track may be, so that all of it would be read.
    std::string noise(Script::LevelLimits::kTrackBytes, '\0');
    // A fixed start gives the same noise on each run, so a result cannot change by chance.
    std::uint32_t state = 7;
    for (char& byte : noise) byte = static_cast<char>((state = state * 1664525u + 1013904223u) >> 24);
    EXPECT_EQ(upload("Noise", noise), -99998);
    // The header is well-formed and promises a second of sound, but no sample follows it. Reading
    // the header alone would let it pass.
    EXPECT_EQ(upload("Header alone", Tone().substr(0, 44)), -99998);
    // Told as the game tells music that it cannot play.
    const Json told =
        PostFormReply("/demo/res/addEditMusic", {{"resourceName", "Header alone"},
                                                 {"duration", "1000"},
                                                 {"file_game_asset", Tone().substr(0, 44), "x"}});
    EXPECT_EQ(told["reason"]["term"], "level_over_track_unplayable");
    EXPECT_TRUE(Script::WhatIsOver::FromNamed(told["reason"]));
    EXPECT_EQ(upload("Tone", Tone()), 0);

    // Searches the music by name and returns how many match, to see whether an upload was stored.
    const auto found = [&](std::string_view name) {
        return Send(10305, fmt::format(R"({{"q": "{}", "pageSize": 10}})", name))["message"]["totalNum"];
    };
    EXPECT_EQ(found("Noise"), 0);
    EXPECT_EQ(found("Header alone"), 0);
    EXPECT_EQ(found("Tone"), 1);

    // A track's file takes no more than the game imports, and one larger is told by its size.
    EXPECT_EQ(upload("Longest", Tone(Script::LevelLimits::kTrackBytes)), 0);
    const Json larger = PostFormReply("/demo/res/addEditMusic",
                                      {{"resourceName", "Longer"},
                                       {"duration", "1000"},
                                       {"file_game_asset", Tone(Script::LevelLimits::kTrackBytes + 2), "x"}});
    EXPECT_EQ(larger["errCode"], -99998);
    const std::optional<Script::WhatIsOver> over = Script::WhatIsOver::FromNamed(larger["reason"]);
    ASSERT_TRUE(over);
    EXPECT_EQ(over->reason, Script::WhatIsOver::Reason::TrackBytes);
    // The reason is rebuilt from the reply, so both numbers must have made the way through the
    // JSON intact.
    EXPECT_EQ(over->Detail(),
              fmt::format("the music takes {} bytes, more than the {} that a track may",
                          Script::LevelLimits::kTrackBytes + 2, Script::LevelLimits::kTrackBytes));
    EXPECT_EQ(found("Longer"), 0);
}

TEST_F(Server, ListsSortByPraiseAndCountEveryListedLevel) {
    LogIn(R"({"type": -2, "mac": "a maker's device"})");
    std::vector<std::int64_t> made;
    for (const char* name : {"Mine one", "Mine two", "Mine three"}) {
        ASSERT_EQ(Upload(name, HouseLevel()), 0);
        // Put in front, so the vector runs from the newest to the oldest: made[0] is "Mine three",
        // made[1] "Mine two" and made[2] "Mine one".
        made.insert(made.begin(), Listed(name, false).first.at(0));
    }
    const auto [all, total] = Listed("", false);
    // Holds while the server lists no more than the 20 levels that fit on a page.
    EXPECT_EQ(all.size(), static_cast<std::size_t>(total));
    EXPECT_EQ(std::vector(all.begin(), all.begin() + 3), made) << "the newest first";

    // Two players praise the second level, one the first; the first's praise is then taken back with its
    // play.
    for (const auto& [device, liked] :
         {std::pair{"fan one", std::vector{made[1]}}, std::pair{"fan two", std::vector{made[1], made[2]}}}) {
        LogIn(fmt::format(R"({{"type": -2, "mac": "{}"}})", device));
        for (const std::int64_t id : liked) {
            // The level is played and then praised. The praise hangs on that play, which is what
            // lets it be withdrawn with the play below.
            EXPECT_EQ(ErrorOf(10505, fmt::format(R"({{"gameId": {}}})", id)), 0);
            EXPECT_EQ(ErrorOf(10102, fmt::format(R"({{"gameId": "{}"}})", id)), 0);
        }
    }
    // Two praises, one and none. The order differs from the order by age, so the praise must have
    // decided it.
    EXPECT_EQ(Listed("Mine", true).first, (std::vector{made[1], made[2], made[0]}));
    // The session is still that of "fan two", who takes back the only praise of made[2]. It now
    // ties with made[0] at none, and the newer of the two comes first.
    EXPECT_EQ(Get(fmt::format("/app/game/delMyPlayed;jsessionid={}?gameId={}", session, made[2])).status,
              200);
    EXPECT_EQ(Listed("Mine", true).first, (std::vector{made[1], made[0], made[2]}));
    EXPECT_EQ(Send(10800)["message"]["datas"].AsArray().at(0)["id"], made[1]);
    EXPECT_EQ(Send(10101, fmt::format(R"({{"gameId": "{}"}})", made[1]))["message"]["up"], 2);

    // A database from before levels kept their praise count gains it.
    server.reset();
    // The view, the index and the triggers go first, since SQLite does not drop a column that they
    // still use.
    Database(folder.Path() / "server.sqlite")
        .Script("DROP VIEW listed_level; DROP INDEX level_by_praises; DROP TRIGGER level_play_added;"
                "DROP TRIGGER level_play_praised; DROP TRIGGER level_play_removed;"
                "ALTER TABLE level DROP COLUMN praises");
    Restart();
    // The same order as before, so the counts were worked out again from the plays that are
    // stored.
    EXPECT_EQ(Listed("Mine", true).first, (std::vector{made[1], made[0], made[2]}));

    // Back to the maker, whose level it is to take offline. It then leaves the lists, and their
    // totals fall by one.
    LogIn(R"({"type": -2, "mac": "a maker's device"})");
    EXPECT_EQ(Get(fmt::format("/app/game/disableGame;jsessionid={}?gameId={}", session, made[1])).status,
              200);
    EXPECT_EQ(Listed("", false).second, total - 1);
    EXPECT_EQ(Listed("Mine", false).second, 2);
}

TEST_F(Server, ReadsAnUploadedLevelWithoutHoldingUpAnyoneElse) {
    // The check goes on only once another request has been answered, which it could not be under the lock.
    std::promise<void> checking, answered;
    // Shared, because the check below is stored as a function that can be copied, and a plain
    // future cannot be.
    const std::shared_future<void> other = answered.get_future().share();
    const fs::path builtIn = app::FindShareRoot() / "builtin";
    const auto check = app::LevelPackageCheck(builtIn);
    server.reset();
    server.emplace(LocalServer::Settings{folder.Path(), builtIn, "1.2.3", std::make_shared<ServerClock>(),
                                         [&checking, other, check](std::span<const std::uint8_t> package) {
                                             // A promise can be set once, so this check must run
                                             // for a single upload. The logins and heartbeats do
                                             // not reach it.
                                             checking.set_value();
                                             // The limit of 20 seconds turns a server that holds
                                             // its lock during the check into a refused upload,
                                             // where it would otherwise hang for good.
                                             if (other.wait_for(std::chrono::seconds(20)) !=
                                                 std::future_status::ready)
                                                 return LevelPackageVerdict{UploadRefusal{"held up"}};
                                             return check(package);
                                         }});
    LogIn(R"({"type": -2, "mac": "a patient maker's device"})");
    std::future<std::int64_t> upload =
        std::async(std::launch::async, [&] { return Upload("Patient", HouseLevel()); });
    // From here on the check is known to be running, so the heartbeat below is certain to arrive
    // in the middle of it.
    checking.get_future().wait();
    EXPECT_EQ(ErrorOf(10015), 0);
    answered.set_value();
    EXPECT_EQ(upload.get(), 0);
}

/// The house level with one of its files in place of its own, or added.
std::string HouseLevelWith(const std::string& houseLevel, const std::string& name, std::string_view bytes) {
    engine::List<engine::Archive::Entry> entries = engine::Archive::Read(engine::AsBytes(houseLevel));
    // Removes the file of that name first, so the package does not end up with two of them. If
    // there is none, the file is simply added.
    std::erase_if(entries, [&](const engine::Archive::Entry& entry) { return entry.name == name; });
    entries.push_back({name, {bytes.begin(), bytes.end()}});
    return std::string(engine::AsText(engine::Archive::Pack(entries)));
}

/// A small PNG whose head claims 16,000 by 4,000 pixels, a quarter of a gigabyte once decoded.
std::string ClaimsToBeHuge() {
    std::string png(engine::AsText(engine::Picture({2, 2}).EncodePng()));
    // In a PNG the width starts at byte 16 and the height at byte 20, both with the highest byte
    // first. The pixels themselves stay those of the 2 by 2 picture.
    for (const auto [at, value] : {std::pair{16, 16'000u}, std::pair{20, 4'000u}})
        for (int byte = 0; byte < 4; ++byte) png[at + byte] = static_cast<char>(value >> (24 - 8 * byte));
    // The head's checksum covers its four letters of type and 13 bytes of data, 17 bytes from byte
    // 12 on, and stands at byte 29. Without a new one the head would count as damaged and its size
    // would not matter.
    const std::uint32_t sum = crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17);
    for (int byte = 0; byte < 4; ++byte) png[29 + byte] = static_cast<char>(sum >> (24 - 8 * byte));
    return png;
}

TEST_F(Server, ChecksOnlyAsManyUploadsAtOnceAsTheBoundOnRequestsInFlightAllows) {
    if (!engine::test::AllocationsAreCounted()) GTEST_SKIP() << "the sanitizers hold on to what is freed";
    LogIn(R"({"type": -2, "mac": "a heavy maker's device"})");
    // A body of 15 MiB in 150,000 values, and pictures that claim much more than they hold.
    std::string dense = R"({"Filler": [)";
    // Numbers filled up with zeros to 96 digits pack very small, so the upload is light and the
    // cost comes with unpacking and parsing it.
    for (int value = 0; value < 150'000; ++value)
        dense += fmt::format("{}\"{:0>96}\"", value ? "," : "", value);
    dense += "]}";
    // Three ways to cost much more than the upload's size: a dense data file, a picture inside the
    // package and a cover beside it. Decoded at once, the 16 pictures among the 24 uploads would
    // take some four gigabytes.
    const struct {
        std::string package;
        std::string thumbnail{};
    } heavy[] = {{HouseLevelWith(HouseLevel(), "data.qvd", dense)},
                 {HouseLevelWith(HouseLevel(), "image/level_thumb_l", ClaimsToBeHuge())},
                 {HouseLevel(), ClaimsToBeHuge()}};
    // The process's own peak starts again from here.
    std::ofstream("/proc/self/clear_refs") << "5";
    const std::int64_t held = engine::test::ResidentBytes("VmRSS:");
    std::vector<std::future<std::int64_t>> uploads;
    for (int upload = 0; upload < 24; ++upload)
        uploads.push_back(std::async(std::launch::async, [&, upload] {
            const auto& [package, thumbnail] = heavy[upload % std::size(heavy)];
            return Upload("Heavy", package, {{"file_game_image_l", thumbnail, "level_thumb_l"}});
        }));
    // A heavy upload may be taken or turned away. What the test measures is the memory it takes,
    // so any of these answers will do.
    for (auto& upload : uploads) EXPECT_THAT(upload.get(), testing::AnyOf(0, -99998, -99999));
    const std::int64_t peak = engine::test::ResidentBytes("VmHWM:") - held;
    const std::size_t bound = LocalServer::Settings{}.mostBytesInFlight;
    // Measured from outside through the process's resident size, so memory that the server fails
    // to count shows up too. The 64 MiB allow for the clients' own copies and other use.
    EXPECT_LT(peak, static_cast<std::int64_t>(bound) + (std::int64_t{64} << 20));
    // The checks take no more than the room that is left; what arrives may pass the bound by one read.
    EXPECT_LE(server->PeakBytesInFlight(), bound + LocalServer::kReadBlock);
    // The room was given back after the rush, so an ordinary upload passes again.
    EXPECT_EQ(Upload("Light", HouseLevel()), 0);
}

TEST_F(Server, AnswersWhatNeedsNoRoomWhileTheRequestsInFlightHoldAllThatTheyMay) {
    LogIn(R"({"type": -2, "mac": "a maker's device"})");
    ASSERT_EQ(Upload("Busy", HouseLevel()), 0);
    const std::int64_t gameId = OwnNewestLevel();
    // A bound that the request itself goes past.
    server.reset();
    // The session made under the server before this one is still good, so the edit below needs no
    // new login.
    server.emplace(LocalServer::Settings{.folder = folder.Path(),
                                         .builtInRoot = app::FindShareRoot() / "builtin",
                                         .programVersion = "1.2.3",
                                         .mostBytesInFlight = 1});
    // The request is larger than the bound of one byte, yet an edit of text needs no further room
    // and must not wait for any.
    const Json edited = PostFrom(server->Address(), "127.0.0.1", "/demo/game/editGame;jsessionid=" + session,
                                 fmt::format("gameId={}&description=changed+while+busy", gameId),
                                 "application/x-www-form-urlencoded");
    EXPECT_EQ(edited["errCode"], 0);
    EXPECT_EQ(Send(10101, fmt::format(R"({{"gameId": "{}"}})", gameId))["message"]["description"],
              "changed while busy");
}

TEST_F(Server, AnUploadWaitsForRoomWhileACostlyOneIsChecked) {
    LogIn(R"({"type": -2, "mac": "a patient maker's device"})");
    ASSERT_EQ(Upload("Measure", HouseLevel()), 0);
    // Room for one check at a time.
    const std::size_t bound = server->PeakBytesInFlight() * 3 / 2;
    std::promise<void> checking, release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<int> checks = 0;
    const fs::path builtIn = app::FindShareRoot() / "builtin";
    server.reset();
    server.emplace(LocalServer::Settings{
        .folder = folder.Path(),
        .builtInRoot = builtIn,
        .programVersion = "1.2.3",
        .checkLevelPackage =
            [&, released, check = app::LevelPackageCheck(builtIn)](std::span<const std::uint8_t> package) {
                // Holds up the first check and lets later ones pass. The counter is atomic because
                // checks may run on different threads.
                if (checks++ == 0) {
                    checking.set_value();
                    released.wait();
                }
                return check(package);
            },
        .mostBytesInFlight = bound});
    std::future<std::int64_t> costly =
        std::async(std::launch::async, [&] { return Upload("Costly", HouseLevel()); });
    checking.get_future().wait();
    std::future<std::int64_t> honest =
        std::async(std::launch::async, [&] { return Upload("Honest", HouseLevel()); });
    // Time for the second upload to arrive and find no room while the first is held. Both must
    // then succeed, so the second waited and was not turned away.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    release.set_value();
    EXPECT_EQ(costly.get(), 0);
    EXPECT_EQ(honest.get(), 0) << "told to try again while another was checked";
}

TEST_F(Server, AProfileListsItsPlayersLevelsAndNoOneLikesThemselves) {
    const std::int64_t player = LogIn(R"({"type": -2, "mac": "a player's device"})")["accId"].AsInt();
    EXPECT_EQ(ErrorOf(10004, fmt::format(R"({{"accId": {}}})", player)), -10210);

    // Another player, whose nickname holds the first one's number, has a level online.
    LogIn(R"({"type": -2, "mac": "a namesake's device"})");
    // For a player with the number 1001 the nickname is "fan1001", so a search for "1001" by name
    // would match this other player.
    EXPECT_EQ(ErrorOf(10003, fmt::format(R"({{"nickName": "fan{}"}})", player)), 0);
    ASSERT_EQ(Upload("Namesake's run", HouseLevel()), 0);
    const Json profile =
        Send(10201, fmt::format(R"({{"type": "6", "q": "{0}", "accId": {0}, "pageNo": 0, "pageSize": 10}})",
                                player));
    EXPECT_TRUE(profile["message"]["datas"].AsArray().empty()) << profile.Dump();
    // Without an account's id the text is a search among the names, and there the namesake is
    // meant to be found.
    const Json search =
        Send(10201, fmt::format(R"({{"type": "6", "q": "fan{}", "pageNo": 0, "pageSize": 10}})", player));
    EXPECT_EQ(search["message"]["datas"].AsArray().size(), 1u) << "a search by name still finds it";

    // Nor does anyone praise their own level.
    const Json own = Send(10201, R"({"type": "1", "pageNo": 0, "pageSize": 10})")["message"]["datas"];
    const std::string praise = fmt::format(R"({{"gameId": "{}"}})", own.AsArray().at(0)["id"].AsInt());
    // The code is the one for liking oneself above. The same praise from the other player is
    // accepted, so the refusal depends on who sends it.
    EXPECT_EQ(ErrorOf(10102, praise), -10210);
    LogIn(R"({"type": -2, "mac": "a player's device"})");
    EXPECT_EQ(ErrorOf(10102, praise), 0);
}

TEST_F(Server, CountsEveryRunOfALevelAsAPlay) {
    LogIn(R"({"type": -2, "mac": "a player's device"})");
    const auto listed = [&] {
        // A level that is there without any upload, so its count starts at zero and nobody but
        // this test plays it.
        return Send(10200,
                    R"({"type": "0", "q": "Lantern Walk", "pageNo": 0, "pageSize": 10})")["message"]["datas"]
            .AsArray()
            .at(0);
    };
    const std::int64_t id = listed()["id"].AsInt();
    EXPECT_EQ(ErrorOf(10505, fmt::format(R"({{"gameId": {}}})", id)), 0);
    // The two plays by GET and the one by command above make the three expected below. A player
    // who repeats a level is counted again each time.
    for (int again = 0; again < 2; ++again)
        EXPECT_EQ(
            Get(fmt::format("/app//game/playGame;jsessionid={}?parentId=1&gameId={}", session, id)).status,
            200);
    EXPECT_EQ(listed()["gameNum"], 3);
}

TEST_F(Server, OffersTheBuiltInPackageFileByFile) {
    EXPECT_EQ(Get("/zem_level_workshop/Orbly/package/android/version?r=0").Text(), "1.2.3");
    // The path mixes backslashes and slashes, and the server must take both. The version that it
    // reports is a folder in the paths of its files.
    const std::string root = "/zem_level_workshop/base\\resource\\android/" +
                             Get("/zem_level_workshop/Orbly/resource/android/version").Text() + "/";
    const Json list = Json::Parse(Get(root + "res_info").Text());
    const Json& tables = list["FileList"]["storage/data/config_data"];
    // The listed checksum must fit the bytes that are served, as it is worked out here from the
    // download itself.
    EXPECT_EQ(tables["Md5"], engine::Digest::Md5(Get(root + tables["RelativePath"].AsString()).body));
}

TEST(BuiltInPackage, IsNeverHeldWholeAndEachFileIsReadAlone) {
    if (!engine::test::AllocationsAreCounted())
        GTEST_SKIP() << "the sanitizer's own allocator counts nothing here";
    const engine::test::TempFolder folder;
    // No server and no connection, so the allocations counted below are those of answering alone.
    Service service({folder.Path(), app::FindShareRoot() / "builtin", "1.2.3"});
    AddUpdates(service);
    const auto get = [&](const std::string& path) {
        return service.Answer({.path = "/zem_level_workshop/" + path});
    };
    // Each request's peak and what stays after it, against the size of its answer.
    const auto expectLight = [](const std::function<WebReply()>& request, std::string_view what) {
        const std::ptrdiff_t held = engine::test::BytesInUse();
        // Called for its effect, to start the peak again from here. The value it returns belongs
        // to the time before.
        engine::test::TakePeakBytesInUse();
        const WebReply reply = request();
        EXPECT_EQ(reply.status, 200) << what;
        // Grows with the answer and not with the package, so even a small file's request fails if
        // the whole package is loaded for it. The reply is still held when the second figure is
        // taken, so its body counts there.
        const auto bound = static_cast<std::ptrdiff_t>(2 * reply.body.size() + (1 << 20));
        EXPECT_LT(engine::test::TakePeakBytesInUse() - held, bound) << what << " reads the whole package";
        EXPECT_LT(engine::test::BytesInUse() - held, bound) << what << " keeps the package";
        return reply;
    };
    // The steps build on each other: the version gives the folder, the folder its list, and the
    // list the path of one file.
    const std::string version =
        expectLight([&] { return get("Orbly/resource/android/version"); }, "the version").body;
    const std::string root = "base/resource/android/" + version + "/";
    const Json list = Json::Parse(expectLight([&] { return get(root + "res_info"); }, "the list").body);
    const std::string file = list["FileList"]["storage/data/config_data"]["RelativePath"].AsString();
    expectLight([&] { return get(root + file); }, "a file");
    EXPECT_EQ(get("base/resource/android/0/" + file).status, 404) << "a file of another version";
}

TEST(Service, ScreensARequestWithoutCopyingIt) {
    if (!engine::test::AllocationsAreCounted())
        GTEST_SKIP() << "the sanitizer's own allocator counts nothing here";
    const engine::test::TempFolder folder;
    Service service({folder.Path(), app::FindShareRoot() / "builtin", "1.2.3"});
    AddAccounts(service);
    WebRequest request{.path = "/app/client", .body = R"({"cmd": 10015, "message": {}})"};
    // Eight megabytes that the answer has no use for. They are in place before the baseline is
    // read, so only a second copy of them would count.
    request.query.Set("filler", std::string(8 << 20, 'x'));
    const std::ptrdiff_t held = engine::test::BytesInUse();
    engine::test::TakePeakBytesInUse();
    // Moved in, so the call itself makes no copy. The bound of 1 MiB below then holds only if the
    // service makes none either.
    EXPECT_EQ(service.Answer(std::move(request)).status, 200);
    EXPECT_LT(engine::test::TakePeakBytesInUse() - held, 1 << 20);
}

} // namespace
} // namespace local_server
