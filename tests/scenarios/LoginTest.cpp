/*
 * Signs players up and in as guests, by name, by phone and by email, and checks what the game
 * remembers of them at the next start. The fixture is itself the driver of one game, which Restart
 * closes and opens again over the same data. Its helpers build on each other: RegisterByName and
 * ProveOwnership fill the forms, FillPhoneBinding joins the two, and ExpectToReturnUnprompted ends
 * a test with a restart. The server runs locally and keeps its files below TempDir(), where the
 * helpers read codes and bound phones. Two tests at the end, on balances and on input checks, need
 * none of these forms.
 */
#include "account/AccountModule.h"
#include "account/screens/RegisterEmailPanel.h"
#include "account/screens/RegisterPhonePanel.h"
#include "core/events/UIEventDispatcher.h"
#include "economy/currency/CurrencyModule.h"
#include "engine/files/Files.h"
#include "engine/http/Http.h"
#include "engine/reflect/Json.h"
#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "local_server/Database.h"
#include "net/messages/AccountMessages.h"
#include "net/protocol/NetManager.h"
#include "shell/config/GameConfigData.h"
#include "support/GameDriver.h"

#include <thread>

namespace Script {
namespace {

constexpr const char* kPhone = "13800138000";
constexpr const char* kAddress = "heron@marsh.example";

// Both bases have a member named Run, that of testing::Test being private, so the
// using-declaration picks the driver's; without it a call of Run would be ambiguous.
class Login : public testing::Test, public GameDriver {
protected:
    using GameDriver::Run;

    static AccountModule& Account() { return RequireModule<AccountModule>(); }
    void WaitForTerm(std::string_view term) { WaitForText(engine::Localization::Translate(term)); }

    /// Asks for a code, and copies it from where the local server leaves it.
    void ProveOwnership(const std::string& address) {
        TypeInto("registerObj/UserText", address);
        Click("CodeBtn");
        WaitFor("ReceiveCodeText");
        // Read after ReceiveCodeText has appeared; sooner, the file might not be written yet.
        const auto code = engine::Files::ReadText(TempDir() / "local_server/outbox" / (address + ".txt"));
        TypeInto("CodeText", engine::unicode::Trim(code.value()));
    }

    // Expects a form with its name or address already filled in. Forms without a second password
    // field are served too. "comfirm" is the button's name as the scene spells it.
    void RegisterWith(const std::string& password) {
        TypeInto("PasswordText", password);
        if (IsShown("ConfirmText")) TypeInto("ConfirmText", password);
        Click("registerObj/ConfirmBtn");
        Click("ContinueBtn");
        Click("comfirm");
        WaitFor("StartGamePanel");
    }

    void RegisterByName() {
        Click("NameLoginBtn");
        Click("RegisterBtn");
        TypeInto("registerObj/UserText", "grey_heron");
        RegisterWith("lantern");
    }

    // Does not wait for the outcome, since some callers expect a refusal.
    void LogInByName(const std::string& password) {
        Click("NameLoginBtn");
        TypeInto("UserName", "grey_heron");
        TypeInto("Password", password);
        Press(engine::Key::Return);
    }

    /// From a name account, up to the press that binds the phone with a new password.
    void FillPhoneBinding(const std::string& password) {
        // Leaves the account with the password "lantern" and the form with the given one, still
        // unsent, so a test can step in before or during the press.
        RegisterByName();
        UIEventDispatcher::GetInstance()->GetPanel<RegisterPhonePanel>()->Show(RegisterPanelType::Bind);
        ProveOwnership(kPhone);
        TypeInto("PasswordText", password);
        TypeInto("ConfirmText", password);
    }
    // Asks the server's own database, opened afresh at each call, and so can learn of the binding
    // before the game does.
    bool IsPhoneBound() const {
        return !local_server::Database(TempDir() / "local_server" / "server.sqlite")
                    .Row("SELECT id FROM account WHERE phone = ?", {kPhone})
                    .IsNull();
    }

