/*
 * Opens the editor's manual by both ways that lead to it, the help and the settings, and checks
 * that closing it returns to the panel it was opened from. The fixture begins in a new level, and
 * the test runs once for each form because the wording and the way to the buttons differ.
 */
#include "engine/text/Localization.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/GameDriver.h"

namespace Script {
namespace {

/// Every text of the manual's page, in order.
std::string PageText(const GameDriver& game) {
    std::string text;
    // The line break after each label keeps the end of one text and the start of the next from
    // forming a word that neither contains.
    for (const engine::Ref<engine::Text>& label :
         game.Find("EditorManualPanel")->GetComponentsInChildren<engine::Text>())
        text += label->GetText() + "\n";
    return text;
}

class EditorHint : public testing::TestWithParam<engine::Form> {
protected:
    EditorHint() : game(app::Options{.form = GetParam()}) { game.EnterAsGuest().CreateLevel("Run"); }

    GameDriver game;
};

TEST_P(EditorHint, TheManualIsAPageOfItsOwnFromTheHelpAndTheSettingsWordedForTheForm) {
    const bool phone = GetParam() == engine::Form::Phone;
    // The phone keeps help and settings under More.
    if (phone) game.Click("UnfoldBtn/toggle");
    game.Click("HelpBtn");
    game.Click("EditHelpPanel/button");
    game.WaitFor("EditorManualPanel");
    game.Run(0.5);
    game.SavePng(engine::test::PicturePath(
        fmt::format("hollowmere_editor_manual_{}.png", phone ? "phone" : "desktop")));
    EXPECT_EQ(game.Find("EditorManualPanel/Title")->GetComponent<engine::Text>()->GetText(),
              engine::Localization::Translate("editor_manual_title"));
    EXPECT_TRUE(game.Find("EditorManualPanel")->GetComponentInChildren<engine::ScrollView>());
    const std::string page = PageText(game);
    for (const char* heading : {"editor_manual_place", "editor_manual_test"})
        EXPECT_THAT(page, testing::HasSubstr(engine::Localization::Translate(heading)));
    // These words belong to mouse and keyboard. On the desktop each must be found; on the phone
    // the right side is false, so finding even one of them fails.
    for (const char* word : {"click", "right", "(Q)", "Enter", "wheel"})
        EXPECT_EQ(page.find(word) != std::string::npos, !phone) << word;

    // Back closes the page, and the help stays.
    game.Press(engine::Key::Escape);
    EXPECT_FALSE(game.IsShown("EditorManualPanel"));
    ASSERT_TRUE(game.IsShown("EditHelpPanel"));
    // The help is closed so that the second way starts from the bare editor.
    game.Click("EditHelpPanel/closeBtn");

    if (phone) game.Click("UnfoldBtn/toggle");
    game.Click("SettingBtn");
    // Each way on from the settings says what it is.
    EXPECT_EQ(game.Find("helpLinkBtn/Label")->GetComponent<engine::Text>()->GetText(),
              engine::Localization::Translate("editor_manual"));
    game.SavePng(engine::test::PicturePath(
        fmt::format("hollowmere_editor_settings_{}.png", phone ? "phone" : "desktop")));
    game.Click("helpLinkBtn");
    game.WaitFor("EditorManualPanel");
    game.Click("EditorManualPanel/CloseBtn");
    EXPECT_TRUE(game.IsShown("SettingPanel"));
}

INSTANTIATE_TEST_SUITE_P(Forms, EditorHint, testing::Values(engine::Form::Desktop, engine::Form::Phone));

} // namespace
} // namespace Script
