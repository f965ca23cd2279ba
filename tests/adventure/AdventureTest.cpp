/*
 * Plays adventure levels through the real screens and input, and checks the map, the lessons,
 * deaths, revives and rewards. Performer turns a stored run into key and pointer events, frame by
 * frame, and the level's pass or fail event ends it. Most checks wait for a text or an object to
 * appear, because panels, deaths and restarts take several frames. Some tests write straight into
 * the local server's database to set up a state, and the game learns of it when it next asks the
 * server.
 */
#include "adventure/StoredRuns.h"
#include "economy/adventure/AdventureItem.h"
#include "economy/currency/CurrencyModule.h"
#include "engine/input/Input.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "levels/play/LevelPlayLocalTrick.h"
#include "local_server/Database.h"
#include "screens/revive/ReviveModule.h"
#include "shell/game/HotKeyModule.h"
#include "support/LevelGame.h"

namespace Script {
namespace {

using engine::Input;

/// The hands that play a stored run.
class Performer {
public:
    explicit Performer(int level) : _run(kStoredRuns.at(level)) {
        // The run is a copy, so the stored one keeps its spaces. They must go, because each
        // remaining character stands for one tick and a space would shift all that follow.
        for (auto& [name, signs] : _run.tracks) std::erase(signs, ' ');
    }

    /// From the frame in which the level starts, until it ends or the time is up. Returns the time taken.
    double Play(GameDriver& game, double seconds = 90) const {
        LevelManager& levels = *LevelManager::GetInstance();
        bool isOver = false;
        // The handlers have names so that the same objects can be taken off the events again. They
        // refer to the local `isOver`, so they must not outlive this call.
        const Action<const LevelPassInfo&> onPass = [&] { isOver = true; };
        const Action<const LevelFailInfo&> onFail = [&] { isOver = true; };
        levels.LevelPassEvent += onPass;
        levels.LevelFailEvent += onFail;
        int frame = 0;
        // The game advances 60 frames a second here, so the default of 90 s allows 5400 frames
        // before Play gives up.
        for (std::size_t next = 0; !isOver && frame < seconds * 60; ++frame, game.Frames()) {
            // The half frame rounds a tick to its nearest frame, and the time is worked out from
            // the tick's number so that rounding does not add up. With ticks of 0.11 s, tick 1 is
            // due at 6.6 and is posted in frame 7, tick 2 at 13.2 in frame 13. One tick at most is
            // posted per frame.
            if (frame >= static_cast<double>(next) * _run.secondsPerTick * 60 - 0.5) PostTick(next++);
        }
        // This index lies past the end of every track and so reads as '.', which lets go of the
        // keys and the pointer. Otherwise a key could stay down after the run.
        PostTick(std::string::npos);
        levels.LevelPassEvent -= onPass;
        levels.LevelFailEvent -= onFail;
        return frame / 60.0;
    }

private:
    // Posts the events of one tick for every track; a track that has ended reads as '.'. For keys,
    // '-' posts nothing and so holds the present state, 'x' is a new press, and any other sign a
    // release.
    void PostTick(std::size_t tick) const {
        constexpr float kPixelsPerStep = 56;
        for (const auto& [name, signs] : _run.tracks) {
            const char sign = tick < signs.size() ? signs[tick] : '.';
            if (name == "pointer") {
                // The digit gives the height: '0' is 100 pixels and '5' is 5 * 56 + 100 = 380. The
                // move is posted before the button, so that the press at tick 0 lands at the right
                // height.
                if (sign != '.')
                    Input::Post(engine::MouseMoveEvent{{400, kPixelsPerStep * (sign - '0') + 100}});
                // The button goes down at tick 0 alone; later digits just move the held pointer,
                // and '.' lets it go.
                if (tick == 0 || sign == '.') Input::Post(engine::MouseButtonEvent{.down = sign != '.'});
            } else if (sign != '-') {
                // The release comes first even for 'x', so that two in a row are two presses and
                // not one long one.
                Input::Post(engine::KeyEvent{engine::KeyNamed(name), false});
                if (sign == 'x') Input::Post(engine::KeyEvent{engine::KeyNamed(name), true});
            }
        }
    }

