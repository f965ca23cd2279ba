#include "engine/http/Http.h"
#include "engine/input/Input.h"
#include "support/LevelGame.h"
#include "support/OnlineSteps.h"

namespace Script {
namespace {

using engine::Key;

/// The kinds of level whose first death on a new save shows the card of a new best.
enum class Kind { Adventure, Online };

struct Case {
    Kind kind;
    /// The run was paused and continued before it died.
    bool pausedBefore;
    /// A pause at the death is left by Back rather than by its Continue.
    bool continueByBack = false;
};

std::string Name(const Case& c) {
    return fmt::format("{}{}{}", c.kind == Kind::Adventure ? "adventure" : "online",
                       c.pausedBefore ? ", paused before" : "",
                       c.continueByBack ? ", Back on the pause" : "");
}

class Death {
public:
    explicit Death(const Case& c)
        : _case(c),
          _driver(c.kind == Kind::Adventure ? std::make_unique<GameDriver>()
                                            : std::make_unique<LevelDriver>()),
          _game(*_driver) {
        if (c.kind == Kind::Adventure) {
            _game.OpenAdventureMap();
            _game.Click("Level1/playObj");
            _game.WaitFor("JumpImage");
            _game.Run(3);
            _game.Click("HotArea");
        } else {
            PostLevel(_game, "Reeds");
            UIEventDispatcher::GetInstance()->GetPanel<StartGamePanel>()->Show();
            ClickWhenAnswered(_game, "LevelLibBtn");
            _game.WaitForText("Reeds");
            ClickWhenAnswered(_game, "ItemBtn");
            ClickWhenAnswered(_game, "PlayBtn1");
            ClickWhenAnswered(_game, "startGameBtn");
        }
        _game.WaitUntil("the level has started", [] { return LevelDriver::Levels().IsLevelStarted; });
        if (c.pausedBefore) {
            _game.Run(0.3);
            _game.Press(Key::Escape);
            _game.WaitFor("PlayPauseOptionPanel/ContinueBtn");
            _game.Click("PlayPauseOptionPanel/ContinueBtn");
            _game.WaitUntil("the run goes on", [] { return !LevelDriver::Levels().IsLevelPaused(); });
        }
    }

    GameDriver& Game() { return _game; }

    /// Frames from the start of the level until the death, each with its real time for requests.
    int FramesUntilDeath() const {
        int frames = 0;
        for (; !LevelDriver::Runner().IsDead(); ++frames) {
            if (frames > 60 * 30) throw std::runtime_error("the runner does not die");
            _game.Run(1.0 / 60);
        }
        return frames;
    }

