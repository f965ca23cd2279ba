/*
 * Drives the running game through its own interface to check announcements, a server notice and
 * the feedback form. Most tests start a GameDriver, enter as a guest and open panels from the menu
 * by object name, while the server notice test runs on a fixture whose scripted server answers
 * with chosen text. Markers for new entries are checked on the menu and inside the panel, and once
 * more after a restart, because what was opened has to outlast the run.
 */
#include "core/application/GameApplication.h"
#include "core/ui/UICanvas.h"
#include "engine/assets/Bundle.h"
#include "engine/http/Http.h"
#include "engine/input/OpenUrl.h"
#include "engine/ui/Toggle.h"
#include "net/ScriptedGame.h"

namespace Script {
namespace {

using testing::AllOf, testing::EndsWith, testing::HasSubstr, testing::StartsWith;

TEST(Announcements, AreNewUntilEachHasBeenOpened) {
    GameDriver game;
    game.EnterAsGuest();
    game.WaitFor("annoumentNewIcon");
    game.Click("PresentBtn");
    game.Click("notice");
    game.WaitForText("The lanterns are lit");
    EXPECT_FALSE(game.ShowsText("<p>"));
    EXPECT_TRUE(game.IsShown("notice/newIcon"));

    // The click goes to wherever the remaining marker is, so it opens the unread entry without the
    // test having to know its name or place.
    game.ClickAt(game.Find("AnnouncementGo/newIcon")->Position());
    EXPECT_TRUE(game.ShowsText("its own server"));
    EXPECT_FALSE(game.IsShown("notice/newIcon"));
    EXPECT_TRUE(game.IsShown("annoumentNewIcon")) << "the activities' rewards still wait";

    game.Restart().EnterAsGuest();
    game.Click("PresentBtn");
    game.Click("notice");
    game.WaitForText("The lanterns are lit");
    EXPECT_FALSE(game.IsShown("notice/newIcon"));
}

TEST(Announcements, OpenOnTheActivitiesWhoseMarkerFollowsTheirEntries) {
    GameDriver game;
    game.EnterAsGuest();
    game.Click("PresentBtn");
    game.WaitFor("activityPanel");
    EXPECT_FALSE(game.IsShown("AnnouncementGo"));
    game.WaitFor("activity/newIcon");

    // Once no entry has a reward waiting, choosing one clears the tab's marker.
    game.WaitUntil("the activities are answered", [] { return engine::Http::InFlight() == 0; });
    // No request in flight does not yet mean that the answers have been turned into entries, so
    // the game runs on before their markers are looked up.
    game.Run(1);
    // An entry without a marker gives a null result and is passed over.
    for (const char* entry : {"MysticalActivity", "LoginActivity"})
        if (const Ref<SceneObject> marker = game.Find(std::string(entry) + "/newIcon"))
            marker->SetActive(false);
    game.Find("LoginActivity")->GetComponent<engine::Toggle>()->SetIsOn(true);
    EXPECT_FALSE(game.IsShown("activity/newIcon"));
}

using ServerNotice = ScriptedGame;

TEST_F(ServerNotice, CoversTheGame) {
    server.Reply("/gameNotice", R"({"datas": [{"title": "Closed", "content": "<p>Back at dusk</p>"}]})");
    // The panel asks only once, so this one is loaded now that the server has something to say.
    GameApplication::Current().AppUiCanvas()->AddElement(
        9999, Instantiate(engine::Resources().LoadTemplate("screens/server_notice"))
                  ->GetComponent<UIElementBase>());
    WaitForText("Back at dusk");
    Press(engine::Key::Escape);
    EXPECT_TRUE(IsShown("ServerNoticePanel"));
}

TEST(Feedback, NeedsAnAddressEscapesItsTextAndWaitsBetweenMessages) {
    GameDriver game;
    game.EnterAsGuest();
    game.Click("FeedbackBtn");
    // Fills in the form, sends it, waits for the expected answer and clicks that away, so that
    // calls can follow one another. An accepted message closes the form as well, which is why it
    // is opened again before the last call.
    const auto submit = [&](std::string address, std::string text, std::string_view answer) {
        game.TypeInto("respondentInputField", std::move(address));
        game.TypeInto("contextInputField", std::move(text));
        game.Click("submitBtn");
        game.WaitForText(answer);
        game.Click("ReturnBtn");
    };

    submit("", "Hello", "e-mail address to reply to");
    submit("wisp", "Hello", "e-mail address to reply to");
    // Both refusals, of an empty address and of one without an at sign, come before any URL is
    // opened.
    EXPECT_EQ(engine::LastOpenedUrl(), "");
    submit("wisp@marsh.org", "a b&bcc=c", "Thank you");
    EXPECT_FALSE(game.IsShown("submitBtn")) << "the form closes once its message is handed over";
    game.Click("FeedbackBtn");
    submit("wisp@marsh.org", "Again", "five minutes");
    // This is still the URL of the first message, since the second one was refused for coming too
    // soon. The & and = of the text arrive as %26 and %3D, so they stay part of the text and
    // cannot add a bcc field to the mail.
    EXPECT_THAT(
        engine::LastOpenedUrl(),
        AllOf(StartsWith("mailto:"), HasSubstr("?subject=wisp%40marsh.org%20"), EndsWith("a%20b%26bcc%3Dc")));
}

} // namespace
} // namespace Script
