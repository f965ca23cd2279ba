/*
 * Drives the running game through its screens with simulated clicks and checks, by comparing
 * screen rectangles, that rows, labels, dialogs and controls fit, line up and don't cover each
 * other. Two parameterized fixtures repeat their tests for several combinations of form, language
 * and window size: one enters as a guest first, the other stays at the login; the plain tests
 * after them build a driver of their own. Most tests follow one path: click to a screen, wait for
 * an object, let the game run a little, save a picture, then measure. Screen y grows upwards, so
 * Max().y is a top edge and y a bottom edge. The interface language is shared state, which the
 * fixtures set on entry and put back to English on exit.
 */
#include "account/AccountModule.h"
#include "account/profile/OtherPlayerPanel.h"
#include "account/screens/LoginPanel.h"
#include "account/screens/NickNamePanel.h"
#include "account/screens/RegisterEmailPanel.h"
#include "account/screens/RegisterPanel.h"
#include "account/screens/RegisterPhonePanel.h"
#include "core/events/UIEventDispatcher.h"
#include "economy/currency/CurrencyUI.h"
#include "economy/currency/CurrencyView.h"
#include "economy/shop/ShopContents.h"
#include "economy/shop/clothes/ShopClothesContent.h"
#include "engine/render/Display.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "local_server/Database.h"
#include "net/protocol/NetManager.h"
#include "online_levels/items/LevelItem.h"
#include "online_levels/items/LevelTagItem.h"
#include "screens/results/NewProcessPanel.h"
#include "screens/settings/OptionPanel.h"
#include "screens/tutorial/TutorialModule.h"
#include "shell/game/PlayerControlModule.h"
#include "shell/ui/Alert.h"
#include "shell/ui/EditorPanelController.h"
#include "shell/ui/Scrim.h"
#include "shell/ui/UIModule.h"
#include "support/GameDriver.h"
#include "support/HandMadeLevel.h"
#include "support/LevelGame.h"
#include "support/OnlineSteps.h"

#include <fmt/format.h>

namespace Script {
namespace {

using engine::Rect;

/// The account that owns the levels that come with the game.
constexpr std::int64_t kHouse = 1000;

/// One way of looking at the game: its form, its language and the size of its window.
struct View {
    engine::Form form;
    // Handed to Localization::SetLanguage as it stands. In printed names any value but "en"
    // becomes "zh", so a third language would need a name of its own there, or two views could end
    // up with the same test name.
    const char* language;
    engine::Vec2i window;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of View.
// The text serves both as the test's name suffix and as part of picture names, so it keeps to
// letters, digits and underscores: a zh_CN view with a window of 1024 by 768 ends in
// "_zh_1024x768".
void PrintTo(const View& view, std::ostream* out) {
    *out << fmt::format("{}_{}_{}x{}", engine::test::PictureNameOf(view.form),
                        view.language == std::string_view("en") ? "en" : "zh", view.window.x, view.window.y);
}

// Goes through PrintTo and ignores the index in info, which is why the start screen tests can call
// it with an index of 0 to name their pictures. The names must differ within a suite, or
// GoogleTest refuses them.
std::string NameOf(const testing::TestParamInfo<View>& info) { return testing::PrintToString(info.param); }

// Dereferences the object unchecked, so a test that isn't sure of finding it asserts that first.
Rect RectOf(const Ref<SceneObject>& object) { return engine::RectTransform::Of(*object)->ScreenRect(); }

/// Half a pixel of slack for rounding.
bool Inside(const Rect& inner, const Rect& outer) {
    // Edges that touch count as inside. With an outer right edge at 100, an inner one at 100.4
    // passes and one at 100.6 fails.
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.Max().x <= outer.Max().x + 0.5f &&
           inner.Max().y <= outer.Max().y + 0.5f;
}

std::string Describe(const Rect& rect) {
    // Gives the lower left corner and then the size, as in "[10, 20 300x40]", for the messages of
    // failed expectations.
    return fmt::format("[{}, {} {}x{}]", rect.x, rect.y, rect.width, rect.height);
}

/// Whether the label shows its text at its own size, neither shrunk nor cut.
bool FitsAtFullSize(const engine::Text& label) {
    // Both widths are in the label's own layout units, so the scale of the window doesn't enter
    // into it. A text that wants 200 passes in a box of 199.6 and fails in one of 199. Height is
    // not looked at.
    return label.PreferredWidth() <= engine::RectTransform::Of(*label.Owner())->LocalRect().width + 0.5f;
}

// Each test starts from a fresh game with a guest logged in, and runs once for each view listed in
// the instantiation below the tests.
class ScreenLayouts : public testing::TestWithParam<View> {
protected:
    // The language is chosen before the first frame, so that every screen is built in it.
    ScreenLayouts() : game(app::Options{.form = GetParam().form, .windowSize = GetParam().window}) {
        engine::Localization::SetLanguage(GetParam().language);
        game.EnterAsGuest();
    }
    // The language is set through a static call and would outlast this fixture. Tests without a
    // language of their own, such as the plain ones further down, count on finding English.
    ~ScreenLayouts() override { engine::Localization::SetLanguage("en"); }

    // Hides the free function of the same name inside this fixture, which is why the tests write
    // Script::RectOf when they already hold an object instead of a path.
    Rect RectOf(std::string_view path) const { return Script::RectOf(game.Find(path)); }
    // The view is part of the file name, so the runs of one test in different views don't
    // overwrite each other's pictures.
    std::filesystem::path Png(std::string_view name) const {
        return engine::test::PicturePath(
            fmt::format("hollowmere_layout_{}_{}.png", name, testing::PrintToString(GetParam())));
    }