    StoredRun _run;
};

class BuiltInLevel : public LevelGame, public testing::WithParamInterface<int> {};

TEST_P(BuiltInLevel, IsPassedWithEveryMoonstoneByItsStoredRun) {
    Levels().PlayLevel(LevelType::Internal, std::to_string(GetParam()), Make<LevelPlayLocalTrick>());
    WaitUntil("the level has started", [] { return Levels().IsLevelStarted; });
    // The handler below stays on the event when the test ends, so it shares ownership of the
    // result instead of referring to a local variable.
    const auto pass = std::make_shared<std::optional<LevelPassInfo>>();
    Levels().LevelPassEvent += [pass](const LevelPassInfo& info) { *pass = info; };

    const double seconds = Performer(GetParam()).Play(*this);

    // If the run no longer fits the level, the runner's last position tells where it went wrong.
    ASSERT_TRUE(*pass) << "it ended at " << Runner().GetPosition().x << ", " << Runner().GetPosition().y;
    EXPECT_EQ((*pass)->GotSpecialRewardCount, 3);
    EXPECT_GE(seconds, 45);
}

// The end of the range is left out, so this runs levels 1 to 8, each test named by its number.
INSTANTIATE_TEST_SUITE_P(, BuiltInLevel, testing::Range(1, 9), testing::PrintToStringParamName());

// GoogleTest's Test has a member called Run too, so the using declaration below is needed to make
// Run mean the driver's.
class Adventure : public testing::Test, public GameDriver {
protected:
    using GameDriver::Run;

