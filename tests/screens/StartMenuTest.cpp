/*
 * Checks what the start menu shows, how it gives way to other panels and returns, and what the
 * phone's back key does at each depth. The StartMenu fixture enters as a guest in the loaded game
 * and keeps the panel and the event centre of its canvas, so a test can hand events and messages
 * straight to the menu without a request. The phone test builds its own driver and goes on from
 * the menu into a running level.
 */
#include "audio/AudioManager.h"
#include "core/application/GameApplication.h"
#include "core/ui/UICanvas.h"
#include "engine/ui/Image.h"
#include "net/messages/RewardMessages.h"
#include "screens/StartGamePanel.h"
#include "shell/StartedGame.h"
#include "shell/game/events/EconomyEvents.h"
#include "shell/game/events/PanelEvents.h"
#include "support/LevelGame.h"

namespace Script {
namespace {

class StartMenu : public StartedGame {
protected:
    StartMenu() {
        EnterAsGuest();
        menu = Find("StartGamePanel")->GetComponent<StartGamePanel>();
    }

    Ref<StartGamePanel> menu;
    // Initialised before the constructor's body runs, but after the base class has waited for the
    // game to load, so the canvas is there by then.
    UIEventCenter& events = *GameApplication::Current().AppUiCanvas()->GetUiEventCenter();
};

TEST_F(StartMenu, ShowsThePlayerAndWhatIsNew) {
    EXPECT_TRUE(ShowsText("Lv:"));
    EXPECT_TRUE(menu->RoleIconImage->GetSprite());

    // Two thirds is 66.67 percent and appears as 66%, so the share is cut off and not rounded.
    events.DispatchEvent(DailyStageProgressEvent(DailyStageProgressEvent::ProgressEvent, 2.0f / 3));
    EXPECT_TRUE(ShowsText("66%"));
    // One mail with status 0 is enough to show the marker. The pairs run in this order so that the
    // second list has a marker to take away.
    for (const auto& [mails, marked] :
         {std::pair(R"([{"Status": 1}, {"Status": 0}])", true), std::pair(R"([{"Status": 1}])", false)}) {
        menu->OnMailList(
            engine::FromJsonText<Ptr<MailListCallbackMessage>>(fmt::format(R"({{"datas": {}}})", mails)));
        EXPECT_EQ(IsShown("mailNewIcon"), marked);
    }
}

TEST_F(StartMenu, LeavesForAnAreaComesBackAndEndsWithTheLogin) {
    Click("MyLevelBtn");
    EXPECT_FALSE(IsShown("StartGamePanel"));
    Press(engine::Key::Escape);
    Click("ChangeAccountBtn");
    EXPECT_FALSE(IsShown("StartGamePanel"));

    EnterAsGuest();
    Press(engine::Key::Escape);
    EXPECT_TRUE(IsShown("StartGamePanel")) << "no key closes it";
}

TEST(PhoneBackKey, ClosesTheTopPanelPausesARunAndAsksToQuitOnlyFromTheMenu) {
    GameDriver game({.form = engine::Form::Phone});
    game.EnterAsGuest();
    game.Click("SettingBtn");
    EXPECT_FALSE(game.IsShown("StartGamePanel"));
    game.Press(engine::Key::Escape);
    game.Run(0.5);
    EXPECT_TRUE(game.IsShown("StartGamePanel"));
    EXPECT_FALSE(game.ShowsText("Quit the game?"));

    game.Press(engine::Key::Escape);
    game.WaitForText("Quit the game?");
    game.Click("Alert/CancelBtn");

    // The level is started directly and not from the menu, so the menu has to be hidden by hand.
    // Otherwise the next Escape would find it open and ask about quitting instead of pausing the
    // run.
    UIEventDispatcher::GetInstance()->GetPanel<StartGamePanel>()->Hide();
    LevelDriver::Install(HandMadeLevel{});
    LevelDriver::Levels().PlayLevel(LevelType::Local, "1", Make<LevelPlayLocalTrick>());
    game.WaitUntil("the level has started", [] { return LevelDriver::Levels().IsLevelStarted; });
    game.Run(2);
    game.Press(engine::Key::Escape);
    game.Run(0.5);
    EXPECT_TRUE(LevelDriver::Levels().IsLevelPaused());
    EXPECT_FALSE(game.ShowsText("Quit the game?"));
}

} // namespace
} // namespace Script