    GameDriver game;
};

// Walks through the dialog's tabs in turn. The panel is measured once, on the first tab, and that
// rectangle is the limit for the later tabs too, so a tab that makes the panel grow doesn't widen
// its own limit.
TEST_P(ScreenLayouts, TheCreatorDialogKeepsEveryRowInsideItsPanel) {
    game.OpenOwnLevels();
    game.WaitForText("Lv  1");
    game.Click("ProducerBtn");
    game.WaitFor("ProducerLevelPanel");
    game.Run(1);
    game.SavePng(Png("producer_overview"));
    // The top of the dialog has to lie below the bottom of the title.
    EXPECT_LT(RectOf("ProducerLevelPanel/Frame").Max().y, RectOf("LevelFileList/Title").y)
        << "the dialog leaves the title of the screen below it whole";

    const Ref<SceneObject> view = game.Find("ProducerLevelPanel/BIView");
    const Rect panel = Script::RectOf(view->Parent());
    for (const Ref<engine::Text>& label : game.Find("Figures")->GetComponentsInChildren<engine::Text>()) {
        const Ref<SceneObject> row = label->Owner()->Parent();
        EXPECT_TRUE(Inside(Script::RectOf(row), panel)) << row->Name() << Describe(Script::RectOf(row));
        // An empty label has no text to fit, but its row has been checked against the panel all
        // the same.
        if (!label->GetText().empty()) EXPECT_TRUE(FitsAtFullSize(*label)) << label->GetText();
    }
    // The figure of experience stands beside its bar.
    const Rect bar = Script::RectOf(game.Find("ExpBar")->Parent()), figure = RectOf("ExpNum");
    // The bar is measured by the parent of ExpBar, so the figure has to clear that whole object,
    // not just ExpBar itself.
    EXPECT_GE(figure.x, bar.Max().x);
    EXPECT_NEAR(figure.Center().y, bar.Center().y, 2);

    // The perk table says that it goes on past its edge, from where it is scrolled to, with arrows that
    // cover none of its badges.
    game.Click("RewardPreviewTog");
    game.Run(0.5);
    game.SavePng(Png("producer_perks"));
    // Looks the arrow up again at each call, so one lambda serves before and after scrolling.
    const auto usable = [&](std::string_view arrow) {
        return game.Find(arrow)->GetComponent<engine::Button>()->IsInteractable();
    };
    EXPECT_TRUE(usable("MoreRight")) << "more levels lie to the right";
    // The table starts scrolled to its left end, where there is nothing further left to show.
    EXPECT_FALSE(usable("MoreLeft"));
    for (const char* arrow : {"MoreLeft", "MoreRight"})
        EXPECT_FALSE(RectOf(arrow).Overlaps(RectOf("RPView/TopView"))) << arrow;
    const Ref<engine::ScrollView> perks = game.Find("RPView/Grid")->GetComponent<engine::ScrollView>();
    // Position 1 is the right end of the table. The two arrows must then have swapped their
    // states, which is read after the game has run on for a moment.
    perks->SetHorizontalPosition(1);
    game.Run(0.5);
    EXPECT_FALSE(usable("MoreRight")) << "none at the end";
    EXPECT_TRUE(usable("MoreLeft"));

    game.Click("CurrencyTog");
    game.Run(0.5);
    game.SavePng(Png("producer_exchange"));
    const Rect rule = RectOf("ProducerLevelPanel/Rule");
    const auto rows = game.Find("CuView")->GetComponentsInChildren<CurrencyItem>();
    // Without any row the loop below would pass having checked nothing.
    ASSERT_FALSE(rows.empty());
    for (const Ref<CurrencyItem>& row : rows) {
        const Rect place = Script::RectOf(row->Owner());
        EXPECT_TRUE(Inside(place, panel)) << Describe(place);
        // The top of each row stays under the lower edge of the rule, so the rows don't run up
        // into what stands above it.
        EXPECT_LT(place.Max().y, rule.y);
    }
    const Ref<CurrencyUI> balance = game.Find("CuView")->GetComponentInChildren<CurrencyUI>();
    // The null check comes first in the condition, and the assertion ends the test before the next
    // line could use a missing balance.
    ASSERT_TRUE(balance && balance->Owner()->IsActiveInHierarchy());
    EXPECT_TRUE(Inside(Script::RectOf(balance->Owner()), panel));

    // How adverts pay: a titled bubble that can be closed, below the tab's heading.
    game.Click("ADTog");
    game.Click("AdView/TipsBtn");
    game.Run(0.5);
    game.SavePng(Png("producer_adverts"));
    const Rect frame = Script::RectOf(game.Find("AdView/TipsObj/Frame"));
    EXPECT_TRUE(Inside(frame, panel));
    EXPECT_FALSE(frame.Overlaps(RectOf("AdView/Heading")));
    // Compared with the translated term and not with a fixed string, since the test runs in two
    // languages.
    EXPECT_EQ(game.Find("AdView/TipsObj/Title")->GetComponent<engine::Text>()->GetText(),
              engine::Localization::Translate("producer_ads_more"));
    // The bubble is closed here by a click on TipsBgBtn, not by the button that opened it.
    game.Click("AdView/TipsBgBtn");
    EXPECT_FALSE(game.IsShown("AdView/TipsObj"));
}

// Claims the first day before measuring: Button2 takes the reward, ConfirmBtn closes the panel
// that shows it, and the wait for Button1 makes sure that the card has changed over to its claimed
// state.
TEST_P(ScreenLayouts, TheDailyLoginKeepsItsDaysInsideItsPanelWithTargetsThatFit) {
    game.Click("PresentBtn");
    game.Click("LoginActivity");
    game.WaitFor("Day1/Button2");
    game.Click("Day1/Button2");
    game.Click("ActivityRewardPanel/ConfirmBtn");
    game.WaitFor("Day1/Button1");
    game.Run(0.5);
    game.SavePng(Png("daily_login"));

    const Rect panel = Script::RectOf(game.Find("m_LoginReward")->Parent());
    for (int day = 1; day <= 7; ++day) {
        const Rect card = RectOf(fmt::format("Day{}", day));
        EXPECT_TRUE(Inside(card, panel)) << day << Describe(card) << " in " << Describe(panel);
        // Stricter than Inside, which would let a card touch the border. With the panel's bottom
        // at 100, a card's bottom has to be at 108 or higher.
        EXPECT_GE(card.y, panel.y + 8) << "day " << day << " stands clear of the panel's border";
    }
    for (const char* button : {"Day1/Button1", "Day2/Button2"}) {
        // A button that isn't on show in this state has no target to measure.
        if (!game.IsShown(button)) continue;
        // The height is taken in layout units, so the same least size of 72 holds for both window
        // sizes.
        EXPECT_GE(engine::RectTransform::Of(*game.Find(button))->LocalRect().height, 72) << button;
        for (const Ref<engine::Text>& label : game.Find(button)->GetComponentsInChildren<engine::Text>())
            EXPECT_TRUE(FitsAtFullSize(*label)) << label->GetText();
    }
}

// Opens three kinds of list: one with levels, one that is empty because the guest follows nobody,
// and the guest's own lists, which are empty as well. Each step waits for the server's answer,
// since an unanswered list can't yet be told from an empty one.
TEST_P(ScreenLayouts, ListsReachTheEdgesOfTheirTabBarsAndSayWhenTheyAreEmpty) {
    ClickWhenAnswered(game, "LevelLibBtn");
    // Waiting for a first row also makes sure that the loop over the rows has something to check.
    game.WaitUntil("the recommended levels", [&] {
        return !game.Find("RecommListPanel")->GetComponentsInChildren<LevelItem>().empty();
    });
    game.SavePng(Png("online_recommended"));
    const Rect tabs = RectOf("Menu");
    for (const Ref<LevelItem>& row : game.Find("RecommListPanel")->GetComponentsInChildren<LevelItem>()) {
        const Rect place = Script::RectOf(row->Owner());
        // Left and right edges are compared separately: a row of the right width that is shifted
        // sideways would fail both.
        EXPECT_NEAR(place.x, tabs.x, 0.5f);
        EXPECT_NEAR(place.Max().x, tabs.Max().x, 0.5f);
    }

    // Nobody followed yet: the list says so on a card of its own, in the middle of the list.
    ClickWhenAnswered(game, "FollowedTab");
    // An empty message queue stands for an answered request. There is no row to wait for here, as
    // the list is expected to stay empty.
    game.WaitUntil("the list is answered", [] { return !NetManager::GetInstance()->HasMessageInQueue(); });
    game.Run(0.5);
    game.SavePng(Png("online_following"));
    const Ref<engine::ScrollView> list =
        game.Find("FocusListPanel")->GetComponentInChildren<engine::ScrollView>();
    ASSERT_TRUE(list->emptyState->IsActiveInHierarchy());
    // The first child of the empty state is the card itself, and it is centred on the object that
    // owns the scroll view.
    const Rect card = Script::RectOf(list->emptyState->Child(0)), room = Script::RectOf(list->Owner());
    EXPECT_NEAR(card.Center().x, room.Center().x, 0.5f);
    EXPECT_NEAR(card.Center().y, room.Center().y, 0.5f);
    // Full opacity, so that nothing behind the card shows through its text.
    EXPECT_EQ(list->emptyState->Child(0)->GetComponent<engine::Image>()->GetColor().a, 1);

    // The lists of one's own levels say which they are while empty, under tabs that are targets.
    ClickWhenAnswered(game, "MineTab");
    // The first element spells out std::pair because the element type is deduced from it; the bare
    // braces after it are then converted to that type.
    for (const auto& [tab, term] : {std::pair("PlayedTab", "online_played_empty"),
                                    {"LikedTab", "online_liked_empty"},
                                    {"UploadedTab", "online_uploaded_empty"}}) {
        ClickWhenAnswered(game, tab);
        game.WaitUntil("the list is answered",
                       [] { return !NetManager::GetInstance()->HasMessageInQueue(); });
        // Layout units again, with the same least height as the buttons of the daily login.
        EXPECT_GE(engine::RectTransform::Of(*game.Find(tab))->LocalRect().height, 72) << tab;
        game.WaitForText(engine::Localization::Translate(term));
    }
    game.SavePng(Png("online_uploaded"));
}

// Compares top and bottom edges rather than heights, so a preview of the right height that stands
// too high or too low fails too.
TEST_P(ScreenLayouts, TheProfilesCharacterStandsAsTallAsThePanelBesideIt) {
    game.Click("RoleInfoBtn");
    game.WaitFor("AccountMirror");
    game.Run(0.5);
    game.SavePng(Png("profile"));
    const Rect preview = RectOf("AccountMirror"), frame = Script::RectOf(game.Find("profileView")->Parent());
    EXPECT_NEAR(preview.y, frame.y, 0.5f);
    EXPECT_NEAR(preview.Max().y, frame.Max().y, 0.5f);
    EXPECT_NEAR(RectOf("AccountPanel/Body").Max().x, frame.Max().x, 0.5f) << "the panel takes the room left";
}

// Writes its figures straight into the local server's database and opens the profile afterwards,
// so that the cards are filled from the changed rows. Waiting for an empty queue beforehand keeps
// the writes apart from requests still under way.
TEST_P(ScreenLayouts, AProfilesLevelCardsKeepTheirBadgesTheHeartAndTheLikesWhole) {
    // Levels half played, with a wide count of likes.
    game.WaitUntil("the server has answered", [] { return !NetManager::GetInstance()->HasMessageInQueue(); });
    // Adds a row for each level in the table, with 19 percent played by the guest, whose account
    // index fills the placeholder. OR REPLACE lets the statement succeed where such a row exists
    // already.
    local_server::Database(game.TempDir() / "local_server" / "server.sqlite")
        .Run("INSERT OR REPLACE INTO level_play (level, account, percent) SELECT id, ?, 19 FROM level",
             {RequireModule<AccountModule>().GetIndex()});
    // Five digits make a wide number, which is what puts the room for the likes to the test.
    local_server::Database(game.TempDir() / "local_server" / "server.sqlite")
        .Run("UPDATE level SET praises = 12345");
    OtherPlayerPanel::Open(kHouse);
    game.WaitUntil("the house's levels",
                   [&] { return !game.Find("Levels")->GetComponentsInChildren<LevelItem>().empty(); });
    game.Run(0.5);
    game.SavePng(Png("player_levels"));
    // The creator's level is spelt as the player's level beside it is.
    EXPECT_THAT(game.Find("makerLevel")->GetComponent<engine::Text>()->GetText(),
                testing::StartsWith(engine::Localization::Translate("account_level")));
    for (const Ref<LevelItem>& card : game.Find("Levels")->GetComponentsInChildren<LevelItem>()) {
        const Rect room = Script::RectOf(card->Owner());
        // Starts afresh for each card. A part is compared with those placed before it and then
        // added, so the four parts are checked in all six pairs.
        List<Rect> parts;
        for (const char* part : {"LevelDifficultyItem", "ProcessGo", "PraiseIcon1", "PraiseNum"}) {
            const Ref<SceneObject> shown = card->Owner()->FindDeep(part);
            // A missing or hidden part ends the test here, before its rectangle is read.
            ASSERT_TRUE(shown && shown->IsActiveInHierarchy()) << part;
            const Rect place = Script::RectOf(shown);
            EXPECT_TRUE(Inside(place, room)) << part << Describe(place) << " in " << Describe(room);
            for (const Rect& before : parts)
                EXPECT_FALSE(place.Overlaps(before)) << part << " covers another part";
            parts.push_back(place);
        }
        EXPECT_TRUE(FitsAtFullSize(*card->Owner()->FindDeep("PraiseNum")->GetComponent<engine::Text>()));
        // 12345 is shown with a comma between the thousands in both languages.
        EXPECT_EQ(card->Owner()->FindDeep("PraiseNum")->GetComponent<engine::Text>()->GetText(), "12,345");
    }
    game.Press(engine::Key::Escape);
    game.Run(0.5);
    EXPECT_FALSE(game.IsShown("OtherPlayerPanel"));
}

// Gives the levels two system tags first, as one string with a comma between them, and then opens
// a level's details a single time. Whatever is missing at that first opening is not made up for by
// a second one.
TEST_P(ScreenLayouts, ALevelsDetailsNameTheirRowsAndShowTheirTagsAtTheFirstOpening) {
    local_server::Database(game.TempDir() / "local_server" / "server.sqlite")
        .Run("UPDATE level SET system_tags = 'Maze,Speed'");
    OpenFirstHouseLevel(game);
    game.Run(0.5);
    game.SavePng(Png("level_details"));
    // Each row's name, whole.
    for (const Ref<SceneObject>& row :
         {game.Find("Details/SystemTags"), game.Find("Details/TagGrid")->Parent()})
        EXPECT_TRUE(FitsAtFullSize(*row->Child(0)->GetComponent<engine::Text>()))
            << row->Child(0)->GetComponent<engine::Text>()->GetText();
    const Rect grid = RectOf("Details/TagGrid");
    for (const Ref<LevelTagItem>& tag : game.Find("Details/TagGrid")->GetComponentsInChildren<LevelTagItem>())
        EXPECT_TRUE(Inside(Script::RectOf(tag->Owner()), grid)) << tag->Text->GetText();
    // The loop above would pass on an empty grid, so the number of tags is checked as well.
    EXPECT_GE(game.Find("Details/TagGrid")->GetComponentsInChildren<LevelTagItem>().size(), 3u)
        << "the mode, the reward and the button to add one";
}

// Opens the menu's dialogs one after another. Each is closed with Escape and seen to be gone
// before the next click, because a dialog left open would lie over the menu's buttons.
TEST_P(ScreenLayouts, TheMenusDialogsStandInTheMiddleAndOfferNothingThatCannotBeDone) {
    // The start menu's panel stands for the whole screen, and is measured before a dialog opens.
    const Rect screen = RectOf("StartGamePanel");
    game.Click("FeedbackBtn");
    game.Run(0.5);
    game.SavePng(Png("feedback"));
    const Rect feedback = RectOf("MobileFeedbackPanel/Frame");
    EXPECT_NEAR(feedback.Center().x, screen.Center().x, 1)
        << Describe(feedback) << " on " << Describe(screen);
    EXPECT_NEAR(feedback.Center().y, screen.Center().y, 1)
        << Describe(feedback) << " on " << Describe(screen);
    game.Press(engine::Key::Escape);
    game.Run(0.5);
    EXPECT_FALSE(game.IsShown("MobileFeedbackPanel"));

    // Without a group, there is no number to copy.
    game.Click("qqGroup");
    game.Run(0.5);
    game.SavePng(Png("contact"));
    EXPECT_FALSE(game.Find("ContactPanel/copyBtn")->GetComponent<engine::Button>()->IsUsable());
    game.Press(engine::Key::Escape);
    game.Run(0.5);
    EXPECT_FALSE(game.IsShown("ContactPanel"));

    game.Click("RoleInfoBtn");
    game.Click("accountToggle");
    game.Run(0.5);
    game.SavePng(Png("account"));
    game.Click("emailBtn");
    game.Run(0.5);
    game.SavePng(Png("email_link"));
    // The account screen stays in sight below the dialog's dim, as it does below every other dialog.
    const Ref<SceneObject> form = game.Find("registerObj");
    ASSERT_TRUE(form);
    // Scenery has to exist below the form's parent even though it must be off: FindDeep's result
    // is used without a null check.
    EXPECT_FALSE(form->Parent()->FindDeep("Scenery")->IsActiveInHierarchy()) << "a backdrop hides the screen";
    // With the backdrop off, the scrim is what sets the dialog apart from the account screen, so
    // it has to be drawn.
    EXPECT_TRUE(form->GetComponentInChildren<Scrim>()->IsDrawn());
    game.Press(engine::Key::Escape);
    game.Run(0.5);
    // Escape must take away one layer, the email form, and leave the account view under it open.
    EXPECT_TRUE(game.IsShown("accountView")) << "Back closes the dialog alone";
}

// Works out where the marker will land instead of playing the flight, and expects that point to
// lie within the height of the figure for the tries left.
TEST_P(ScreenLayouts, ASpentTryFliesOntoTheTriesLeft) {
    game.Click("DailyStageBtn");
    game.WaitFor("DailyStagePanel/hpText");
    // The marker flies to a fixed height below where it starts, within the box that holds it.
    const Ref<SceneObject> marker = game.Find("DailyStagePanel")->FindDeep("costTf");
    const Rect start = Script::RectOf(marker->Parent());
    // Screen pixels for one layout unit. A parent 150 pixels tall on screen and 100 units tall in
    // layout gives 1.5, so the 100 units of the flight are 150 pixels: from a centre at 600 the
    // marker lands at 450.
    const float unit = start.height / engine::RectTransform::Of(*marker->Parent())->LocalRect().height;
    const float landing = start.Center().y - 100 * unit;
    const Rect figure = RectOf("DailyStagePanel/hpText");
    EXPECT_GE(landing, figure.y);
    EXPECT_LE(landing, figure.Max().y);
}

TEST_P(ScreenLayouts, SwitchesKeepToTheColumnOfTheControlsAboveThem) {
    // The phone's settings button opens a panel of its own, which has a separate test below, so
    // these switches are looked for on the desktop alone.
    if (GetParam().form == engine::Form::Desktop) {
        game.Click("SettingBtn");
        game.WaitFor("synToggle");
        game.SavePng(Png("settings"));
        const Rect toggle = RectOf("synToggle");
        for (const char* control : {"resolutionDropdown", "windowsModeDropdown", "frameDropdown"})
            EXPECT_NEAR(toggle.Max().x, RectOf(control).Max().x, 0.5f) << control;
    }
    // The pause options come in both forms.
    RequireModule<UIModule>().GetPanelController()->ShowPanel<OptionPanel>();
    game.WaitFor("autoJumpToggle");
    game.SavePng(Png("pause_options"));
    // The right edge of musicAdd marks the column's edge for the pause options.
    const Rect column = RectOf("musicAdd");
    EXPECT_NEAR(RectOf("autoJumpToggle").Max().x, column.Max().x, 0.5f);
    // The switch could line up while the box drawn in it stops short, so its first child is
    // measured too.
    EXPECT_NEAR(Script::RectOf(game.Find("autoJumpToggle")->Child(0)).Max().x, column.Max().x, 0.5f)
        << "the switch's own box has no blank edge";
}

// Goes through one list of tools for both forms, skips those that aren't there, and afterwards
// tests the ones found against each other for overlap.
TEST_P(ScreenLayouts, TheEditorsToolsShowTheirNamesAtBodySizeWithoutTouching) {
    game.CreateLevel("Run");
    game.Run(0.5);
    game.SavePng(Png("editor_tools"));
    List<Rect> tools;
    for (const char* name :
         {"ReturnBtn", "SaveLevelBtn", "SettingBtn", "HelpBtn", "EditMusicBtn", "SelectBackgroundBtn",
          "UnfoldBtn/toggle", "MusicBtn", "EraserBtn", "MultipleSelectBtn", "PasteBtn", "DeleteBtn",
          "PropertyBtn", "MoveStartPointToCenterBtn", "ZoomOut", "ZoomIn"}) {
        const Ref<SceneObject> tool = game.Find(name);
        // The phone keeps some under More, and shows some only with a selection.
        if (!tool) continue;
        // Each tool in the list has to have a child called Label with a text on it; its absence
        // isn't handled.
        const auto label = tool->Find("Label")->GetComponent<engine::Text>();
        EXPECT_GE(label->FontSize(), 28) << name;
        EXPECT_TRUE(FitsAtFullSize(*label)) << name << ": " << label->GetText();
        tools.push_back(Script::RectOf(tool));
    }
    // Since missing tools are skipped, this keeps the test from passing with next to nothing
    // found. The slider is added after the count and doesn't help to reach six.
    EXPECT_GE(tools.size(), 6u);
    if (game.Find("MoveStageSlider")) tools.push_back(RectOf("MoveStageSlider"));
    // Starting j after i compares each pair once and no tool with itself; six tools make 15 pairs.
    for (std::size_t i = 0; i < tools.size(); ++i)
        for (std::size_t j = i + 1; j < tools.size(); ++j)
            EXPECT_FALSE(tools[i].Overlaps(tools[j])) << Describe(tools[i]) << " " << Describe(tools[j]);
}

// Looks at the row of cards twice, at its start and after paging to its end, with the same check.
TEST_P(ScreenLayouts, TheAdventureShowsItsCardsWholeAtEitherEndOfTheRow) {
    game.Click("AdventureBtn");
    game.WaitFor("Level1");
    game.Run(2);
    const auto expectWhole = [&](std::string_view end) {
        const Rect view = RectOf("scrollRect");
        // Ends at the first number without a card, so the cards have to be numbered from 1 without
        // gaps for all of them to be seen.
        for (int k = 1; const Ref<SceneObject> card = game.Find(fmt::format("Level{}", k)); ++k) {
            const Rect rect = Script::RectOf(card);
            // A card may be wholly in view or wholly out of it, but not across the edge. In a view
            // from 0 to 1000, a card from 900 to 1100 fails, while one from 1010 to 1210 passes.
            EXPECT_TRUE(Inside(rect, view) || !rect.Overlaps(view))
                << "card " << k << " " << Describe(rect) << " is cut by the row's edge " << Describe(view)
                << " at the " << end;
        }
    };
    expectWhole("start");
    // Pages on until the button goes dead, which is how the end of the row is recognized. The loop
    // relies on that, as it doesn't count its clicks.
    while (game.Find("RightBtn")->GetComponent<engine::Button>()->IsUsable()) {
        game.Click("RightBtn");
        game.Run(0.5);
    }
    expectWhole("end");
}

TEST_P(ScreenLayouts, TheAdventuresArrowsStandJustBelowItsCardsWhateverTheScreensShape) {
    game.Click("AdventureBtn");
    game.WaitFor("Level1");
    game.Run(2);
    game.SavePng(Png("adventure"));
    const Rect card = RectOf("Level1"), arrow = RectOf("RightBtn");
    // The gap runs from the top of the arrow to the bottom of the card. It has to be more than
    // nothing and less than a fifth of the card's height: under 60 for a card 300 tall.
    EXPECT_GT(card.y, arrow.Max().y);
    EXPECT_LT(card.y - arrow.Max().y, card.height / 5) << "no band between the cards and the arrows";
    game.Press(engine::Key::Escape);
    game.Run(0.5);
    EXPECT_TRUE(game.IsShown("StartGamePanel")) << "Back leaves the map";
}

// Four views instead of all eight combinations, picked so that each form meets both languages and
// both window shapes, and each language meets both shapes. A view added here needs a printed name
// that differs from the others.
INSTANTIATE_TEST_SUITE_P(Views, ScreenLayouts,
                         testing::Values(View{engine::Form::Desktop, "en", {1280, 720}},
                                         View{engine::Form::Desktop, "zh_CN", {1024, 768}},
                                         View{engine::Form::Phone, "zh_CN", {1280, 720}},
                                         View{engine::Form::Phone, "en", {1024, 768}}),
                         NameOf);

/// The screens before the start menu.
class StartScreens : public testing::TestWithParam<View> {
protected:
    // Waits for the guest button but doesn't press it, so the tests begin on the login panel.
    StartScreens() : game(app::Options{.form = GetParam().form, .windowSize = GetParam().window}) {
        engine::Localization::SetLanguage(GetParam().language);
        game.WaitFor("GuestLoginBtn");
    }
    ~StartScreens() override { engine::Localization::SetLanguage("en"); }

