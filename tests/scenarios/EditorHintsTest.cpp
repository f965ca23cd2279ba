#include "editor/palette/PCResourceDragItem.h"
#include "engine/text/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "objects/model/EditStartPoint.h"
#include "objects/model/ObjectManager.h"
#include "support/GameDriver.h"

namespace Script {
namespace {

/// What the editor shows a builder who has nothing on a page yet, or a tool in use, in each form.
class EditorHints : public testing::TestWithParam<engine::Form> {
protected:
    EditorHints() : game(app::Options{.form = GetParam()}) { game.EnterAsGuest().CreateLevel("Run"); }

    bool Phone() const { return GetParam() == engine::Form::Phone; }
    Ref<SceneObject> Hint() const { return game.Find("emptyHint"); }
    std::string HintText() const { return Hint()->GetComponent<engine::Text>()->GetText(); }
    Rect RectOf(std::string_view path) const {
        return engine::RectTransform::Of(*game.Find(path))->ScreenRect();
    }

    GameDriver game;
};

TEST_P(EditorHints, AnEmptyFavouritesOrBoughtPageSaysWhatFillsItBesideItsButtons) {
    game.OpenPage("page_favourites");
    ASSERT_TRUE(Hint());
    EXPECT_EQ(HintText(), engine::Localization::Translate(Phone() ? "palette_favourites_empty_phone"
                                                                  : "palette_favourites_empty"));

    game.OpenPage("page_store");
    ASSERT_TRUE(Hint());
    EXPECT_EQ(HintText(), engine::Localization::Translate("palette_bought_empty"));
    // The shop's button comes first; the hint starts past it.
    const auto button = game.Find("scrollRect")->GetComponentsInChildren<PCResourceDragItem>().front();
    EXPECT_GE(RectOf("emptyHint").x, button->Rectangle().ScreenRect().Max().x);

    game.OpenPage("page_terrain");
    EXPECT_FALSE(Hint());
}

TEST_P(EditorHints, TheSelectToolIsLitWhileAFrameIsBeingChosen) {
    if (!game.IsShown("MultipleSelectBtn")) GTEST_SKIP() << "this form has no select tool";
    EXPECT_FALSE(game.IsShown("MultipleSelectBtn/activeMark"));
    game.Click("MultipleSelectBtn");
    EXPECT_TRUE(game.IsShown("MultipleSelectBtn/activeMark"));
    // A frame around nothing ends the choice.
    game.Drag(game.CellOnScreen({10, 8}), game.CellOnScreen({12, 10}));
    EXPECT_FALSE(game.IsShown("MultipleSelectBtn/activeMark"));
}

TEST(EditorHint, AFavouriteTakesItAway) {
    GameDriver game;
    game.EnterAsGuest().CreateLevel("Run");
    // Favourites are chosen with the right button, which only the desktop has.
    game.PickSource("spikes", engine::MouseButton::Right).Click("RightClickSourceInfo/favorites");
    game.OpenPage("page_favourites");
    EXPECT_FALSE(game.IsShown("emptyHint"));
}

TEST(PhoneEditorMenu, FoldsOnceOneOfItsButtonsIsPressedOrTheStageIsTapped) {
    GameDriver game(app::Options{.form = engine::Form::Phone});
    game.EnterAsGuest().CreateLevel("Run");
    game.Click("UnfoldBtn/toggle");
    ASSERT_TRUE(game.IsShown("UnfoldBtn/parent"));
    game.ClickCell({12, 8});
    EXPECT_FALSE(game.IsShown("UnfoldBtn/parent"));

    game.Click("UnfoldBtn/toggle");
    game.Click("HelpBtn");
    EXPECT_FALSE(game.IsShown("UnfoldBtn/parent"));
    EXPECT_TRUE(game.ShowsText(engine::Localization::Translate("editor_help_draw_phone")));
    // The help closes by its own cross, as every dialog does.
    game.Click("EditHelpPanel/CloseBtn");
    EXPECT_FALSE(game.IsShown("EditHelpPanel/Hints"));
}

TEST(EditorHint, TheManualIsReadInTheGameFromTheHelpAndTheSettings) {
    GameDriver game;
    game.EnterAsGuest().CreateLevel("Run");
    const std::string manual = engine::Localization::Translate("editor_manual_text");
    game.Click("HelpBtn");
    game.Click("EditHelpPanel/button");
    EXPECT_TRUE(game.ShowsText(manual));
    game.Click("Alert/ReturnBtn");
    game.Click("EditHelpPanel/CloseBtn");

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

INSTANTIATE_TEST_SUITE_P(Forms, EditorHints, testing::Values(engine::Form::Desktop, engine::Form::Phone),
                         [](const auto& form) {
                             return form.param == engine::Form::Phone ? "Phone" : "Desktop";
                         });

} // namespace
} // namespace Script
