/*
 * Checks what Escape or Back does when the screen changes in the very frame of the key. The tests
 * bring the two together in different ways: InTheNextFrame runs a change just before the keys, a
 * finished request is left for the key's frame to pick up, or the frames of a countdown are
 * measured once and counted off the second time. Assertions around the key confirm that the two
 * did meet, so a shift in timing shows up as such and not as a wrong reaction.
 */
#include "core/events/UIEventDispatcher.h"
#include "core/timers/Timer.h"
#include "engine/http/Http.h"
#include "engine/input/Input.h"
#include "levels/play/LevelPlayRemoteTrick.h"
#include "screens/results/CheckpointCompetePanel.h"
#include "screens/settings/CleanAndRepair.h"
#include "shell/ui/AlertSetting.h"
#include "shell/ui/EditorPanelController.h"
#include "shell/ui/UIModule.h"
#include "support/LevelGame.h"
#include "support/OnlineSteps.h"

namespace Script {
namespace {

using engine::Key;

/// Runs the work in the next frame, before its keys reach anyone, as a server's answer or a timer would.
class InTheNextFrame {
public:
    // The handler captures this, so the object has to stay where it was built. The flag is set
    // before the work runs, which keeps the work to a single run however many updates follow.
    explicit InTheNextFrame(Action<> work)
        : _tick([this, work = std::move(work)](float) {
              if (!std::exchange(_done, true)) work();
          }) {
        Timer::AddUpdateEvent(_tick);
    }
    // Taking the handler off here keeps the timer from calling into an object that is gone. The
    // scope around the object must still include the key press, or the work would not run.
    ~InTheNextFrame() { Timer::RemoveUpdateEvent(_tick); }

private:
    bool _done = false;
    Timer::Handler _tick;
};

TEST(KeyInTheFrameOfAChange, BackLeavesAQuestionThatShowsInItsFrameForThePlayerToAnswer) {
    GameDriver game(app::Options{.form = engine::Form::Phone});
    game.EnterAsGuest();
    game.Click("SettingBtn");
    game.Run(0.5);
    // Kept from before the key, so that the panel can still be asked about after it has closed.
    const Ref<SceneObject> settings = game.Find("MobileGameSettingPanel");
    ASSERT_TRUE(settings);
    // Each of the three callbacks adds its own word, so the text tells which of them ran and how
    // often.
    std::string heard;
    {
        const InTheNextFrame question([&] {
            AlertSetting::GetInstance()->ShowWithKey(
                "setting_confirm_info", [&] { heard += "ok "; }, [&] { heard += "cancel "; },
                [&] { heard += "auto "; }, 10);
        });
        game.Press(Key::Escape);
    }
    const Ref<SceneObject> box = AlertSetting::GetInstance()->Owner();
    EXPECT_TRUE(box->IsActiveSelf()) << "the question that the player has not seen stays";
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(settings->IsActiveSelf()) << "Back closes the settings that the player saw";
    // After these frames the question counts as seen, so the next Back goes to it. Exactly one
    // "cancel " must be heard.
    game.Frames(3);
    game.Press(Key::Escape);
    EXPECT_FALSE(box->IsActiveSelf()) << "once seen, Back answers it";
    EXPECT_EQ(heard, "cancel ");
}

TEST(KeyInTheFrameOfAChange, EscapeAtTheMenuAsksToQuitThoughAPanelShowsInItsFrame) {
    GameDriver game;
    game.EnterAsGuest();
    game.Run(1);
    {
        const InTheNextFrame panel(
            [] { RequireModule<UIModule>().GetPanelController()->ShowPanel<CleanAndRepair>(); });
        game.Press(Key::Escape);
    }
    ASSERT_TRUE(game.IsShown("CleanAndRepair"));
    // Gives the question about quitting time to show.
    game.Frames(3);
    EXPECT_TRUE(game.ShowsText("Quit the game?"));
    EXPECT_TRUE(game.IsShown("CleanAndRepair")) << "the panel shown with the key stays";
}

TEST(KeyInTheFrameOfAChange, EscapeAsTheResultLandsLeavesTheFinishedLevelUnpaused) {
    LevelDriver game;
    bool passed = false;
    // Held in a variable because the same action has to be taken off again; it writes to a local
    // of this test.
    const Action<const LevelPassInfo&> pass = [&](const LevelPassInfo&) { passed = true; };
    LevelDriver::Levels().LevelPassEvent += pass;
    // The level is short so that it is soon passed, and it is played as a remote one, whose result
    // waits for the server's answer.
    game.Play(HandMadeLevel{.length = 20}, Make<LevelPlayRemoteTrick>(Make<RemoteLevelInfo>()));
    const Ref<CheckpointCompetePanel> result =
        UIEventDispatcher::GetInstance()->GetPanel<CheckpointCompetePanel>();
    // Frame by frame, so as to stop in the one that sends the run's report.
    for (int frame = 0; !passed || engine::Http::InFlight() == 0; ++frame) {
        ASSERT_LT(frame, 60 * 20) << "no report of a passed level";
        game.Frames(1);
    }
    LevelDriver::Levels().LevelPassEvent -= pass;
    ASSERT_FALSE(result->Owner()->IsActiveSelf());
    // The server's answer comes in the frame of the key.
    while (engine::Http::InFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    game.Press(Key::Escape);
    ASSERT_TRUE(result->Owner()->IsActiveSelf()) << "the result landed in another frame";
    game.Run(0.5);
    EXPECT_FALSE(LevelDriver::Levels().IsLevelPaused());
    EXPECT_FALSE(game.IsShown("PlayPauseOptionPanel"));
    EXPECT_TRUE(result->Owner()->IsActiveSelf());
}

TEST(KeyInTheFrameOfAChange, EscapeAsTheCountToGoingOnEndsPausesTheLevelAgain) {
    LevelDriver game;
    game.Play(HandMadeLevel{.length = 400});
    // Used for both rounds so that they go through the same steps, which lets the count from the
    // first be used in the second.
    const auto pauseAndContinue = [&] {
        game.Run(0.3);
        game.Press(Key::Escape);
        game.WaitFor("PlayPauseOptionPanel/ContinueBtn");
        game.Click("PlayPauseOptionPanel/ContinueBtn");
    };
    pauseAndContinue();
    int count = 0;
    // Counts the frames from the click on Continue until the pause ends.
    for (; LevelDriver::Levels().IsLevelPaused(); ++count) {
        ASSERT_LT(count, 60 * 10) << "the level does not go on";
        game.Frames(1);
    }
    pauseAndContinue();
    // Stops one frame short of the end. If the first count was 180, 179 frames run here and the
    // key falls in the 180th.
    game.Frames(count - 1);
    ASSERT_TRUE(LevelDriver::Levels().IsLevelPaused()) << "the count ended early";
    game.Press(Key::Escape);
    // Without a new pause the level would be running by now, since its countdown ended with the
    // key's frame.
    game.Run(0.3);
    EXPECT_TRUE(LevelDriver::Levels().IsLevelPaused());
    EXPECT_TRUE(game.IsShown("PlayPauseOptionPanel"));
}

TEST(KeyInTheFrameOfAChange, EscapeDuringTheReadyCountPausesTheLevelAndContinueStartsIt) {
    LevelDriver game;
    // Installs and starts the level in separate steps, so that the test has control while the
    // ready count is still showing.
    LevelDriver::Install(HandMadeLevel{.length = 400});
    LevelDriver::Levels().PlayLevel(LevelType::Local, "1", Make<LevelPlayLocalTrick>());
    game.WaitFor("ReadyUI/Ready");
    game.Press(Key::Escape);
    game.Run(0.3);
    EXPECT_TRUE(LevelDriver::Levels().IsLevelPaused());
    ASSERT_TRUE(game.IsShown("PlayPauseOptionPanel/ContinueBtn"));
    game.Click("PlayPauseOptionPanel/ContinueBtn");
    // Both are needed: the pause has to be lifted, and the interrupted count has to end in a
    // start.
    game.WaitUntil("the level starts", [] {
        return LevelDriver::Levels().IsLevelStarted && !LevelDriver::Levels().IsLevelPaused();
    });
}

} // namespace
} // namespace Script
