#include "engine/text/Localization.h"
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

} // namespace
} // namespace Script