    GameDriver game;
};

// Takes its measurements before the first click and holds each tab against them. The row of other
// ways to log in has to be measured at this point, because it is hidden once a tab is chosen.
TEST_P(StartScreens, TheLoginPanelKeepsItsPlaceAndLeavesNoBandWhicheverWayOfLoggingInIsChosen) {
    game.Run(0.5);
    const Rect card = RectOf(game.Find("LoginCard")), tabs = RectOf(game.Find("emailLoginBtn"));
    const float socialRow = RectOf(game.Find("thirdLoginPanrent")).height;
    for (const char* tab : {"emailLoginBtn", "NameLoginBtn", "telephoneLoginBtn"}) {
        game.Click(tab);
        game.Run(0.5);
        game.SavePng(engine::test::PicturePath(
            fmt::format("hollowmere_layout_login_{}_{}.png", tab, NameOf({GetParam(), 0}))));
        const Rect now = RectOf(game.Find("LoginCard"));
        EXPECT_EQ(now.Max().y, card.Max().y) << "the panel's top stays, after " << tab;
        // Compared exactly, without slack: the tabs may not move at all when one of them is
        // clicked.
        EXPECT_EQ(RectOf(game.Find("emailLoginBtn")), tabs)
            << "the tabs stay under the pointer, after " << tab;
        ASSERT_FALSE(game.IsShown("thirdLoginPanrent"));
        // The agreement lies below the login button, so the gap is the button's bottom less the
        // agreement's top. If the hidden row was 90 tall, the gap must be under 90, or the row's
        // room has been left empty.
        const Rect buttons = RectOf(game.Find("LoginBtn")),
                   agreement = RectOf(game.Find("userAgreementToggle"));
        EXPECT_LT(buttons.y - agreement.Max().y, socialRow)
            << "no empty band where the other ways of logging in stood, after " << tab;
    }
}

// Opens the three registrations in turn from the same login screen. Each pass ends with Escape and
// a click on the phone tab, so that the next one starts from the state its clicks are written for.
TEST_P(StartScreens, EveryRegistrationStandsAloneOnTheMarshUnderTheTitleThatTheLoginShowed) {
    game.Run(0.5);
    const Ref<SceneObject> login = UIEventDispatcher::GetInstance()->GetPanel<LoginPanel>()->Owner();
    // Measured while the login is still on show, as the place that each registration's title is
    // compared with.
    const Rect logo = RectOf(login->FindDeep("Logo"));
    struct Registration {
        const char* name;
        Ref<SceneObject> panel;
        /// From the login, with its tab for phones chosen.
        std::vector<const char*> clicks;
    };
    // The three panels are fetched before any of them has been opened, so the dispatcher must know
    // them by then.
    const UIEventDispatcher& panels = *UIEventDispatcher::GetInstance();
    for (const auto& [name, panel, clicks] :
         {Registration{"phone", panels.GetPanel<RegisterPhonePanel>()->Owner(), {"RegisterBtn"}},
          Registration{"email", panels.GetPanel<RegisterEmailPanel>()->Owner(), {"RegisterBtn", "SwitchBtn"}},
          Registration{"name", panels.GetPanel<RegisterPanel>()->Owner(), {"NameLoginBtn", "RegisterBtn"}}}) {
        // The email form is reached through the phone form, hence its second click on SwitchBtn;
        // the name form needs its own login tab first.
        for (const char* button : clicks) {
            game.Click(button);
            game.Run(0.5);
        }
        game.SavePng(engine::test::PicturePath(
            fmt::format("hollowmere_layout_register_{}_{}.png", name, NameOf({GetParam(), 0}))));
        ASSERT_TRUE(panel->IsActiveInHierarchy()) << name;
        // Its own marsh covers whatever the login shows, and its title stands where the login's stood.
        const Ref<SceneObject> scenery = panel->FindDeep("Scenery"), title = panel->FindDeep("Logo");
        ASSERT_TRUE(scenery && scenery->IsActiveInHierarchy()) << name;
        // The scenery has to match the panel exactly, as a narrower one would let the login show
        // at the edge.
        EXPECT_EQ(RectOf(scenery), RectOf(panel)) << name;
        ASSERT_TRUE(title && title->IsActiveInHierarchy()) << name;
        EXPECT_EQ(RectOf(title), logo) << name;
        // One press has to lead back to the login even from the email form, which took two clicks
        // to reach.
        game.Press(engine::Key::Escape);
        game.Run(0.5);
        EXPECT_FALSE(panel->IsActiveInHierarchy()) << name;
        EXPECT_TRUE(login->IsActiveInHierarchy()) << name;
        // The name registration leaves its own tab chosen, and RegisterBtn opens the form that
        // belongs to the chosen tab.
        game.Click("telephoneLoginBtn");
    }
}

TEST_P(StartScreens, TheNicknameIsAskedForOverTheMarsh) {
    // Shown directly through the panel controller, without logging in first.
    const Ref<NickNamePanel> panel =
        RequireModule<UIModule>().GetPanelController()->ShowPanel<NickNamePanel>();
    game.Run(0.5);
    game.SavePng(
        engine::test::PicturePath(fmt::format("hollowmere_layout_nickname_{}.png", NameOf({GetParam(), 0}))));
    const Ref<SceneObject> scenery = panel->Owner()->Find("Backdrop/Scenery");
    ASSERT_TRUE(scenery && scenery->IsActiveInHierarchy());
    EXPECT_EQ(RectOf(scenery), RectOf(panel->Owner()));
}

// Two views are enough to cover both forms, both languages and both window shapes once.
INSTANTIATE_TEST_SUITE_P(Views, StartScreens,
                         testing::Values(View{engine::Form::Desktop, "en", {1280, 720}},
                                         View{engine::Form::Phone, "zh_CN", {1024, 768}}),
                         NameOf);

/// The gaps on the left and on the right of what the list shows.
template <class Item>
std::pair<float, float> Margins(const GameDriver& game, std::string_view list) {
    // Both edges start at the opposite side of the viewport, so the first item replaces them. With
    // a viewport from 100 to 1100 and items from 180 to 1020 the result is {80, 80}. A list
    // without items yields the full width on both sides.
    const Rect room = RectOf(game.Find(fmt::format("{}/Viewport", list)));
    float left = room.Max().x, right = room.x;
    for (const Ref<Item>& item : game.Find(list)->GetComponentsInChildren<Item>()) {
        left = std::min(left, RectOf(item->Owner()).x);
        right = std::max(right, RectOf(item->Owner()).Max().x);
    }
    return {left - room.x, room.Max().x - right};
}

// Uses a window much wider than those of the views above, where goods packed to one side would
// leave a plain gap on the other. The three tabs hold different item types, hence the template
// argument at each call.
TEST(WideScreens, TheShopSharesTheRoomLeftOnEitherSideOfItsGoods) {
    GameDriver game(app::Options{.windowSize = {2400, 1080}});
    game.EnterAsGuest();
    game.Click("ShopBtn");
    game.WaitFor("ShopRoleRoot/510003");
    game.Run(0.5);
    const auto [left, right] = Margins<ShopRoleItem>(game, "ShopRoleRoot");
    // Two pixels of difference are allowed, since the room left over needn't divide evenly.
    EXPECT_NEAR(left, right, 2);
    game.Click("ShopPartToggle");
    game.Run(0.5);
    const auto [clothesLeft, clothesRight] = Margins<ShopClothesItem>(game, "ClothesList");
    EXPECT_NEAR(clothesLeft, clothesRight, 2);
    game.Click("ShopCoinToggle");
    game.Run(0.5);
    const auto [coinsLeft, coinsRight] = Margins<ShopCoinItem>(game, "ShopCoinRoot");
    EXPECT_NEAR(coinsLeft, coinsRight, 2);
}

// Collects the colour of each dialog's own image while it is open and compares them at the end, so
// a failure names the dialog that differs from the first.
TEST(Dialogs, DimWhatIsBelowThemAlike) {
    GameDriver game;
    game.EnterAsGuest();
    List<std::pair<std::string, engine::Color>> dims;
    // The named object has to carry the image that does the dimming itself, not a child of it.
    const auto note = [&](const std::string& layer) {
        game.WaitFor(layer);
        dims.emplace_back(layer, game.Find(layer)->GetComponent<engine::Image>()->GetColor());
    };
    for (const auto& [button, layer] : {std::pair("ShareBtn", "SharePanel"),
                                        {"FeedbackBtn", "MobileFeedbackPanel"},
                                        {"qqGroup", "ContactPanel"},
                                        {"DailyStageBtn", "DailyStagePanel"}}) {
        game.Click(button);
        note(layer);
        game.Press(engine::Key::Escape);
        game.Run(0.5);
    }
    game.Click("MailBtn");
    note("MailPanel");
    game.Press(engine::Key::Escape);
    game.Run(0.5);
    // Back on the menu asks whether to quit, in a message box.
    game.Press(engine::Key::Escape);
    note("Alert");
    // The comparison takes in the alpha as well, so a dim of the same shade but another strength
    // fails.
    for (const auto& [layer, dim] : dims) EXPECT_EQ(dim, dims.front().second) << layer;
}

// Stacks three layers, the choice of mode, the level's form and a message box, then takes them
// away again. At each stage the front layer must draw its scrim and the one behind it must not,
// since two dims on top of each other would darken the screen twice.
TEST(Dialogs, DimTheScreenOnceHoweverManyAreOpen) {
    GameDriver game;
    game.EnterAsGuest().OpenOwnLevels().Click("createLevelBtn");
    game.Click("parkourBtn");
    game.WaitFor("CreateLevelInfoPanel");
    // A frame passes between opening a layer and asking which scrim is drawn.
    game.Frames(1);
    const auto dims = [&](std::string_view layer) {
        return game.Find(layer)->GetComponent<Scrim>()->IsDrawn();
    };
    EXPECT_TRUE(dims("CreateLevelInfoPanel"));
    EXPECT_FALSE(dims("SelectLevelModePanel")) << "the dialog in front dims what lies below it, this one too";
    // A message box over both dims alone too.
    Alert::Show("?");
    game.Frames(1);
    EXPECT_TRUE(dims("Alert"));
    EXPECT_FALSE(dims("CreateLevelInfoPanel"));
    game.Click("Alert/ReturnBtn");
    game.Click("CreateLevelInfoPanel/cancelBtn");
    // The scrim that was switched off must come back by itself when the layers over it have
    // closed.
    EXPECT_TRUE(dims("SelectLevelModePanel")) << "once it is in front again";
}

TEST(PhoneSettings, TheDisplayCardIsAsTallAsWhatItHolds) {
    GameDriver game(app::Options{.form = engine::Form::Phone});
    game.EnterAsGuest();
    game.Click("SettingBtn");
    game.WaitFor("MobileGameSettingPanel/VersionText");
    const Ref<SceneObject> version = game.Find("MobileGameSettingPanel/VersionText");
    // Only the setting's hint lies between the one display setting of the phone and the version under it.
    const Rect setting = RectOf(game.Find("qualityDropdown")), last = RectOf(version);
    EXPECT_LT(setting.y - last.Max().y, 3 * last.height) << "no empty room in the card";
}

TEST(PhoneControls, TheWholeScreenControlsShowTheirTargetsBelowTheGround) {
    LevelDriver game(app::Options{.form = engine::Form::Phone});
    game.Play(HandMadeLevel{.length = 30});
    game.Run(0.5);
    game.SavePng(engine::test::PicturePath("hollowmere_layout_phone_controls.png"));
    // Half a row below the point given for row 2, using the distance to row 3 as the height of a
    // row. With the rows at 300 and 360 on screen, the ground line is at 270.
    const float ground =
        game.CellOnScreen({0, 2}).y - (game.CellOnScreen({0, 3}).y - game.CellOnScreen({0, 2}).y) / 2;
    for (const char* mark : {"AttackMark", "JumpMark"}) {
        const Ref<SceneObject> target = game.Find(mark);
        ASSERT_TRUE(target) << mark;
        EXPECT_LE(RectOf(target).Max().y, ground) << mark << " stands clear of the ground line";
        // A mark that is there but nearly transparent wouldn't show the player where to press.
        EXPECT_GE(target->GetComponent<engine::Image>()->GetColor().a, 0.5f) << mark;
    }
    // Each half of the screen shows as the target that it is.
    const float middle = engine::Display::Size().x / 2.0f;
    const Rect attack = RectOf(game.Find("AttackHalf")), jump = RectOf(game.Find("JumpHalf"));
    // In fractions of half the width. On a screen 1280 wide the middle is 640: the attack half
    // starts left of 160 and ends above 576 and at most at 640, while the jump half starts from
    // 640 to below 704 and ends beyond 1120.
    EXPECT_TRUE(attack.x < middle / 4 && attack.Max().x <= middle && attack.Max().x > middle * 0.9f);
    EXPECT_TRUE(jump.x >= middle && jump.x < middle * 1.1f && jump.Max().x > middle * 1.75f);
    EXPECT_LE(std::max(attack.Max().y, jump.Max().y), ground);
}

// Builds a new game for each form and raises the jump lesson by its event, so the runner needn't
// reach the place where it would appear.
TEST(Lessons, StandClearOfTheGroundLineInBothForms) {
    for (const engine::Form form : {engine::Form::Desktop, engine::Form::Phone}) {
        LevelDriver game(app::Options{.form = form});
        game.Play(HandMadeLevel{.length = 30});
        RequireModule<TutorialModule>().TutorialEvent(TutorialModule::kJumpLesson);
        game.Run(0.5);
        const Ref<SceneObject> card = game.Find("JumpImage");
        ASSERT_TRUE(card);
        const float ground = game.CellOnScreen({0, 2}).y;
        // At least 8 pixels must lie between the lesson's lower edge and the point of row 2, which
        // is half a row higher than the ground line used in the test of the phone controls.
        EXPECT_GT(RectOf(card).y, ground + 8) << static_cast<int>(form);
    }
}

// Plays a free level and then an ordinary one in the same game, for each of the two schemes. The
// second run shows that the free set goes away again and that the chosen scheme was kept.
TEST(PhoneControls, AFreeLevelShowsItsOwnSetAloneWithEitherScheme) {
    constexpr int kFree = 1;
    for (const ControlMode scheme : {ControlMode::MobileFullScreen, ControlMode::Right}) {
        LevelDriver game(app::Options{.form = engine::Form::Phone});
        // Chosen before the level starts, so that the level begins with the scheme in force.
        RequireModule<PlayerControlModule>().SetControlMode(scheme);
        game.Play(HandMadeLevel{.mode = kFree, .length = 30});
        game.Run(0.5);
        game.SavePng(engine::test::PicturePath(
            fmt::format("hollowmere_layout_phone_free_controls_{}.png", static_cast<int>(scheme))));
        // The free controls have to be within reach, while for the others it is enough that they
        // aren't shown.
        for (const char* control : {"FreeJumpBtn", "FreeAttack", "LeftTrigger", "RightTrigger"})
            EXPECT_TRUE(game.IsWithinReach(control)) << control;
        for (const char* control : {"JumpHalf", "AttackHalf", "model1/JumpBtn", "model1/AttackBtn"})
            EXPECT_FALSE(game.IsShown(control)) << control << " with scheme " << static_cast<int>(scheme);

        // A run of another mode shows the scheme again.
        game.Levels().QuitLevel();
        game.Play(HandMadeLevel{.length = 30});
        game.Run(0.5);
        // Each scheme is recognized by its own jump control: model1/JumpBtn for Right and JumpHalf
        // for the full screen scheme.
        EXPECT_TRUE(game.IsShown(scheme == ControlMode::Right ? "model1/JumpBtn" : "JumpHalf"));
        EXPECT_FALSE(game.IsShown("FreeJumpBtn"));
    }
}

TEST(PhoneControls, ThePauseMenuHasTheScreenToItselfWhileTheRunnerIsDown) {
    LevelDriver game(app::Options{.form = engine::Form::Phone});
    game.Play(HandMadeLevel{.length = 30});
    const Ref<NewProcessPanel> card = UIEventDispatcher::GetInstance()->GetPanel<NewProcessPanel>();
    // Shown by hand, so the runner doesn't have to be brought down in the level first.
    card->Show();
    game.Frames();
    game.Click("PlayPauseBtn");
    game.Run(0.5);
    game.SavePng(engine::test::PicturePath("hollowmere_layout_paused_while_down.png"));
    EXPECT_TRUE(game.IsShown("ContinueBtn"));
    // The card is switched off for the pause but not done with, as the last expectation shows.
    EXPECT_FALSE(card->Owner()->IsActiveInHierarchy()) << "no card shows through the pause menu";
    game.Click("ContinueBtn");
    // The level doesn't resume at the very click on ContinueBtn, so the card is looked for once
    // the pause has really ended.
    game.WaitUntil("the level goes on", [] { return !LevelDriver::Levels().IsLevelPaused(); });
    EXPECT_TRUE(card->Owner()->IsActiveInHierarchy()) << "the card comes back with the level";
}

// Pauses and continues a free level, then catches each numeral of the count in the order in which
// they appear and measures it against the plate while the level is still held.
TEST(FreeLevels, TheCountAfterContinueStandsWholeOnItsPlateBeforeTheStartWall) {
    LevelDriver game(app::Options{.form = engine::Form::Phone});
    game.Play(HandMadeLevel{.mode = static_cast<int>(LevelMode::Free), .length = 30});
    game.Run(1);
    game.Click("PlayPauseBtn");
    game.Click("ContinueBtn");
    for (const char* numeral : {"Three", "Two", "One"}) {
        game.WaitFor(std::string("ReadyUI/") + numeral);
        game.Run(0.3);
        if (std::string_view(numeral) == "Three")
            game.SavePng(engine::test::PicturePath("hollowmere_layout_free_count_phone.png"));
        const Ref<SceneObject> plate = game.Find("ReadyUI/CountPlate");
        ASSERT_TRUE(plate) << numeral;
        const Ref<SceneObject> shown = game.Find(std::string("ReadyUI/") + numeral);
        // Siblings are drawn in order, so the lower index puts the plate behind the numeral.
        EXPECT_LT(plate->SiblingIndex(), shown->SiblingIndex()) << "the plate lies under " << numeral;
        const Rect round = RectOf(plate), text = RectOf(shown);
        const auto& glyphs = *shown->GetComponent<engine::Text>();
        // Screen pixels for one layout unit, needed because the preferred size of the text is in
        // layout units and the plate is measured on screen.
        const float scale = text.width / engine::RectTransform::Of(*shown)->LocalRect().width;
        // Measures the glyphs and not the text's box, which may be larger. At a scale of 1.5,
        // glyphs of 80 by 120 give a half size of 60 by 90 around the middle.
        const Vec2 middle = text.Center(),
                   half = Vec2(glyphs.PreferredWidth(), glyphs.PreferredSize(engine::Axis::Y)) * scale / 2.0f;
        // Two opposite corners are enough: a rectangle that contains both contains all that lies
        // between them.
        EXPECT_TRUE(round.Contains(middle - half) && round.Contains(middle + half)) << numeral;
        EXPECT_GE(plate->GetComponent<engine::Image>()->GetColor().a, 0.8f);
    }
    game.WaitUntil("the level goes on", [] { return !LevelDriver::Levels().IsLevelPaused(); });
    // The plate is given a little time after the level goes on before it has to be gone.
    game.Run(1.2);
    EXPECT_FALSE(game.IsShown("ReadyUI/CountPlate")) << "the plate goes with the count";
}

} // namespace
} // namespace Script
