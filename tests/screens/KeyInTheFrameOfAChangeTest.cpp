#include "core/timers/Timer.h"
#include "engine/input/Input.h"
#include "screens/settings/CleanAndRepair.h"
#include "shell/ui/AlertSetting.h"
#include "shell/ui/EditorPanelController.h"
#include "shell/ui/UIModule.h"
#include "support/GameDriver.h"

namespace Script {
namespace {

using engine::Key;

/// Runs the work in the next frame, before its keys reach anyone, as a server's answer or a timer would.
class InTheNextFrame {
public:
    explicit InTheNextFrame(Action<> work)
        : _tick([this, work = std::move(work)](float) {
              if (!std::exchange(_done, true)) work();
          }) {
        Timer::AddUpdateEvent(_tick);
    }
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
    const Ref<SceneObject> settings = game.Find("MobileGameSettingPanel");
    ASSERT_TRUE(settings);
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
    game.Frames(3);
    EXPECT_TRUE(game.ShowsText("Quit the game?"));
    EXPECT_TRUE(game.IsShown("CleanAndRepair")) << "the panel shown with the key stays";
}

} // namespace
} // namespace Script
