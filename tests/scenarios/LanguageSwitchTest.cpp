/*
 * Brings game texts up in one language, changes the language while or after they are drawn, and
 * reads back what is on show. The change comes either through the settings dropdown, as a player
 * makes it, or through Localization::SetLanguage, which leaves the open screen in place. A check
 * usually has two halves, that the translated words are there and that the old ones are gone,
 * often after an assertion that the old ones had been shown at all. The language is shared by the
 * whole process, so each test sets it near its start and leaves English behind for the next.
 */
#include "account/profile/OtherPlayerPanel.h"
#include "core/events/UIEventDispatcher.h"
#include "engine/text/Localization.h"
#include "engine/text/Pattern.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "levels/screens/LevelFileListItem.h"
#include "net/protocol/NetManager.h"
#include "online_levels/details/LevelInfoPanel.h"
#include "online_levels/items/LevelTagItem.h"
#include "shell/game/GameSetting.h"
#include "support/GameDriver.h"
#include "support/OnlineSteps.h"
#include "support/TempFolder.h"

#include <set>

namespace Script {
namespace {

using engine::Localization;
using testing::IsEmpty;

/// A language chosen in the settings reaches every text at once, those of screens drawn before it too.
class LanguageSwitch : public testing::Test {
protected:
    LanguageSwitch() {
        Localization::SetLanguage("en");
        game.EnterAsGuest();
    }
    // Runs after a failed assertion too, and before game is torn down, since a destructor's body
    // comes before the members'.
    ~LanguageSwitch() override { Localization::SetLanguage("en"); }

    // Meant to be called from English: the index is 0 or 1, and 1 minus the current one picks the
    // other. A second call would go back to English and fail the assertion here. That assertion
    // ends this helper, not the test that called it.
    void SwitchToChinese() {
        game.Click("SettingBtn");
        game.Find("languageDropdown")
            ->GetComponent<engine::Dropdown>()
            ->SetValue(1 - GameSetting::LanguageIndex());
        game.Run(0.5);
        ASSERT_EQ(Localization::LanguageCode(), "zh");
        game.Click("closeBtn");
    }
    // Starts from outside the own levels and ends on the dialog's perks tab, so the test can walk
    // the same way before and after the switch and compare like with like.
    void OpenCreatorDialog() {
        game.OpenOwnLevels();
        ClickWhenAnswered(game, "ProducerBtn");
        game.WaitFor("ProducerLevelPanel");
        ClickWhenAnswered(game, "RewardPreviewTog");
        game.Run(0.5);
    }
    // To be called after the action that sends something: with an empty queue the condition holds
    // at once and nothing is waited for.
    void WaitForReplies() {
        game.WaitUntil("the server has answered",
                       [] { return !NetManager::GetInstance()->HasMessageInQueue(); });
    }