    // Presses nothing after the restart: reaching the start panel shows that the login was
    // remembered, and the equal id that it is the same account and not a new one.
    void ExpectToReturnUnprompted(AccountLoginType type) {
        const std::string id = Account().GetId();
        EXPECT_EQ(Account().CurrentAccount->LoginType, type);
        Restart().WaitFor("StartGamePanel");
        EXPECT_EQ(Account().GetId(), id);
    }
};

TEST_F(Login, AGuestGetsInWithOneClickAndIsAskedAgainNextTime) {
    EnterAsGuest();
    const std::string id = Account().GetId();
    EXPECT_GT(RequireModule<CurrencyModule>().GetCurrencyCount(CurrencyType::Coin), 0);

    Restart().WaitFor("GuestLoginBtn");
    Run(1);
    EXPECT_FALSE(Account().HasLogin);
    EnterAsGuest();
    EXPECT_EQ(Account().GetId(), id);
}

TEST_F(Login, NobodyGetsInWithoutAcceptingTheAgreement) {
    // The agreement starts accepted, so this click takes that back. The cleared box also has to
    // outlast the restart.
    Click("userAgreementToggle");
    Restart().Click("GuestLoginBtn");
    WaitForTerm("请勾选下方的服务协议，即可登录游戏");
    EXPECT_FALSE(Account().HasLogin);
}

TEST_F(Login, TheAgreementLinkShowsTheAgreement) {
    Click("userAgreementLinkBtn");
    WaitForTerm("user_agreement_text");
    Click("Alert/ReturnBtn");
    EnterAsGuest();
}

TEST_F(Login, APasswordTypedWhileATooShortOneIsRefusedIsKeptAndRegisters) {
    Click("telephoneLoginBtn");
    Click("RegisterBtn");
    ProveOwnership(kPhone);
    TypeInto("PasswordText", "abc");
    Click("registerObj/ConfirmBtn");
    WaitForTerm("register_info_password_short");
    // The player types the new password while the message still shows.
    TypeInto("PasswordText", "lantern");
    // The message is gone within 2.1 seconds. In the test of faulty forms the password field is
    // empty by then; here the player has typed since, and that text must stay.
    Run(2.1);
    EXPECT_EQ(Find("PasswordText")->GetComponent<engine::InputField>()->GetText(), "lantern");
    RegisterWith("lantern");
}

TEST_F(Login, ASocialLoginWithoutItsAppSaysSoAndTheScreenStaysUsable) {
    for (const char* button : {"qqLoginBtn", "weChatLoginBtn"}) {
        Click(button);
        WaitForTerm("login_social_missing");
        EXPECT_FALSE(Account().HasLogin);
        Click("Alert/ReturnBtn");
    }
    EnterAsGuest();
}

TEST_F(Login, RegisteringByName) {
    RegisterByName();
    ExpectToReturnUnprompted(AccountLoginType::Registered);
}

TEST_F(Login, ARememberedNameIsLoggedInAgainWithinTwoSecondsOfTheGamesTime) {
    RegisterByName();
    // The server's password check takes real time, which the game's clock gives it while it waits.
    Restart().Run(2);
    EXPECT_TRUE(IsShown("StartGamePanel"));
}

TEST_F(Login, RegisteringByPhone) {
    Click("telephoneLoginBtn");
    Click("RegisterBtn");
    ProveOwnership(kPhone);
    EXPECT_FALSE(Find("CodeBtn")->GetComponent<engine::Button>()->IsInteractable()) << "the countdown runs";
    RegisterWith("lantern");
    ExpectToReturnUnprompted(AccountLoginType::Telephone);
}

TEST_F(Login, RegisteringByEmailAfterChoosingThePhoneLogsInByEmail) {
    Click("telephoneLoginBtn");
    Click("RegisterBtn");
    Click("SwitchBtn");
    ProveOwnership(kAddress);
    RegisterWith("lantern");
    // Email, although the phone was chosen first: the form that was sent decides, not the button
    // that led there.
    ExpectToReturnUnprompted(AccountLoginType::Email);
}

TEST_F(Login, ClosingTheEmailFormLeadsBackToTheLoginScreen) {
    Click("RegisterBtn");
    Click("SwitchBtn");
    Click("registerObj/CloseBtn");
    EnterAsGuest();
    EXPECT_TRUE(Account().HasLogin);
}

TEST_F(Login, AFaultyFormSaysWhatIsWrongForAWhile) {
    Click("NameLoginBtn");
    Click("RegisterBtn");
    const auto usable = [&] {
        return Find("registerObj/ConfirmBtn")->GetComponent<engine::Button>()->IsUsable();
    };
    EXPECT_FALSE(usable()) << "an empty form has nothing to register";
    // The first name has five UTF-8 bytes and is refused as too short; 沼泽 has two characters but
    // six bytes, and gets as far as the password checks. The second row's passwords differ as
    // well, yet the complaint is about length, so that check comes first.
    for (const auto& [name, password, again, complaint] :
         {std::array{"heron", "lantern", "lantern", "register_info_name_short"},
          {"沼泽", "a-b c+d", "abcd", "register_info_password_short"},
          {"沼泽", "lantern", "lanterns", "register_info_different_password"}}) {
        TypeInto("registerObj/UserText", name);
        TypeInto("PasswordText", password);
        TypeInto("ConfirmText", again);
        Click("registerObj/ConfirmBtn");
        EXPECT_TRUE(ShowsText(engine::Localization::Translate(complaint))) << complaint;
        EXPECT_FALSE(usable()) << "not while the message shows";
        Run(2.1);
        EXPECT_FALSE(IsShown("InfoText"));
        EXPECT_EQ(Find("PasswordText")->GetComponent<engine::InputField>()->GetText(), "");
        EXPECT_FALSE(usable()) << "until the passwords are typed again";
    }
}

TEST_F(Login, AWrongPasswordIsRefusedAndTheRightOneStillWorks) {
    RegisterByName();
    Account().Logout();
    LogInByName("candle");
    Click("Alert/ReturnBtn");
    EXPECT_FALSE(Account().HasLogin);
    LogInByName("lantern");
    WaitFor("StartGamePanel");
}

TEST_F(Login, ManyWrongPasswordsMakeThePlayerWaitAndSaySo) {
    RegisterByName();
    Account().Logout();
    // The right password comes sixth and is refused too, so the wait holds whatever is typed. A
    // single wrong try, as in the test above, does not bring it on.
    for (int attempt = 0; attempt < 5; ++attempt) {
        LogInByName("candle");
        WaitForTerm("net_error_wrong_password");
        Click("Alert/ReturnBtn");
    }
    LogInByName("lantern");
    WaitForTerm("net_error_too_many_logins");
    EXPECT_FALSE(Account().HasLogin);
}

TEST_F(Login, APasswordBoundWithATrailingBlankCanBeEnteredAgain) {
    EnterAsGuest().Run(1);
    const std::string id = Account().GetId();
    UIEventDispatcher::GetInstance()->GetPanel<RegisterEmailPanel>()->Show(RegisterPanelType::Bind);
    ProveOwnership(kAddress);
    // The blank has to survive both forms alike; were just one of them to trim it, the login below
    // would fail.
    TypeInto("PasswordText", "lantern ");
    Click("registerObj/ConfirmBtn");
    Click("ContinueBtn2");
    EXPECT_EQ(Account().CurrentAccount->email, kAddress);

    Restart().Click("emailLoginBtn");
    TypeInto("UserName", kAddress);
    TypeInto("Password", "lantern ");
    Click("LoginBtn");
    WaitFor("StartGamePanel");
    EXPECT_EQ(Account().GetId(), id);
}

TEST_F(Login, AGuestIsOfferedNoPasswordToChangeUntilBindingGivesItOne) {
    engine::Localization::SetLanguage("zh_CN");
    EnterAsGuest().Click("RoleInfoBtn");
    for (const char* language : {"zh_CN", "en"}) {
        engine::Localization::SetLanguage(language);
        // Going to the profile and back has the account page shown anew in the language just set.
        Click("profileToggle");
        Click("accountToggle");
        EXPECT_FALSE(IsShown("passwordBtn")) << language;
        EXPECT_TRUE(ShowsText(engine::Localization::Translate("account_password_unset"))) << language;
    }
    Click("emailBtn");
    ProveOwnership(kAddress);
    TypeInto("PasswordText", "lantern");
    Click("registerObj/ConfirmBtn");
    Click("ContinueBtn2");
    EXPECT_TRUE(IsShown("passwordBtn")) << "a bound address brought a password";
    EXPECT_FALSE(ShowsText(engine::Localization::Translate("account_password_unset")));
}

TEST_F(Login, ANameAccountThatBindsAPhoneWithANewPasswordKeepsLoggingInByItself) {
    RegisterByName();
    const std::string id = Account().GetId();
    UIEventDispatcher::GetInstance()->GetPanel<RegisterPhonePanel>()->Show(RegisterPanelType::Bind);
    ProveOwnership(kPhone);
    TypeInto("PasswordText", "candles");
    TypeInto("ConfirmText", "candles");
    Click("registerObj/ConfirmBtn");
    Click("ContinueBtn2");
    EXPECT_EQ(Account().CurrentAccount->phone, kPhone);

    // A lost session logs in again with what the account now has.
    Account().ReLogin();
    // The account was registered with "lantern", but binding replaced that, so the relogin has to
    // use "candles".
    WaitUntil("logged in again", [] { return Account().HasLogin; });
    EXPECT_EQ(Account().GetId(), id);
    ExpectToReturnUnprompted(AccountLoginType::Registered);
}

TEST_F(Login, APhoneBoundOnTheAccountPageDuringAReloginKeepsItsNewPasswordForTheNextStart) {
    RegisterByName();
    Click("RoleInfoBtn");
    Click("accountToggle");
    Click("phoneBtn");
    ProveOwnership(kPhone);
    TypeInto("PasswordText", "candles");
    TypeInto("ConfirmText", "candles");
    // A lost session is noticed while the binding is on its way, so that the relogin waits behind it.
    NetManager& net = *NetManager::GetInstance();
    bool relogging = false;
    // ReLogin sends a request of its own, which would raise the event again; std::exchange lets
    // just the first send start it and so ends the recursion.
    const Action<> relogin = [&] {
        if (!std::exchange(relogging, true)) Account().ReLogin();
    };
    net.NetworkSendEvent += relogin;
    Click("registerObj/ConfirmBtn");
    // Taken off at once, as the handler holds references to locals and is meant for the binding's
    // send alone.
    net.NetworkSendEvent -= relogin;
    ASSERT_TRUE(relogging);
    Click("ContinueBtn2");
    WaitUntil("logged in again", [] { return Account().HasLogin; });
    EXPECT_EQ(Account().CurrentAccount->phone, kPhone);
    ExpectToReturnUnprompted(AccountLoginType::Registered);
}

TEST_F(Login, ABindingWhoseAnswerWasLostIsAnsweredAsBoundWhenItIsTriedAgain) {
    FillPhoneBinding("candles");
    // The first press reached the server, and its answer never came back.
    const std::string code = Find("CodeText")->GetComponent<engine::InputField>()->GetText();
    // Sent past NetManager but with the game's own session, so the server binds the phone and the
    // game hears nothing of it. The doubled braces are how fmt writes single ones: the body reads
    // {"cmd":10040,"message":...}.
    const engine::HttpResponse first = engine::Http::Perform(
        {.url = NetManager::WithSession(GameConfigData::GetGameServer("client")),
         .headers = {{"Content-Type", "application/json"}},
         .body = fmt::format(R"({{"cmd":10040,"message":{}}})",
                             Make<BindTelephoneMessage>(kPhone, code, "candles")->ToJson().Dump())});
    ASSERT_EQ(engine::Json::Parse(first.Text())["errCode"].AsInt(), 0);
    Click("registerObj/ConfirmBtn");
    Click("ContinueBtn2");
    EXPECT_EQ(Account().CurrentAccount->phone, kPhone);
    ExpectToReturnUnprompted(AccountLoginType::Registered);
}

TEST_F(Login, ARememberedPasswordThatIsRefusedIsForgottenWithTheReasonAtEveryStart) {
    FillPhoneBinding("candles");
    Click("registerObj/ConfirmBtn");
    // The game is closed after the server has bound the phone, before it takes the answer.
    for (int tries = 0; !IsPhoneBound() && tries < 2000; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The loop above gives up after 2000 waits of 5 ms, ten seconds. It sleeps rather than running
    // the game, which would let the game take the answer and remember the new password.
    ASSERT_TRUE(IsPhoneBound());
    Quit();

    // The first start uses up the remembered password; the second has none left to try, and must
    // still give the reason and the name.
    for (int start = 0; start < 2; ++start) {
        Restart();
        WaitForTerm("login_remembered_refused");
        EXPECT_FALSE(Account().HasLogin);
        EXPECT_EQ(Find("UserName")->GetComponent<engine::InputField>()->GetText(), "grey_heron");
        EXPECT_FALSE(IsShown("Alert")) << "the form says it, and nothing covers the form";
    }
    SavePng(engine::test::PicturePath("hollowmere_login_remembered_refused.png"));
    TypeInto("Password", "candles");
    Click("LoginBtn");
    WaitFor("StartGamePanel");
    Restart().WaitFor("StartGamePanel");
}

TEST_F(Login, APaymentNeedsTheWholeAmountAndEveryWriteIsAnnounced) {
    EnterAsGuest();
    CurrencyModule& balances = RequireModule<CurrencyModule>();
    List<std::int64_t> announced;
    balances.GetCurrency(CurrencyType::Coin)->CurrencyChangedEvent +=
        [&](CurrencyBase& coins) { announced.push_back(coins.GetCount()); };
    // Above 2'147'483'647, so a balance held in 32 signed bits would show. The write and the full
    // payment announce 3'000'000'000 and 0, the refused payment nothing, and adding 0 announces 0
    // again.
    balances.SetCurrency(CurrencyType::Coin, 3'000'000'000);
    EXPECT_FALSE(balances.UseCurrency(CurrencyType::Coin, 3'000'000'001));
    EXPECT_TRUE(balances.UseCurrency(CurrencyType::Coin, 3'000'000'000));
    balances.AddCurrency(CurrencyType::Coin, 0);
    EXPECT_THAT(announced, testing::ElementsAre(3'000'000'000, 0, 0));
}

TEST(ValidateInput, KnowsPhoneNumbersAndAddresses) {
    using enum ValidateInput::Type;
    for (const char* number : {"13800138000", "19900138000"})
        EXPECT_TRUE(ValidateInput::IsMatch(number, PhoneNumber));
    for (const char* number : {"1380013800", "12800138000", " 13800138000"})
        EXPECT_FALSE(ValidateInput::IsMatch(number, PhoneNumber));
    EXPECT_TRUE(ValidateInput::IsMatch("ab@cd.ef", Email));
    // In turn: a name, a domain and an ending of one letter, a dot at the end, and a character
    // outside ASCII.
    for (const char* address : {"a@cd.ef", "ab@c.ef", "ab@cd.e", "ab@cd.ef.", "沼b@cd.ef"})
        EXPECT_FALSE(ValidateInput::IsMatch(address, Email)) << address;
    // Five is the number of UTF-8 bytes: one each for a and ?, three for 沼.
    EXPECT_EQ(ValidateInput::GetLength("a?沼"), 5);
}

} // namespace
} // namespace Script