    /// What went wrong with Escape pressed in that frame of the death, the frame that kills the runner being
    /// the first; empty when nothing did.
    std::string EscapeAt(int offset, int untilDeath) {
        bool cardSeen = false;
        for (int frame = 1; frame < untilDeath + offset; ++frame) {
            _game.Run(1.0 / 60);
            cardSeen |= _game.IsShown("NewProcessPanel");
        }
        if (LevelDriver::Runner().IsDead() != (offset > 0)) return "the death came in another frame; ";
        const bool cardBefore = _game.IsShown("NewProcessPanel");
        // The server's answer to the death, once sent, comes in the frame of the key, as on a slow frame.
        while (engine::Http::InFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        _game.Press(Key::Escape);
        const bool paused = _game.IsShown("PlayPauseOptionPanel");
        const bool backOnCard = cardBefore && !_game.IsShown("NewProcessPanel");
        std::string fault;
        if (!paused && !backOnCard)
            fault += fmt::format("Escape did nothing visible (card before: {}, card after: {}); ", cardBefore,
                                 _game.IsShown("NewProcessPanel"));
        if (paused) {
            _game.Run(0.2);
            _case.continueByBack ? _game.Press(Key::Escape) : _game.Click("PlayPauseOptionPanel/ContinueBtn");
            if (_game.IsShown("PlayPauseOptionPanel")) fault += "the pause stays; ";
        }
        cardSeen |= cardBefore;
        for (int frame = 0; frame < 60 * 4 && !cardSeen; ++frame) {
            _game.Run(1.0 / 60);
            cardSeen |= _game.ShowsText("New best!");
            if (!LevelDriver::Runner().IsDead() && LevelDriver::Levels().IsLevelStarted && frame > 30) break;
        }
        if (!cardSeen) fault += "no card of a new best; ";
        return fault;
    }

private:
    Case _case;
    std::unique_ptr<GameDriver> _driver;
    GameDriver& _game;
};

class EscapeAtADeath : public testing::TestWithParam<Case> {};

TEST_P(EscapeAtADeath, OpensThePauseOrGoesBackAndTheCardOfANewBestStillShows) {
    std::string faults;
    const int untilDeath = Death(GetParam()).FramesUntilDeath();
    for (int offset = 0; offset <= 8; ++offset) {
        Death death(GetParam());
        if (const std::string fault = death.EscapeAt(offset, untilDeath); !fault.empty())
            faults += fmt::format("\n  offset {}: {}", offset, fault);
    }
    EXPECT_EQ(faults, "") << Name(GetParam());
}

INSTANTIATE_TEST_SUITE_P(, EscapeAtADeath,
                         testing::Values(Case{Kind::Adventure, false}, Case{Kind::Adventure, true},
                                         Case{Kind::Adventure, false, true}, Case{Kind::Online, false},
                                         Case{Kind::Online, true}, Case{Kind::Online, false, true}),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name = Name(info.param);
                             std::erase_if(
                                 name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

/// The frames from the start of each run until its death, a run with no key pressed.
std::vector<int> FramesOfRuns(GameDriver& game, int runs, int lastFrames = -1) {
    std::vector<int> frames;
    int start = 0;
    const Action<> started = [&] { start = engine::Time::FrameCount(); };
    LevelDriver::Levels().LevelStartEvent += started;
    for (int run = 1; run <= runs; ++run) {
        if (run > 1) {
            const int before = start;
            game.WaitUntil("the level starts again", [&] { return start != before; }, 10);
        }
        const bool isLast = run == runs && lastFrames > 0;
        game.WaitUntil(
            "the runner dies",
            [&] {
                return LevelDriver::Runner().IsDead() ||
                       (isLast && engine::Time::FrameCount() >= start + lastFrames - 1);
            },
            30);
        frames.push_back(engine::Time::FrameCount() - start);
    }
    LevelDriver::Levels().LevelStartEvent -= started;
    return frames;
}

TEST(EscapeAtTheFifthDeath, KeepsThePauseThatTheDeathsOpenedAndItsContinueGoesOn) {
    // The fifth death in a row with no key pressed pauses the level by itself; Escape in that very frame
    // asks for the pause too, and must not undo it.
    const int untilDeath = [] {
        Death calibration({Kind::Online, false});
        return FramesOfRuns(calibration.Game(), 5).back();
    }();
    Death death({Kind::Online, false});
    GameDriver& game = death.Game();
    FramesOfRuns(game, 5, untilDeath);
    ASSERT_FALSE(LevelDriver::Runner().IsDead()) << "the fifth run died early";
    game.Press(Key::Escape);
    ASSERT_TRUE(LevelDriver::Runner().IsDead()) << "the fifth run died in another frame";
    game.Run(0.5);
    EXPECT_TRUE(game.IsShown("PlayPauseOptionPanel"));
    EXPECT_TRUE(LevelDriver::Levels().IsLevelPaused());
    game.Click("PlayPauseOptionPanel/ContinueBtn");
    game.WaitUntil(
        "the level starts again",
        [] { return !LevelDriver::Runner().IsDead() && !LevelDriver::Levels().IsLevelPaused(); }, 6);
    EXPECT_FALSE(game.IsShown("PlayPauseOptionPanel"));
}

} // namespace
} // namespace Script
