#include "engine/text/Localization.h"
#include "objects/model/EditStartPoint.h"
#include "objects/model/ObjectManager.h"
#include "support/GameDriver.h"

namespace Script {
namespace {

TEST(EditorHint, TheManualIsReadInTheGameFromTheHelpAndTheSettings) {
    GameDriver game;
    game.EnterAsGuest().CreateLevel("Run");
    const std::string manual = engine::Localization::Translate("editor_manual_text");
    game.Click("HelpBtn");
    game.Click("EditHelpPanel/button");
    EXPECT_TRUE(game.ShowsText(manual));
    game.Click("Alert/ReturnBtn");
    game.Click("EditHelpPanel/closeBtn");

    game.Click("SettingBtn");
    game.Click("helpLinkBtn");
    EXPECT_TRUE(game.ShowsText(manual));
}

TEST(EditorHint, ARunnerHeldByAWallInATestRunIsToldHowToGoOn) {
    GameDriver game;
    game.EnterAsGuest().CreateLevel("Run");
    const int start = static_cast<int>(ObjectManager::GetInstance()->GetEditStartPoint()->GetPosition().x);
    game.PickSource("stone_block").DragCells({start + 6, 2}, {start + 6, 7});
    game.Press(engine::Key::Space);
    game.Press(engine::Key::Return);
    const std::string hint = engine::Localization::Translate("editor_run_goes_on");
    game.WaitUntil("the runner is held and told", [&] { return game.ShowsText(hint); });
    game.Click("EditorRunBtn");
    EXPECT_TRUE(game.IsShown("PCSourceListPanel"));
}

} // namespace
} // namespace Script