    // The first level opens with a lesson that waits for the player: three seconds pass and the
    // level has still not started. The click on the hot area ends the lesson.
    void StartLevelOne() {
        OpenAdventureMap();
        Click("Level1/playObj");
        WaitFor("JumpImage");
        Run(3);
        EXPECT_FALSE(LevelDriver::Levels().IsLevelStarted);
        Click("HotArea");
        WaitUntil("the level has started", [] { return LevelDriver::Levels().IsLevelStarted; });
    }
};

TEST_F(Adventure, TheFirstLessonNamesTheJumpKeysAsBound) {
    OpenAdventureMap();
    // Rebinding comes before the lesson is opened, and its text must then name both keys, joined
    // as "U / K".
    HotKeyModule::ModKeyList(HotKeyActionDefine::Jump, {"U", "K"});
    HotKeyModule::Save();
    Click("Level1/playObj");
    WaitFor("JumpImage");
    EXPECT_TRUE(ShowsText("Press U / K, or click the right half of the screen, to jump"));
}

TEST_F(Adventure, TheArrowsOfTheMapAreDisabledAtTheirEnds) {
    OpenAdventureMap();
    const auto enabled = [&](std::string_view arrow) {
        return Find(arrow)->GetComponent<engine::Button>()->IsInteractable();
    };
    EXPECT_FALSE(enabled("LeftBtn"));
    EXPECT_TRUE(enabled("RightBtn"));
    // Four presses reach the last page from the first, where the right arrow has nowhere left to
    // go.
    for (int k = 0; k < 4; ++k) Click("RightBtn");
    Run(1);
    EXPECT_TRUE(enabled("LeftBtn"));
    EXPECT_FALSE(enabled("RightBtn"));
}

TEST(AdventureMap, EachPageOfTheArrowsShowsItsCardsWhole) {
    // The game is created anew for each form, since the form is chosen when it starts.
    for (const engine::Form form : {engine::Form::Desktop, engine::Form::Phone}) {
        GameDriver game({.form = form});
        game.OpenAdventureMap();
        const auto scroll = game.Find("scrollRect")->GetComponent<engine::ScrollView>();
        // Without a viewport of its own, the scroll view's rectangle is what can be seen.
        const Rect view = (scroll->viewport ? *scroll->viewport : scroll->Rectangle()).ScreenRect();
        // Names the cards that an edge of the view cuts through, with a pixel of tolerance on both
        // sides. In a view from 100 to 900, a card from 899 to 1100 counts as outside, while one
        // from 850 to 1050 is neither inside nor outside and is listed.
        const auto cutCards = [&] {
            List<std::string> cut;
            for (const auto& card : game.Find("scrollRect")->GetComponentsInChildren<AdventureItem>()) {
                const Rect place = engine::RectTransform::Of(*card->Owner())->ScreenRect();
                const bool inside = place.x >= view.x - 1 && place.Max().x <= view.Max().x + 1;
                const bool outside = place.Max().x <= view.x + 1 || place.x >= view.Max().x - 1;
                if (!inside && !outside) cut.push_back(card->Owner()->Name());
            }
            return cut;
        };
        for (const char* arrow : {"RightBtn", "RightBtn", "LeftBtn", "LeftBtn"}) {
            game.Click(arrow);
            // Half a second for the map to scroll before the cards are measured.
            game.Run(0.5);
            EXPECT_THAT(cutCards(), testing::IsEmpty())
                << "after " << arrow << ", " << testing::PrintToString(form);
        }
    }
}

TEST_F(Adventure, ALockedLevelSaysWhatOpensIt) {
    OpenAdventureMap();
    EXPECT_FALSE(IsShown("Level2/playObj")) << "the lantern's Play is for the levels that are open";
    Click("Level2/lockedPlayObj");
    WaitForText("Collect 1 moonstone to open this level. You have 0.");
    Run(1);
    EXPECT_FALSE(LevelDriver::Levels().IsLevelStarted);
}

TEST_F(Adventure, TheLanternsPlayIsTheNextLevelsAloneAndEveryOtherOpenLevelPlaysFromItsQuietOne) {
    OpenAdventureMap();
    // Writes a result for level 1 into the server's database, replacing an earlier one. The map
    // that is open would not show it, so it is closed and opened again.
    const auto runOfLevelOne = [&](int percent, int moonstones) {
        local_server::Database(TempDir() / "local_server" / "server.sqlite")
            .Run("INSERT OR REPLACE INTO adventure SELECT id, 1, ?, ?, 0, 0 FROM account",
                 {percent, moonstones});
        Click("closeBtn");
        Click("AdventureBtn");
        WaitFor("Level1");
        Run(1);
    };
    // Lists which of the cards 1 to 4 show the given button at this moment.
    const auto plays = [&](std::string_view button) {
        List<std::string> cards;
        for (int k = 1; k <= 4; ++k)
            if (IsShown(fmt::format("Level{}/{}", k, button))) cards.push_back(fmt::format("Level{}", k));
        return cards;
    };
    EXPECT_THAT(plays("playObj"), testing::ElementsAre("Level1"));
    // A moonstone opens the second level while the first is still to be passed.
    runOfLevelOne(40, 1);
    SavePng(engine::test::PicturePath("hollowmere_adventure_next_level.png"));
    // At 40% level 1 is not passed, so it keeps the lantern's Play; level 2, opened by the one
    // moonstone, gets the quiet one.
    EXPECT_THAT(plays("playObj"), testing::ElementsAre("Level1"));
    EXPECT_THAT(plays("quietPlayObj"), testing::ElementsAre("Level2"));
    runOfLevelOne(100, 3);
    // With level 1 passed and 3 moonstones, level 2 is next. Levels 1 and 3 can be played too, and
    // level 4 stays locked.
    EXPECT_THAT(plays("playObj"), testing::ElementsAre("Level2"));
    EXPECT_THAT(plays("quietPlayObj"), testing::ElementsAre("Level1", "Level3"));
    EXPECT_THAT(plays("lockedPlayObj"), testing::ElementsAre("Level4"));
    Click("Level3/quietPlayObj");
    WaitUntil("the third level is played", [&] {
        const Ptr<LevelInfo> level = LevelDriver::Levels().GetCurrentLevelInfo();
        // There may be no current level yet while the screens change, so the pointer is tested
        // before its Id is read.
        return level && level->Id == "3" && !IsShown("AdventureLevelPanel");
    });
}

TEST_F(Adventure, ANewGuestPassesLevelOneAndFindsTheNextOpenAfterARestart) {
    StartLevelOne();
    const auto coins = [] { return RequireModule<CurrencyModule>().GetCurrencyCount(CurrencyType::Coin); };
    // Counted before the run, so that the reward can be checked as a difference after the restart.
    const auto before = coins();
    Performer(1).Play(*this);

    WaitForText("Stamina limit +2");
    // The level-up message comes first; the result panel must wait until it is confirmed.
    EXPECT_FALSE(IsShown("CheckpointCompetePanel"));
    Click("LevelUpPanel/ConfirmBtn");
    WaitForText("Level passed!");
    EXPECT_TRUE(IsShown("CheckpointCompetePanel/Stones/Stone3"));

    EXPECT_TRUE(ShowsText("+60"));
    EXPECT_TRUE(ShowsText("+110"));
    Click("CheckpointCompetePanel/backBtn");
    WaitFor("Level1/passObj");

    // The checks below are made after a restart, so they hold only if the coins, the pass and the
    // moonstones were stored.
    Restart();
    OpenAdventureMap();
    EXPECT_EQ(coins(), before + 60);
    EXPECT_TRUE(IsShown("Level1/passObj"));
    EXPECT_FALSE(IsShown("Level2/lockObj"));
    EXPECT_TRUE(IsShown("Level4/lockObj"));
    EXPECT_FALSE(IsShown("Level2/lockedPlayObj"));
    EXPECT_TRUE(ShowsText("3/5"));

    Click("Level2/playObj");
    WaitUntil("it starts without a lesson", [] { return LevelDriver::Levels().IsLevelStarted; });
}

TEST(Lessons, TheFirstLessonNamesTheControlsOfTheForm) {
    for (const auto& [form, about] : {std::pair(engine::Form::Desktop, "tutorial_jump_about"),
                                      {engine::Form::Phone, "tutorial_jump_about_touch"}}) {
        GameDriver game({.form = form});
        game.OpenAdventureMap();
        game.Click("Level1/playObj");
        game.WaitFor("JumpImage");
        // The desktop's text begins with the keys as bound, which a phone's does not name.
        const std::string text = engine::Localization::Translate(about);
        // Cuts the desktop's text at its first comma, so "Press U / K, or click ..." is compared
        // from ", or click" on. The text needs a comma: without one, substr would throw.
        const std::string_view shown = form == engine::Form::Desktop
                                           ? std::string_view(text).substr(text.find(','))
                                           : std::string_view(text);
        EXPECT_TRUE(game.ShowsText(shown)) << about;
    }
}

TEST_F(Adventure, AnEarlyDeathShowsTheProgressAndStartsAgain) {
    StartLevelOne();
    // No input is given after the start, so the runner dies early by itself, before a checkpoint
    // that could offer a revive.
    WaitForText("New best!");
    EXPECT_FALSE(IsShown("ReviveBtn"));
    WaitUntil("the level starts again", [] { return !LevelDriver::Runner().IsDead(); }, 3);
    EXPECT_FALSE(IsShown("NewProcessPanel"));
}

TEST_F(Adventure, BackOnTheCardOfADeathOrAtADeathNeverLeavesTheLevelWithoutARunner) {
    StartLevelOne();
    // Waits until a level is running with a living runner, for 6 s at most, and checks that the
    // card of the death is gone. Both conditions matter: a started level alone could still have a
    // dead runner.
    const auto runsAgain = [this](const char* after) {
        WaitUntil(
            after, [] { return LevelDriver::Levels().IsLevelStarted && !LevelDriver::Runner().IsDead(); }, 6);
        EXPECT_FALSE(IsShown("NewProcessPanel")) << after;
    };
    // Nobody steers in this test, so waiting is enough to bring the next death.
    const auto dies = [this] { WaitUntil("the runner dies", [] { return LevelDriver::Runner().IsDead(); }); };
    // The card has no back button of its own: Back starts again at once, as the card does by itself.
    WaitForText("New best!");
    Run(0.5);
    Press(engine::Key::Escape);
    runsAgain("Back on the card");
    // The death after it, which has no card, starts again by itself.
    dies();
    runsAgain("the death after Back on the card");
    // Back at a death without a card, in its wait, opens the pause, whose Back goes on.
    dies();
    Run(0.3);
    Press(engine::Key::Escape);
    // The pause may not be open at this point, so the second Back is sent only if it is.
    if (IsShown("PlayPauseOptionPanel")) Press(engine::Key::Escape);
    runsAgain("Back in the wait of a death");
    dies();
    runsAgain("the death after Back in the wait");
}

TEST_F(Adventure, ADeathPastACheckpointOffersAReviveForOnePoint) {
    StartLevelOne();
    const int points = RequireModule<ReviveModule>().GetRevivePoint();
    // The first checkpoint stands in column 165, which the runner reaches after 16 s.
    Performer(1).Play(*this, 17);
    WaitForText("Revive at the checkpoint (33%)?");
    Click("ReviveBtn");
    // Position 170 lies past the checkpoint's column 165, so this shows that the runner went on
    // and did not merely stand there again.
    WaitUntil("the runner runs on",
              [] { return !LevelDriver::Runner().IsDead() && LevelDriver::Runner().GetPosition().x > 170; });
    // The runner covers ten columns a second, so at 170 the music must stand at 17 s. The
    // tolerance of 0.1 s is one column.
    EXPECT_NEAR(LevelDriver::Music().GetCurrentAudioTime(), LevelDriver::Runner().GetPosition().x / 10, 0.1);
    EXPECT_EQ(RequireModule<ReviveModule>().GetRevivePoint(), points - 1);

    // Back first cuts the countdown short, as the card's back button does, and then leaves.
    WaitFor("ReviveBtn");
    Press(engine::Key::Escape);
    EXPECT_TRUE(IsShown("AgainBtn"));
    EXPECT_TRUE(IsShown("NewProcessPanel")) << "the offer stays, as its back button leaves it";
    Press(engine::Key::Escape);
    WaitFor("Level1");

    // The spent point must still be missing after a restart and a new login.
    Restart().EnterAsGuest();
    EXPECT_EQ(RequireModule<ReviveModule>().GetRevivePoint(), points - 1);
}

TEST_F(Adventure, ARefusedReviveSaysWhyAndGivingUpStillWorks) {
    StartLevelOne();
    Performer(1).Play(*this, 17);
    WaitForText("Revive at the checkpoint (33%)?");
    // The server has spent the points elsewhere, which this device does not know yet.
    local_server::Database(TempDir() / "local_server" / "server.sqlite")
        .Run("UPDATE account SET revive_points = 0");
    // The offer was made with the device's old count, so the button is still there to click.
    Click("ReviveBtn");
    // The refusal tells how many points are left, and the offer then shows no revive.
    WaitForText(engine::Localization::Translate("复活次数已用完，可通过分享获得！"));
    Click("Alert/ReturnBtn");
    EXPECT_TRUE(LevelDriver::Runner().IsDead());
    // The refusal has corrected the device's own count, and no revive took place.
    EXPECT_EQ(RequireModule<ReviveModule>().GetRevivePoint(), 0);
    EXPECT_FALSE(IsShown("ReviveBtn"));
    EXPECT_TRUE(IsShown("pcShare")) << "the ways to earn points";
    EXPECT_TRUE(IsShown("AgainBtn"));
    Click("NewProcessPanel/BackBtn");
    WaitFor("Level1");
}

} // namespace
} // namespace Script