    GameDriver game;
};

TEST_F(LanguageSwitch, ReachesTheCreatorDialogAsItWasDrawnBefore) {
    OpenCreatorDialog();
    // Without this the later absence of "Bronze" would prove nothing, as the word might not have
    // been drawn in English either.
    ASSERT_TRUE(game.ShowsText("Bronze"));
    game.Click("ProducerLevelPanel/CloseBtn");
    game.Press(engine::Key::Escape);
    SwitchToChinese();

    OpenCreatorDialog();
    game.SavePng(engine::test::PicturePath("hollowmere_language_creator_perks_zh.png"));
    // The expected words are translated at this moment, so they follow the current language. Had
    // Translate still answered in English, this loop could pass; the next one, with the English
    // words spelled out, catches that.
    for (const char* term : {"producer_basic", "producer_rewards", "producer_builderrank", "青铜", "Master"})
        EXPECT_TRUE(game.ShowsText(Localization::Translate(term))) << term;
    for (const char* english : {"Overview", "Perks", "Builder rank", "Bronze", "Grandmaster"})
        EXPECT_FALSE(game.ShowsText(english)) << english;
    ClickWhenAnswered(game, "BasicInfoTog");
    game.Run(0.5);
    EXPECT_TRUE(game.ShowsText(Localization::Translate("producer_rank")));
    EXPECT_FALSE(game.ShowsText("World rank"));
}

TEST_F(LanguageSwitch, ReachesTheNamesAndTagsOfOnlineLevelsListedBefore) {
    ClickWhenAnswered(game, "LevelLibBtn");
    // The list has to be drawn in English before it is left; otherwise the second visit would be
    // its first drawing.
    game.WaitForText("Lantern Walk");
    game.Press(engine::Key::Escape);
    SwitchToChinese();

    ClickWhenAnswered(game, "LevelLibBtn");
    game.Run(0.5);
    game.SavePng(engine::test::PicturePath("hollowmere_language_online_list_zh.png"));
    EXPECT_TRUE(game.ShowsText(Localization::Translate("house:Lantern Walk")));
    EXPECT_TRUE(game.ShowsText(Localization::Translate("house:Gentle")));
    for (const char* english : {"Lantern Walk", "Gentle", "Runner"})
        EXPECT_FALSE(game.ShowsText(english)) << english;
}

TEST_F(LanguageSwitch, ReachesTheSignatureOfTheHouseInAFollowList) {
    SwitchToChinese();
    constexpr std::int64_t kHouse = 1000;
    OtherPlayerPanel::Open(kHouse);
    WaitForReplies();
    EXPECT_TRUE(game.ShowsText(Localization::Translate("house:Levels from the makers of the game.")));
    // The follow has to be answered before the friends page opens, or the list could be read
    // without the house in it.
    game.Click("OtherPlayerPanel/followBtn");
    WaitForReplies();
    game.Click("OtherPlayerPanel/closeBtn");
    game.Click("RoleInfoBtn");
    game.Click("friendsToggle");
    game.Click("followToggle");
    WaitForReplies();
    game.Run(0.5);
    game.SavePng(engine::test::PicturePath("hollowmere_language_follow_list_zh.png"));
    EXPECT_TRUE(game.ShowsText(Localization::Translate("house:Levels from the makers of the game.")));
    EXPECT_FALSE(game.ShowsText("Levels from the makers of the game."));
}

TEST_F(LanguageSwitch, ReachesTheRowsOfOwnLevelsWhileTheListIsOpen) {
    // Saved, so that its row offers the upload.
    game.CreateLevel("Marsh run").Click("SaveLevelBtn");
    game.Click("ReturnBtn");
    game.WaitFor("LevelFileList");
    // Finds the row by name at each call, so it still works if a change of language rebuilds the
    // list. The answer "no row" tells a missing level apart from a wrong caption.
    const auto upload = [&] {
        for (const Ref<LevelFileListItem>& row :
             game.Find("LevelFileList")->GetComponentsInChildren<LevelFileListItem>())
            if (row->LevelNameTxt->GetText() == "Marsh run") return row->UploadBtnText->GetText();
        return std::string("no row");
    };
    ASSERT_EQ(upload(), "Upload");
    Localization::SetLanguage("zh");
    game.Frames();
    EXPECT_EQ(upload(), "上传");
    game.SavePng(engine::test::PicturePath("hollowmere_language_own_levels_zh.png"));
}

/// What the details of an online level show: its own words (name, description, tags, track) and the game's
/// (its mode, its kinds, their report, the tabs), on both tabs.
TEST(OpenLanguageSwitch, ReachesEveryTextOfTheDetailsOfAnOnlineLevelWhileTheyAreOpen) {
    for (const engine::Form form : {engine::Form::Desktop, engine::Form::Phone}) {
        // Each round ends in Chinese, so the language is set again here, before the next game is
        // built.
        Localization::SetLanguage("en");
        GameDriver game({.form = form});
        game.EnterAsGuest();
        OpenFirstHouseLevel(game);
        game.Click("openSystemTagSuggest");
        game.Run(0.5);
        const Ref<SceneObject> panel = UIEventDispatcher::GetInstance()->GetPanel<LevelInfoPanel>()->Owner();
        const auto shown = [&] {
            std::set<std::string> texts;
            for (const Ref<engine::Text>& label : panel->GetComponentsInChildren<engine::Text>())
                texts.insert(label->GetText());
            return texts;
        };
        // Still shown as they were, leaving out what reads the same in every language: the maker's name and
        // the level's number.
        const auto stale = [&](const std::set<std::string>& before, const char* pattern) {
            // With "[A-Za-z]" a "Gentle" seen before and still there is stale; a bare number is
            // not, having no letter. A text that was not in before is not counted, even if it
            // matches.
            std::set<std::string> left;
            for (const std::string& text : shown())
                if (before.contains(text) && text != "Hollowmere" && !text.starts_with("ID:") &&
                    engine::Pattern(pattern).Matches(text))
                    left.insert(text);
            return left;
        };
        const std::set<std::string> english = shown();
        // An empty or half-drawn panel would leave nothing stale and pass, so these words must be
        // there first.
        for (const char* text : {"Lantern Walk", "Gentle", "Casual", "Runner", "Lantern Light", "+ Tag"})
            ASSERT_TRUE(english.contains(text)) << text;
        Localization::SetLanguage("zh");
        game.Frames(2);
        EXPECT_THAT(stale(english, "[A-Za-z]"), IsEmpty());
        EXPECT_TRUE(game.ShowsText(Localization::Translate("house:Lantern Walk")));
        game.SavePng(engine::test::PicturePath(
            fmt::format("hollowmere_language_level_details_zh_{}.png", engine::test::PictureNameOf(form))));

        game.Click("suggestParentClose");
        game.Click("commentToggle");
        game.Run(0.5);
        // A fresh snapshot, now of the other tab and in Chinese, serves as what was shown before
        // the way back to English.
        const std::set<std::string> chinese = shown();
        Localization::SetLanguage("en");
        game.Frames(2);
        EXPECT_THAT(stale(chinese, "\\p{Han}"), IsEmpty());
        EXPECT_TRUE(game.ShowsText("Lantern Walk"));

        // The editor of the level's tags, over the details, lists the house's tags among the players'.
        game.Click("intorToggle");
        ClickWhenAnswered(game, "TagGrid/LevelTagItem");
        game.WaitUntil("the server has answered",
                       [] { return !NetManager::GetInstance()->HasMessageInQueue(); });
        game.Run(0.5);
        const std::set<std::string> tagged = shown();
        ASSERT_TRUE(tagged.contains("Gentle"));
        Localization::SetLanguage("zh");
        game.Frames(2);
        EXPECT_THAT(stale(tagged, "[A-Za-z]"), IsEmpty());
        EXPECT_TRUE(game.ShowsText(Localization::Translate("house:Gentle")));
    }
    Localization::SetLanguage("en");
}

/// A tag of the house's, shown in the player's language, is added as the house names it.
TEST(OpenLanguageSwitch, AHouseTagAddedInAnotherLanguageIsTheHousesOwn) {
    Localization::SetLanguage("zh");
    GameDriver game;
    game.EnterAsGuest();
    OpenFirstHouseLevel(game);
    ClickWhenAnswered(game, "TagGrid/LevelTagItem");
    ClickWhenAnswered(game, "SeverTagItem/SeverAddBtn");
    game.WaitUntil("the server has answered", [] { return !NetManager::GetInstance()->HasMessageInQueue(); });
    game.Run(0.5);
    // Tells the two outcomes apart: a tag stored as the house names it reads in English now, while
    // one stored by its Chinese caption would keep its Han characters.
    Localization::SetLanguage("en");
    game.Frames(2);
    std::set<std::string> chinese;
    for (const Ref<engine::Text>& label : game.Find("TagEditor")->GetComponentsInChildren<engine::Text>())
        if (engine::Pattern("\\p{Han}").Matches(label->GetText())) chinese.insert(label->GetText());
    EXPECT_THAT(chinese, IsEmpty()) << "the level and the player have no tag of that caption";
}

TEST(PhoneLanguageSwitch, ReachesTheVersionUnderTheSettingsWhileTheyAreOpen) {
    Localization::SetLanguage("en");
    GameDriver game(app::Options{.form = engine::Form::Phone});
    game.EnterAsGuest();
    game.Click("SettingBtn");
    game.WaitFor("MobileGameSettingPanel/VersionText");
    const auto version = [&] {
        return game.Find("MobileGameSettingPanel/VersionText")->GetComponent<engine::Text>()->GetText();
    };
    // Just the word is compared, since the number behind it may change from build to build.
    EXPECT_THAT(version(), testing::StartsWith("Version "));
    game.Find("languageDropdown")
        ->GetComponent<engine::Dropdown>()
        ->SetValue(1 - GameSetting::LanguageIndex());
    game.Run(0.5);
    ASSERT_EQ(Localization::LanguageCode(), "zh");
    EXPECT_THAT(version(), testing::StartsWith("版本 "));
    game.SavePng(engine::test::PicturePath("hollowmere_language_phone_settings_zh.png"));
    game.Press(engine::Key::Escape);
    game.Frames(3);
    EXPECT_FALSE(game.IsShown("MobileGameSettingPanel"));
    Localization::SetLanguage("en");
}

} // namespace
} // namespace Script
