/*
 * Drives the online level browser through its own buttons, as a player would, with a local server
 * whose database lies in the test's temporary directory. The fixture opens the library, searches
 * it and reads the rows on show; the tests go on from there to a level's details, its download and
 * its start. Where a test needs an odd record or package, it is put in place before the step that
 * reads it. Answers come later than clicks, so most steps wait for a control or a text, and a
 * check that something is absent follows such a wait or a stretch of running time.
 */
#include "account/friends/FriendModule.h"
#include "app/Application.h"
#include "engine/files/Archive.h"
#include "engine/files/Files.h"
#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "local_server/Database.h"
#include "net/protocol/NetManager.h"
#include "net/protocol/Uploader.h"
#include "online_levels/Praise.h"
#include "online_levels/browser/RemoteLevelList.h"
#include "online_levels/download/DownloadedLevels.h"
#include "online_levels/items/LevelItem.h"
#include "online_levels/items/LevelTagItem.h"
#include "support/LevelGame.h"
#include "support/OnlineSteps.h"

#include <set>

namespace Script {
namespace {

// Copies just the characters of the view, with no ending zero, so an archive entry made from it
// holds the text and nothing more.
Bytes Text(std::string_view text) { return {text.begin(), text.end()}; }

// None of the steps here waits for its own result. After Open or Search the caller waits for a
// text, a row or the next button before it checks anything.
class LevelBrowser : public LevelGame {
protected:
    void Open() {
        UIEventDispatcher::GetInstance()->GetPanel<StartGamePanel>()->Show();
        ClickWhenAnswered(*this, "LevelLibBtn");
    }

    // The kind is the name of the button that says what the text is matched against, so it is
    // clicked before the search is sent.
    void Search(const std::string& text, std::string_view kind = "ByLevel") {
        ClickWhenAnswered(*this, "SearchTab");
        Click(kind);
        TypeInto("SearchInput", text);
        Click("SearchBtn");
    }

