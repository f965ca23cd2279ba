/*
 * Drives logins, relogins, social logins and click reports against a scripted server, and checks
 * what the game then sends, stores and announces. A test first scripts the replies, then acts,
 * then lets the game settle; a reply scripted after the action could come too late. Account events
 * are noted as short words, and Heard() gives them in order and starts afresh, which is why the
 * loops below expect a single word each round. The requests that the server has received are taken
 * away in the same manner, so an index into them counts from the last taking.
 */
#include "../net/ScriptedGame.h"
#include "account/LoginHandler.h"
#include "account/ZemSocial.h"
#include "core/application/GameApplication.h"
#include "core/ui/UICanvas.h"
#include "desktop/SocialSdk.h"
#include "economy/currency/CurrencyModule.h"
#include "engine/files/Files.h"
#include "engine/files/ProtectedStore.h"
#include "net/messages/PlayerMessages.h"
#include "shell/game/events/PanelEvents.h"
#include "shell/storage/LocalStorageManager.h"

#include <thread>

namespace Script {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not, testing::SizeIs;

// The login reply gives the session the id SESSION, and the replies to later requests are keyed on
// "=SESSION". A test that changes the id in AcceptLogin must change those keys too.
class Accounts : public ScriptedGame {
protected:
    Accounts() {
        Note(Account().LoginSuccessedEvent, "in");
        Note(Account().LoginWithoutNickNameEvent, "nameless");
        Note(Account().LoginFailedEvent, "failed");
        Note(Account().ReloginSuccessEvent, "in again");
        Note(Account().ReloginFailedEvent, "relogin failed");
    }

