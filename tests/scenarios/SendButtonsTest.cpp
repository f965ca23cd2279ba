/*
 * Checks on several screens that the send button can be used only while each field holds more than
 * blanks. The one test runs once per row of the table at the end: a row's function brings a new
 * game to its screen, and the test then works through the row's field and button paths alone.
 * Another screen of this kind therefore needs a row, not a test.
 */
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "support/GameDriver.h"
#include "support/OnlineSteps.h"

namespace Script {
namespace {

/// A screen with a button that sends what its fields hold.
struct Sender {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    // Gets a game that has just started. The log-in row stays on the first screen, so entering as
    // a guest is left to the rows that need it.
    std::function<void(GameDriver&)> open;
    engine::List<std::string> fields;
    std::string button;
};

// googletest finds this by argument-dependent lookup, so it has to stay in Sender's namespace;
// without it a failure would print the parameter as bytes.
void PrintTo(const Sender& sender, std::ostream* out) { *out << sender.name; }

class SendButtons : public testing::TestWithParam<Sender> {};

TEST_P(SendButtons, WaitUntilEachFieldHoldsMoreThanBlanks) {
    const Sender& sender = GetParam();
    GameDriver game;
    sender.open(game);
    // Lets frames pass before it looks, so that the button has taken in the last change of text.
    const auto usable = [&] {
        game.Frames();
        return game.Find(sender.button)->GetComponent<engine::Selectable>()->IsUsable();
    };
    EXPECT_FALSE(usable()) << "nothing typed";
    for (const std::string& field : sender.fields) game.TypeInto(field, "   ");
    EXPECT_FALSE(usable()) << "only blanks";
    for (const std::string& field : sender.fields) game.TypeInto(field, "heron@marsh.example");
    EXPECT_TRUE(usable()) << "every field filled";
    // Empties one field at a time and refills it before the next, so a button that watches just
    // some of its fields fails. In the EmailLink row, the code is emptied while the user text and
    // the password are filled.
    for (const std::string& field : sender.fields) {
        const engine::Ref<engine::InputField> input = game.Find(field)->GetComponent<engine::InputField>();
        const std::string text = input->GetText();
        input->SetText("");
        EXPECT_FALSE(usable()) << field << " emptied again";
        input->SetText(text);
    }
}

void OpenComments(GameDriver& game) {
    game.EnterAsGuest();
    OpenFirstHouseLevel(game);
    game.Click("commentToggle");
}

void OpenAccountTab(GameDriver& game, std::string_view tab) {
    game.EnterAsGuest().Click("RoleInfoBtn");
    game.Click(tab);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SendButtons,
    testing::Values(
        Sender{"Comment", &OpenComments, {"levelCommentPanel/inputField"}, "levelCommentPanel/sendBtn"},
        Sender{"OwnBoard",
               [](GameDriver& game) { OpenAccountTab(game, "msgToggle"); },
               {"msgView/input"},
               "msgView/sendBtn"},
        Sender{"EmailLink",
               [](GameDriver& game) {
                   OpenAccountTab(game, "accountToggle");
                   game.Click("emailBtn");
               },
               {"registerObj/UserText", "CodeText", "PasswordText"},
               "registerObj/ConfirmBtn"},
        Sender{"LogIn",
               [](GameDriver& game) { game.WaitFor("GuestLoginBtn"); },
               {"UserName", "Password"},
               "LoginBtn"},
        Sender{"Feedback",
               [](GameDriver& game) { game.EnterAsGuest().Click("FeedbackBtn"); },
               {"contextInputField"},
               "submitBtn"},
        Sender{"MusicSearch",
               [](GameDriver& game) {
                   // The music search is reached through the editor, so a level has to be made
                   // first.
                   game.EnterAsGuest().CreateLevel("Run");
                   game.Click("EditMusicBtn");
                   game.Click("ChoiceMusicBtn");
                   game.Click("SearchToggle");
               },
               {"SearchInput"},
               "SearchBtn"}),
    [](const testing::TestParamInfo<Sender>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Script