    /// The names of the levels that the shown rows hold, in their order.
    List<std::string> Shown() const {
        List<std::string> names;
        // Each row found must already hold a level, since its data is read without asking whether
        // there is one.
        for (const Ref<LevelItem>& row : RemoteLevelList::Get().Owner()->GetComponentsInChildren<LevelItem>())
            names.push_back(row->GetData()->gameName);
        return names;
    }
};

TEST_F(LevelBrowser, TheHouseLevelsAreListedAndPlayable) {
    Open();
    for (const char* name : {"Lantern Walk", "Reed Stairs", "Moth Hollow"}) WaitForText(name);
    // Part of the name in lower case is enough to find "Lantern Walk", as the last check of this
    // test shows.
    Search("lantern");
    ClickWhenAnswered(*this, "ItemBtn");
    WaitForText("Hollowmere");
    ClickWhenAnswered(*this, "PlayBtn1");
    ClickWhenAnswered(*this, "startGameBtn");
    WaitUntil("the run starts", [] { return Levels().IsLevelStarted; });
    // The name comes from the level that was started, which ties the row that was clicked to the
    // run that began.
    EXPECT_EQ(Levels().GetCurrentLevelInfo()->Name, "Lantern Walk");
}

TEST_F(LevelBrowser, RewardCountsThatCannotBeReadShowNoStarsAndTheLevelStillPlays) {
    // The value is JSON cut short, and with no WHERE it goes into the record of every level. It is
    // written before the library opens, so the lists and the details both meet it.
    local_server::Database(TempDir() / "local_server" / "server.sqlite")
        .Run("UPDATE level SET rewards = '{not'");
    Open();
    Search("lantern");
    ClickWhenAnswered(*this, "ItemBtn");
    WaitForText("Hollowmere");
    // The details are already filled in here, so a missing star is their answer and not a page
    // still loading.
    EXPECT_FALSE(IsShown("Star1"));
    ClickWhenAnswered(*this, "PlayBtn1");
    ClickWhenAnswered(*this, "startGameBtn");
    WaitUntil("the run starts", [] { return Levels().IsLevelStarted; });
    // Counts that cannot be read come out as 0 and do not stop the start.
    EXPECT_EQ(Levels().GetCurrentLevelInfo()->SpecialRewardCount, 0);
}

TEST_F(LevelBrowser, TheDetailsCountANewFanWhereverTheFollowCameFrom) {
    Open();
    Search("lantern");
    ClickWhenAnswered(*this, "ItemBtn");
    // Seeing 0 first proves that the 1 below is a change made by the follow, not a count that
    // stood there before.
    WaitForText(engine::Localization::Translate("online_fans", {"count", "0"}));
    // As from the maker's profile, which opens over the details.
    constexpr std::int64_t kHouse = 1000;
    // The follow goes straight to the module and touches no control of the details, so they have
    // to learn of it from elsewhere.
    RequireModule<FriendModule>().FollowPlayer(kHouse);
    WaitForText(engine::Localization::Translate("online_fans", {"count", "1"}));
}

/// A house level's details, after the server's record of it has been given these fields.
class LevelDetails : public LevelBrowser, public testing::WithParamInterface<std::array<const char*, 3>> {};

TEST_P(LevelDetails, NameTheirTagRowsAndSayWhenNoDescriptionWasGiven) {
    // The third value is the text to wait for; an empty one means that there is none.
    const auto [description, kinds, shown] = GetParam();
    local_server::Database(TempDir() / "local_server" / "server.sqlite")
        .Run("UPDATE level SET description = ?1, system_tags = ?2", {description, kinds});
    Open();
    Search("lantern");
    ClickWhenAnswered(*this, "ItemBtn");
    WaitForText("Hollowmere");
    // Two blanks trim to nothing, so the first record must show the notice, while "Up the reeds"
    // must hide it.
    EXPECT_EQ(IsShown("NoDescText"), engine::unicode::Trim(description).empty())
        << "an empty description says so";
    // The first character is 0 for an empty string, so no kinds means no row, and "Rhythm" means
    // one.
    EXPECT_EQ(IsShown("SystemTags"), *kinds != 0) << "the row of kinds shows only with some";
    EXPECT_TRUE(ShowsText(engine::Localization::Translate("online_tags_players")));
    EXPECT_EQ(ShowsText(engine::Localization::Translate("online_tags_kind")), *kinds != 0);
    if (*shown) WaitForText(shown);
}

// The two records are opposites in both fields, so each expectation is met once as true and once
// as false.
INSTANTIATE_TEST_SUITE_P(Records, LevelDetails,
                         testing::Values(std::array<const char*, 3>{"  ", "", ""},
                                         std::array<const char*, 3>{"Up the reeds", "Rhythm",
                                                                    "Up the reeds"}));

TEST_F(LevelBrowser, TheDetailsShowTheLevelsModeAmongItsTagsFromTheirFirstOpening) {
    Open();
    Search("lantern");
    // Reads the grid anew on each call, because the details are closed and opened between the
    // visits.
    const auto tags = [&] {
        List<std::string> shown;
        for (const Ref<LevelTagItem>& tag : Find("Details/TagGrid")->GetComponentsInChildren<LevelTagItem>())
            shown.push_back(tag->Text->GetText());
        return shown;
    };
    const List<std::string> expected{engine::Localization::Translate("跑酷"),
                                     engine::Localization::Translate("common_custom_plus")};
    // The first visit is the strict one: tags that appear only once the details have been open
    // before would pass on the second alone.
    for (int visit = 0; visit < 2; ++visit) {
        ClickWhenAnswered(*this, "ItemBtn");
        WaitForText("Hollowmere");
        // A superset leaves room for the level's other tags and for any order.
        EXPECT_THAT(tags(), testing::IsSupersetOf(expected)) << "visit " << visit;
        Press(engine::Key::Escape);
        // Without this wait the second visit could find the old details still closing and read
        // their tags.
        WaitUntil("the details have closed", [&] { return !IsShown("Details"); });
    }
}

TEST_F(LevelBrowser, TheHouseLevelsSpeakThePlayersLanguage) {
    const engine::Json index = engine::Json::Parse(
        engine::Files::ReadText(app::FindShareRoot() / "builtin/house_levels/index.json").value());
    // Set before the library opens, so that the rows are built in this language from the start.
    engine::Localization::SetLanguage("zh_CN");
    for (const engine::Json& level : index.AsArray()) {
        List<std::string> texts{level["name"].AsString(), level["description"].AsString()};
        // The labels are one string parted by commas, so "a,b" gives two texts to look up beside
        // the name and the description.
        texts.Append(engine::unicode::Split(level["labels"].AsString(), ","));
        // A translation's key is "house:" followed by the text as the index has it, so a text
        // changed there needs its key changed too.
        for (const std::string& text : texts)
            EXPECT_TRUE(engine::Localization::Find("house:" + text)) << text;
    }
    Open();
    for (const char* name : {"提灯漫步", "芦苇阶梯", "飞蛾谷"}) WaitForText(name);
    // The English word still finds the level while its row shows the Chinese name: the translation
    // changes what is shown, not what is searched.
    Search("lantern");
    ClickWhenAnswered(*this, "ItemBtn");
    WaitForText("沿着沼泽边的灯火慢慢走");
    WaitForText("金币");
    EXPECT_TRUE(ShowsText(engine::Localization::Translate("track:Default"))) << "the built-in track's name";
    EXPECT_FALSE(ShowsText("Lantern Walk"));
    // The language is shared by the whole program, so it is put back for the tests that follow.
    engine::Localization::SetLanguage("en");
}

TEST_F(LevelBrowser, ADownloadThatEndsAfterItsPanelClosedStartsNothing) {
    Open();
    Search("lantern");
    ClickWhenAnswered(*this, "ItemBtn");
    Click("PlayBtn1");
    WaitFor("DeleteBtn");
    Click("DeleteBtn");
    // Gives the download time to end after its panel has gone. Checked at once, the three lines
    // below could pass merely because nothing had happened yet.
    Run(3);
    EXPECT_FALSE(Levels().IsLevelStarted);
    EXPECT_FALSE(IsShown("startGameBtn"));
    EXPECT_FALSE(IsShown("Alert/ReturnBtn"));
}

TEST_F(LevelBrowser, TypedTextIsSearchedAsTheChosenKindAfterADifficulty) {
    Open();
    ClickWhenAnswered(*this, "SearchTab");
    // A difficulty is chosen and its view closed first, so the search that follows must go by the
    // kind picked now and not by what the difficulty left behind.
    ClickWhenAnswered(*this, "DifficultyItem");
    ClickWhenAnswered(*this, "ViewCloseBtn");
    // None of the house's names holds this word, so only a search by tag can find the level.
    Search("Casual", "ByTag");
    WaitForText("Lantern Walk");
    EXPECT_FALSE(ShowsText("Moth Hollow"));
}

TEST_F(LevelBrowser, AListShownAgainAddsEachPageOnce) {
    // With the three of the house this makes 28 levels, enough for the list to need further pages.
    for (int number = 1; number <= 25; ++number) PostLevel(*this, fmt::format("Level {:02}", number));
    Open();
    // The latest levels are shown three times with other lists in between, so answers asked for by
    // an earlier showing may arrive during a later one.
    for (const char* tab : {"LatestTab", "RecommendedTab", "LatestTab", "MineTab", "LatestTab"})
        ClickWhenAnswered(*this, tab);
    WaitForText("Level 25");
    Post(engine::MouseMoveEvent{{640, 400}});
    // The wheel turns on every check, since one turn does not reach the end and further pages are
    // added on the way down.
    WaitUntil("the last page is listed", [&] {
        Post(engine::WheelEvent{{0, -3}});
        return ShowsText("Moth Hollow");
    });
    const List<std::string> names = Shown();
    // A set drops repeats, so 12 rows with 10 different names would give 10 against 12 and fail.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
        << fmt::format("{}", fmt::join(names, ", "));
}

TEST_F(LevelBrowser, ATagWithARestrictedWordIsNeverSent) {
    Open();
    Search("lantern");
    const auto openTags = [&] {
        ClickWhenAnswered(*this, "ItemBtn");
        ClickWhenAnswered(*this, "Details/LevelTagItem");
        WaitFor("TagEditor/InputField");
    };
    openTags();
    const std::string none = "None yet. Add up to three below.";
    WaitForText(none);
    SavePng(engine::test::PicturePath("hollowmere_level_tags_none.png"));
    // Both words take the same steps, so if only the second is found later, the steps themselves
    // are not the cause.
    for (const char* tag : {"shit", "Marshy"}) {
        TypeInto("TagEditor/InputField", tag);
        ClickWhenAnswered(*this, "MyTagAddBtn");
    }
    EXPECT_FALSE(ShowsText(none)) << "the player's own row holds a tag";
    // Editor and details are both closed, so that the tags are read again at the next opening and
    // not left over from the typing.
    ClickWhenAnswered(*this, "TagEditor/CloseBtn");
    ClickWhenAnswered(*this, "CloseBtn");

    openTags();
    // Once this tag is there the level's tags have arrived, which gives the absence of the other
    // one its meaning.
    WaitForText("Marshy");
    EXPECT_FALSE(ShowsText("shit"));
}

TEST_F(LevelBrowser, APraiseThatIsDroppedFailsAndTheNextGetsItsOwnAnswer) {
    List<std::string> heard;
    // The callbacks run after this function has returned, so they hold the name by value; the list
    // they add to lives until the test ends.
    const auto praise = [&](const std::string& who) {
        RequireModule<Praise>().OnPraise(
            "10001", [&heard, who](Ptr<PraiseInfo>) { heard.push_back(who + " praised"); },
            [&heard, who](int, const std::string&) { heard.push_back(who + " failed"); });
    };
    praise("first");
    // Drops the first request before its answer is taken. Both praise the same level, so only the
    // callback that is reached tells whose answer came.
    NetManager::GetInstance()->ClearQueue();
    praise("second");
    WaitUntil("the second is answered", [&] { return heard.Count() == 2; });
    // Leaves time for a stray third call, such as a late success for the first, which would break
    // the exact list below.
    Run(1);
    EXPECT_THAT(heard, testing::ElementsAre("first failed", "second praised"));
}

TEST_F(LevelBrowser, ATrackWhoseNameLeavesItsFolderMakesNoLevelWithTheSameMusic) {
    // A copy of the house's first level whose record names its track by a path, as a download that was not
    // read first left it on the device.
    List<engine::Archive::Entry> files = engine::Archive::Read(
        engine::Files::Read(app::FindShareRoot() / "builtin/house_levels/1.zip").value());
    // Taken by reference, so the changed record is in the list that is packed again below.
    for (engine::Archive::Entry& file : files)
        if (file.name == "info.qvi") {
            engine::Json record = engine::Json::Parse(engine::AsText(file.bytes));
            engine::Json music = record["AudioSavedInfoData"];
            // Joined to a folder, this name climbs four levels before it names a file.
            music.Set("Md5", "../../../../escaped");
            music.Set("AudioFileType", 2);
            record.Set("AudioSavedInfoData", music);
            file.bytes = Text(record.Dump());
        }
    // Unpacked where a download of this level would lie, and before the library opens, so that the
    // game finds it already on the device.
    engine::Archive::Unpack(engine::Archive::Pack(files), RemoteLevels().GetLevelDirectoryPath("10001"));

    Open();
    Search("lantern");
    ClickWhenAnswered(*this, "ItemBtn");
    ClickWhenAnswered(*this, "PlayBtn1");
    // The refusal may show either of two buttons; the next line clicks the one that is there.
    WaitUntil("the track cannot be had", [&] { return IsShown("returnBtn") || IsShown("Alert/ReturnBtn"); });
    ClickWhenAnswered(*this, IsShown("Alert/ReturnBtn") ? "Alert/ReturnBtn" : "returnBtn");
    // The details may have closed with the refusal, in which case the row opens them again.
    if (!IsShown("ShowMusicMakeBtn")) ClickWhenAnswered(*this, "ItemBtn");
    ClickWhenAnswered(*this, "ShowMusicMakeBtn");
    ClickWhenAnswered(*this, "MusicMakeBtn");
    ClickWhenAnswered(*this, "Alert/OkBtn");
    WaitForText(engine::Localization::Translate("common_make_with_same_music"));
    EXPECT_TRUE(Local().GetAllLevelInfo().empty());
    // Any name that contains the word counts, so a file saved with an ending added is found too.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TempDir()))
        EXPECT_EQ(entry.path().filename().string().find("escaped"), std::string::npos) << entry.path();
}

TEST_F(LevelBrowser, ASearchWhoseLevelsTheGameRefusesSaysSoAndNotThatNoneMatches) {
    const std::string none = engine::Localization::Translate("online_search_empty"),
                      refused = engine::Localization::Translate("online_list_refused");
    PostLevel(*this, "Far start");
    SpoilPackage(*this, "Far start", Bytes{1, 2, 3});
    Open();
    Search("Far start");
    // Comparing the whole list makes sure that this is the only row, so the button clicked next
    // can belong to no other level.
    WaitUntil("the level is found", [&] { return Shown() == List<std::string>{"Far start"}; });
    ClickWhenAnswered(*this, "ItemBtn");
    ClickWhenAnswered(*this, "PlayBtn1");
    WaitForText("This level cannot be opened: its package is damaged.");
    Click("Alert/ReturnBtn");
    Run(0.5);
    SavePng(engine::test::PicturePath("hollowmere_search_refused.png"));
    // The refused level was the only result, so the list is now empty for another reason than a
    // search without a match, and the words must tell the two apart.
    EXPECT_TRUE(ShowsText(refused));
    EXPECT_FALSE(ShowsText(none)) << "the server found the level";
    // Found again, it is left out at once, with the same words; a search that finds nothing says so.
    for (const auto& [text, said] : {std::pair("Far start", refused), std::pair("Nowhere at all", none)}) {
        TypeInto("ViewSearchInput", text);
        Click("ViewSearchBtn");
        WaitForText(said);
        EXPECT_TRUE(Shown().empty()) << text;
    }
    ClickWhenAnswered(*this, "ViewCloseBtn");
}

/// Each is offered as a level, and must leave neither a level nor a file behind.
TEST_F(LevelBrowser, ABadPackageGivesTheFailureLookAndLeavesNothing) {
    const std::string damaged = "This level cannot be opened: its package is damaged.";
    // Each entry pairs a package with the words its refusal must show. The third is 130 MiB of
    // blanks, which packs small and is stopped for its unpacked size. The last has a record beside
    // an entry that climbs two folders, so neither of the two may be kept.
    const struct {
        const char* name;
        Bytes package;
        std::string said;
    } packages[] = {
        {"Damaged", {1, 2, 3}, damaged},
        {"Without record", engine::Archive::Pack({{"data.qvd", Text("{}")}}), damaged},
        // More than any level unpacks to: large, not damaged.
        {"Bomb", engine::Archive::Pack({{"info.qvi", Bytes(130 << 20, ' ')}}),
         "This level cannot be opened: it is larger than the editor allows."},
        {"Escaping", engine::Archive::Pack({{"info.qvi", Text("{}")}, {"../../escaped.qvi", Text("{}")}}),
         damaged},
    };
    for (const auto& [name, package, said] : packages) {
        PostLevel(*this, name);
        SpoilPackage(*this, name, package);
    }
    Open();
    for (const auto& [name, package, said] : packages) {
        SCOPED_TRACE(name);
        Search(name);
        WaitUntil("the level is found", [&] { return Shown() == List<std::string>{name}; });
        // Held before the click, because the row leaves the list once its level is refused and the
        // id is still needed to find the folder.
        const Ptr<RemoteLevelInfo> level = Find("ItemBtn")->Parent()->GetComponent<LevelItem>()->GetData();
        ClickWhenAnswered(*this, "ItemBtn");
        ClickWhenAnswered(*this, "PlayBtn1");
        WaitForText(said);
        Click("Alert/ReturnBtn");
        // Closes the results, so that the next search can start again from its tab.
        ClickWhenAnswered(*this, "ViewCloseBtn");
        const std::filesystem::path folder = RemoteLevels().GetLevelDirectoryPath(std::to_string(level->id));
        EXPECT_FALSE(engine::Files::Exists(folder));
        // Two folders up from the level's own: for A/B/id the entry "../../escaped.qvi" would land
        // at A/escaped.qvi.
        EXPECT_FALSE(engine::Files::Exists(folder.parent_path().parent_path() / "escaped.qvi"));
    }
}

} // namespace
} // namespace Script