    // `roles` goes into the reply as raw JSON, not as a quoted string, so "null" makes an account
    // without a role. The doubled braces are fmt's escape for single ones.
    void AcceptLogin(std::string_view name = "wren", std::string_view roles = R"({"nickName":"Wren"})") {
        server.Reply(
            "client;jsessionid=",
            Envelope(CmdId::Login,
                     fmt::format(R"({{"accName":"{}","accId":42,"jsessionid":"SESSION","token":"TOKEN",)"
                                 R"("phone":"555","roles":{}}})",
                                 name, roles)));
    }
    /// What the menus ask after the login gets an answer that nobody takes.
    void LogIn(AccountLoginType type = AccountLoginType::Registered) {
        // Scripted before the login, since the requests that follow it already carry the new
        // session. The requests are dropped at the end, so that a test finds its own from index 0
        // on.
        server.Reply("=SESSION", "{}");
        // The spaces around the password are deliberate: the tests expect it to be remembered and
        // sent as "secret".
        Account().Login("555", " secret ", type);
        Settle();
        server.TakeRequests();
    }
    // Error -10004 on an ordinary request is what makes the game log in again. The harmless like
    // message is there just to fetch that answer, so it comes before the relogin in the server's
    // list.
    void LoseSession() {
        server.Reply("=SESSION", Envelope(CmdId::Login, "null", -10004));
        Network().SendCmdRequest(Make<GetLikeMessage>());
        Settle();
    }
};

TEST_F(Accounts, ALoginIsRememberedWithoutLeakingItsSecrets) {
    AcceptLogin("wren", R"({"nickName":"Wren","roleEquip":"530013,x,520001"})");
    LogIn(AccountLoginType::Telephone);
    EXPECT_THAT(Heard(), ElementsAre("in"));
    // The reply held "530013,x,520001". The entry that is no number is gone, the two ids keep
    // their order, and three more ids stand in front of them.
    EXPECT_EQ(Account().CurrentAccount->roleData->roleEquip, "520006,520004,520002,530013,520001");

    const LocalStorageManager& storage = *LocalStorageManager::GetInstance();
    EXPECT_EQ(storage.GetLastLoginAccountId(), "555");
    EXPECT_EQ(storage.GetLastLoginPassword(), "secret");
    // The stored password can be read back through the storage, yet none of the three words may
    // stand as plain text in a file. The paths are relative to TempDir(), so the prefix test
    // leaves out the local server's own data.
    for (const engine::Path& file : engine::Files::Below(TempDir()))
        for (const char* secret : {"secret", "SESSION", "TOKEN"})
            if (!file.string().starts_with("local_server"))
                EXPECT_EQ(engine::Files::ReadText(TempDir() / file)->find(secret), std::string::npos) << file;

    Account().Logout();
    EXPECT_EQ(Account().GetJSession(), "");
}

TEST_F(Accounts, AReplyThatCannotBeUsedIsAFailedLogin) {
    // The account name becomes the end of the user directory, as the test of the cancelled relogin
    // shows. A name that climbs out of its folder, is absolute or is empty must therefore fail the
    // login.
    for (const char* name : {"../../elsewhere", "/tmp", ""}) {
        AcceptLogin(name);
        LogIn();
        EXPECT_THAT(Heard(), ElementsAre("failed")) << name;
    }
    // Three kinds of bad body end alike: one that is not JSON, one without data, and one with an
    // error code although it has data.
    for (const std::string& body :
         {std::string("<html>"), Envelope(CmdId::Login, "null"), Envelope(CmdId::Login, "{}", -10001)}) {
        server.Reply("client;jsessionid=", body);
        LogIn();
        EXPECT_THAT(Heard(), ElementsAre("failed")) << body;
    }
    EXPECT_FALSE(Account().HasLogin);
}

TEST_F(Accounts, ALoginThatWasNotSentDoesNotGoOutAheadOfTheNext) {
    // No reply is scripted for this login. Its requests are cleared, so entry 0 below is the first
    // thing sent after the second login; a leftover of the first would show up there.
    Account().Login("first", "pw", AccountLoginType::Registered);
    Settle();
    server.TakeRequests();
    AcceptLogin();
    Account().Login("second", "pw", AccountLoginType::Registered);
    Settle();
    EXPECT_THAT(server.TakeRequests()[0].body, HasSubstr("second"));
}

TEST_F(Accounts, AnAccountWithoutARoleCanBeGivenItsFirstNickname) {
    AcceptLogin("wren", "null");
    LogIn();
    EXPECT_THAT(Heard(), ElementsAre("nameless"));
    // Without a role there is no nickname, and the account id 42 from the login reply stands in
    // for it.
    EXPECT_EQ(Account().GetNickName(), "42");

    server.Reply("=SESSION", Envelope(CmdId::UpdatePlayerData, R"({"nickName":"Wren","roleEquip":"1"})"));
    Account().SetPlayerName("Wren");
    Settle();
    EXPECT_EQ(Account().GetNickName(), "Wren");
    // The reply carried the equipment "1", which must not reach the role.
    EXPECT_EQ(Account().CurrentAccount->roleData->roleEquip, "");
}

TEST_F(Accounts, ALostSessionLogsInAgainByItself) {
    AcceptLogin();
    LogIn(AccountLoginType::Telephone);
    LoseSession();
    EXPECT_THAT(Heard(), ElementsAre("in", "in again"));
    // Entry 0 is the message that met the lost session, entry 1 the relogin. It names the account
    // "wren", as the server's reply did, and not the "555" that was typed, and it takes the
    // password from memory.
    EXPECT_THAT(server.TakeRequests()[1].body,
                HasSubstr(R"("accName":"wren","password":"secret","platform":"android","type":0)"));
}

TEST_F(Accounts, ACancelledReloginEndsAsAFailedOne) {
    AcceptLogin();
    LogIn();
    // Must be scripted before the session is lost, because the relogin runs while LoseSession
    // settles. The 500 makes it fail and brings up the alert that is cancelled below.
    server.Reply("client;jsessionid=", "", 500);
    LoseSession();
    // While the alert is open, the storage still belongs to the account that was logged in.
    EXPECT_THAT(LocalStorageManager::GetInstance()->GetUserDirectory(), testing::EndsWith("wren"));

    // The login screen comes back and tries the remembered login, which counts as a first one.
    AcceptLogin();
    server.Reply("=SESSION", "{}");
    Click("Alert/CancelBtn");
    Settle();
    EXPECT_THAT(Heard(), ElementsAre("in", "relogin failed", "in"));
}

TEST_F(Accounts, ASocialLoginUsesThePlatformsAuthorisation) {
    const auto handler = Make<LoginHandler>(AccountLoginType::PC_WeiChat);
    int refusal = 0;
    handler->onFail = [&](int status) { refusal = status; };
    handler->AutoLogin();
    // The refusal must not arrive inside AutoLogin itself; it comes with the frames that follow.
    EXPECT_EQ(refusal, 0);
    Frames(2);
    EXPECT_EQ(refusal, ZemErrorCode::NotInstall);

    // Plays the platform's part: it answers at once through the listener and returns true to say
    // that the request was taken.
    desktop::SocialSdk::SetResponder([](const desktop::SocialSdk::Request& request) {
        if (request.listener) request.listener->OnComplete(R"({"unionid":"U","code":"C"})");
        return true;
    });
    AcceptLogin();
    server.Reply("=SESSION", "{}");
    handler->AutoLogin();
    Settle();
    // The platform's unionid "U" serves as the account name, and the password is null instead of
    // an empty string.
    EXPECT_THAT(server.TakeRequests()[0].body,
                HasSubstr(R"("accName":"U","password":null,"platform":"android","type":2)"));
    // What is stored as the access token is the token of the game server's reply, not the
    // platform's code "C".
    EXPECT_THAT(engine::ProtectedStore::Get("PC_WeiChat_2").value(), HasSubstr(R"("access_token":"TOKEN")"));
}

TEST_F(Accounts, SocialResultsRunInOrderSixteenToAFrame) {
    List<int> ran;
    // Of 18 queued results the first frame runs 0 to 15 and the second the remaining two, still in
    // the order in which they were queued.
    for (int i = 0; i < 18; ++i) ZemSocial::Instance()->RunMain([&ran, i] { ran.push_back(i); });
    Frames();
    EXPECT_THAT(ran, SizeIs(16));
    Frames();
    EXPECT_TRUE(ran.Count() == 18 && std::ranges::is_sorted(ran));
}

TEST_F(Accounts, AMenuButtonIsReportedOnceItsReportGetsThrough) {
    AcceptLogin();
    LogIn();
    const auto press = [] {
        GameApplication::Current().AppUiCanvas()->GetUiEventCenter()->DispatchEvent(
            StartGamePanelEvent(StartGamePanelButton::Shop));
    };
    // Nothing is expected to listen at this port, so the first report fails. A failed report must
    // not count as made, or the presses below would send nothing.
    GameConfigData::SetGameConfigInfo(GameConfigInfo::ForOrigin("http://127.0.0.1:1"));
    press();
    EXPECT_THAT(LogText(), HasSubstr("Send Analysis >>> Error: "));

    GameConfigData::SetGameConfigInfo(GameConfigInfo::ForOrigin(server.Origin()));
    press();
    press();
    List<ScriptedServer::Request> reports;
    // Taking the requests empties the server's list, so they are gathered over the polls. The
    // sleep lets real time pass for the report to travel.
    WaitUntil("the report has arrived", [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        reports.Append(server.TakeRequests());
        return !reports.empty();
    });
    // Two presses after the address was put right, but one report.
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_EQ(reports[0].target, "/app/log/inPutLog;jsessionid=SESSION");
    EXPECT_THAT(reports[0].body,
                testing::MatchesRegex(R"(\{"gameId":"app","operId":"log_main_click","step":5,"type":"test",)"
                                      R"("time":"[-0-9]{10} [:0-9]{8}","runtime":.*,"accId":42\})"));
    // The session id is part of the report's address, yet it must not appear in the log, not even
    // with the error of the failed attempt.
    EXPECT_THAT(LogText(), Not(HasSubstr("SESSION")));
}

} // namespace
} // namespace Script
