/*
 * Follows levels from the device to the server and back: proven by a run, uploaded, listed,
 * played, edited, refused and withdrawn. Most tests click through the screens against the local
 * server, while those that need an exact answer or want to read a request point the uploads at a
 * scripted one. A level of the player's own is installed as "1" and can be sent only once it is
 * proven, so a test either plays that run or saves edit data already marked. Bad packages replace
 * those of levels posted before, and are then judged by the words shown, the lists and the files
 * left. The tests of the upload form start a game of their own for each look.
 */
#include "account/AccountModule.h"
#include "app/LevelUploads.h"
#include "economy/currency/CurrencyModule.h"
#include "engine/base/Base64.h"
#include "engine/files/Digest.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/Localization.h"
#include "engine/text/Pattern.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "levels/files/LevelSourceHandler.h"
#include "levels/play/LevelPlayUploadTrick.h"
#include "local_server/Database.h"
#include "net/protocol/NetManager.h"
#include "net/protocol/Uploader.h"
#include "net/resources/ResourceModule.h"
#include "net/resources/SentPictures.h"
#include "online_levels/browser/RemoteLevelList.h"
#include "online_levels/download/DownloadedLevels.h"
#include "online_levels/items/LevelItem.h"
#include "online_levels/items/RemoteLevelListItemBase.h"
#include "screens/results/CheckpointCompetePanel.h"
#include "shell/config/GameConfigData.h"
#include "shell/config/SourceNames.h"
#include "shell/game/events/PanelEvents.h"
#include "support/Allocations.h"
#include "support/HostilePackages.h"
#include "support/LevelGame.h"
#include "support/OnlineSteps.h"
#include "support/ScriptedServer.h"

#include <fstream>

namespace Script {
namespace {

class OnlineLevels : public LevelGame {
protected:
    static RemoteLevelList& Browser() { return RemoteLevelList::Get(); }

    void ClickWhenShown(std::string_view path) { ClickWhenAnswered(*this, path); }

    // MyLevel leads to the player's own levels, and any other value to the online library.
    void Open(StartGamePanelButton button) {
        UIEventDispatcher::GetInstance()->GetPanel<StartGamePanel>()->Show();
        ClickWhenShown(button == StartGamePanelButton::MyLevel ? "MyLevelBtn" : "LevelLibBtn");
    }

    // The qualified name is needed: inside this class the bare one would find this method, which
    // takes no argument.
    void LeaveResult() { Script::LeaveResult(*this); }

    /// The whole way from the list of own levels to the server.
    void ProveAndUpload() {
        // The button clicked next belongs to the panel of success, so waiting for it also waits
        // for the server to have taken the level.
        ProveAndSend();
        ClickWhenShown("btnSuccessPanelConfrim");
        ClickWhenShown("closeBtn");
    }

    /// From the list of own levels to the upload form's sending; what is given happens just before it sends.
    void ProveAndSend(const std::function<void()>& beforeSending = {}) {
        // A short level, since the proof has to be run from its start to its end.
        Install(HandMadeLevel{.length = 20});
        // Fresh edit data carries no mark of a proof, which is why the upload button leads to the
        // prompt and a run and not straight to the form.
        const auto editData = Make<LevelEditData>();
        Local().SaveLevelFile(LevelFileName::kEdit, "1", editData);
        Open(StartGamePanelButton::MyLevel);
        ClickWhenShown("uploadBtn");
        ClickWhenShown("LevelUploadPromptPanel/OkBtn");
        WaitForText("Start from the beginning and reach the end");
        // Raised once the run has proven the level; the form can be filled in only after the
        // result has been left.
        Await(Levels().LevelCanBeUploadedEvent);
        LeaveResult();

        ClickWhenShown("openSelectTag");
        // Four kinds are clicked but the level ends with three: the fourth pushes out the first,
        // so "Casual" is missing from what the server lists as "Rhythm,Speed,Maze".
        for (const char* kind : {"Casual", "Rhythm", "Speed", "Maze"}) Click(kind);
        Click("sureBtn");
        TypeInto("LevelName", "Reeds");
        // Looks like markup on purpose, so that a reader can check that the details show it as it
        // was typed.
        TypeInto("LevelDesc", "<color=red>wet</color>");
        // The form is filled in but nothing is sent yet, so a change made to the level here goes
        // into the upload. The test is needed because calling an empty std::function throws.
        if (beforeSending) beforeSending();
        Click("UploadBtn");
        ClickWhenShown("agreeBtn");
    }

    /// Posts a level by that name, finds it in the lists and plays it, as another player would.
    void PlayPostedLevel(const std::string& name) {
        // Posted before the library opens, so the list fetched then has it on top, and the first
        // row's button is the one for this level.
        PostLevel(*this, name);
        Open(StartGamePanelButton::LevelLib);
        WaitForText(name);
        ClickWhenShown("ItemBtn");
        ClickWhenShown("PlayBtn1");
        ClickWhenShown("startGameBtn");
    }

    /// Back closes the alert over the upload form, and leaves the form open.
    void ExpectBackClosesTheAlertAlone() {
        Press(engine::Key::Escape);
        // The key takes effect over the next frames; checked at once, the alert would still be
        // there.
        Frames(3);
        EXPECT_FALSE(IsShown("Alert"));
        EXPECT_TRUE(IsShown("UploadBtn")) << "the form stays open";
    }

    // Gives the data of the first row. It is the row's own object and no copy, so a pointer kept
    // from here shows counts that change later, as the passes do after a run.
    Ptr<RemoteLevelInfo> Listed() {
        WaitFor("ItemBtn");
        return Find("ItemBtn")->Parent()->GetComponent<LevelItem>()->GetData();
    }
};

TEST_F(OnlineLevels, ALevelIsProvenUploadedFoundPlayedDiscussedEditedAndWithdrawnButNotPraisedByItsMaker) {
    ProveAndUpload();
    EXPECT_EQ(Local().GetLevelInfo("1")->Name, "Reeds");

    Open(StartGamePanelButton::LevelLib);
    ClickWhenShown("SearchTab");
    TypeInto("SearchInput", "reeds");
    Click("SearchBtn");
    const Ptr<RemoteLevelInfo> listed = Listed();
    // The upload writes the server's id, as text, into the local level, which ties the two records
    // together.
    EXPECT_EQ(Local().GetLevelInfo("1")->RemoteId, std::to_string(listed->id));
    EXPECT_EQ(listed->sysLabel, "Rhythm,Speed,Maze");
    ClickWhenShown("ItemBtn");
    WaitForText("<color=red>wet</color>");
    const auto coins = [] { return RequireModule<CurrencyModule>().GetCurrencyCount(CurrencyType::Coin); };
    // Taken before the run, so that the check after it compares against the player's real sum and
    // not a fixed number.
    const auto coinsBefore = coins();
    ClickWhenShown("PlayBtn1");
    ClickWhenShown("startGameBtn");
    Await(Levels().LevelPassEvent);
    // The level counts as remote even for its maker, because it was started from the library.
    EXPECT_EQ(Levels().CurrentLevelType, LevelType::Remote);
    // The maker's own praise is refused, there and on the details, and says why.
    const std::string ownPraise = engine::Localization::Translate("net_error_like_self");
    ClickWhenShown("CheckpointCompetePanel/praise");
    EXPECT_FALSE(IsShown("CheckpointCompetePanel/Stones"))
        << "a level without moonstones leaves no band for them";
    WaitForText(ownPraise);
    ClickWhenShown("Alert/ReturnBtn");
    // Read through the pointer taken before the run: the refused praise must leave it at 0, while
    // the pass has raised the other count to 1.
    EXPECT_EQ(listed->up, 0);
    EXPECT_EQ(listed->passNum, 1);
    EXPECT_EQ(coins(), coinsBefore) << "a remote level pays nothing";
    LeaveResult();

    ClickWhenShown("PraiseBtn");
    WaitForText(ownPraise);
    ClickWhenShown("Alert/ReturnBtn");
    ClickWhenShown("commentToggle");
    TypeInto("inputField", "Well paced");
    ClickWhenShown("sendBtn");
    WaitForText("#1");
    // Dated as the rest of the game dates, the day above the time.
    EXPECT_TRUE(engine::Pattern(R"(^\d{4}/\d{2}/\d{2}\n\d{2}:\d{2}:\d{2}$)")
                    .Matches(Find("dateText")->GetComponent<engine::Text>()->GetText()))
        << Find("dateText")->GetComponent<engine::Text>()->GetText();
    ClickWhenShown("intorToggle");
    ClickWhenShown("ModLevelInfo");
    // The blanks around the words are there to be dropped: the list further down must give "Dry
    // now".
    TypeInto("IntroField", " Dry now ");
    Click("CommitBtn");
    WaitForText("Saved");
    Press(engine::Key::Escape);

    ClickWhenShown("MineTab");
    ClickWhenShown("UploadedTab");
    WaitFor("DeleteBtn");
    // Asks for the row again, since this is another list than the one searched at the beginning.
    EXPECT_EQ(Listed()->description, "Dry now");
    // The maker's own run reached the end, so the progress stands at 100.
    EXPECT_EQ(Listed()->userSchedule, 100);
    EXPECT_EQ(Listed()->up, 0);
    ClickWhenShown("DeleteBtn");
    ClickWhenShown("btnDelete");
    WaitForText("Deleted.");
    // It was the player's only upload, so deleting it must leave no row at all.
    EXPECT_EQ(Browser().GetVisableCount(), 0);
}

TEST_F(OnlineLevels, AListPagesByWheelWithTwentyItemsAndADamagedPackageLeavesNothing) {
    for (int number = 1; number <= 35; ++number) PostLevel(*this, fmt::format("Level {:02}", number));
    // Three bytes make no archive, so this level can be listed but not opened.
    SpoilPackage(*this, "Level 35", {1, 2, 3});
    Open(StartGamePanelButton::LevelLib);
    WaitForText("Level 35");
    // Only the first page has been asked for so far, and it holds 10.
    EXPECT_EQ(Browser().GetVisableCount(), 10);

    // The newest level is on top, so this is the id of the spoiled one.
    const std::string newest = std::to_string(Listed()->id);
    ClickWhenShown("ItemBtn");
    ClickWhenShown("PlayBtn1");
    WaitForText("This level cannot be opened: its package is damaged.");
    EXPECT_FALSE(RemoteLevels().IsLevelDirectoryExist(newest));
    Click("Alert/ReturnBtn");

    // Each check turns the wheel once more, until the house's levels at the very end come into
    // view.
    WaitUntil("the last page is listed", [&] {
        Post(engine::WheelEvent{{0, -3}});
        return ShowsText("Lantern Walk");
    });
    // Below the 35 come the three levels of the house; the pool keeps the last 20 of all 38.
    EXPECT_EQ(Browser().GetVisableCount(), RemoteLevelList::MAX);
    // The 20 that are kept are the three of the house and levels 01 to 17, so 17 is the topmost
    // still there and 18 is already gone.
    EXPECT_TRUE(ShowsText("Level 17"));
    EXPECT_FALSE(ShowsText("Level 18"));
}

TEST_F(OnlineLevels, ACoverIsReadOnceAsideAtItsCardsSizeAndOnePastALevelsPictureShowsThePlaceholder) {
    // Stored as a server that checks nothing would keep them.
    {
        // Lives only inside this block, so the connection is closed before the game asks for the
        // covers.
        local_server::Database db(TempDir() / "local_server" / "server.sqlite");
        // Names the file by the digest of its content, so the same picture gives the same path,
        // which is why the row may be replaced. Returns the path for the level's record to name.
        const auto store = [&](engine::Vec2i size) {
            const Bytes file = engine::Picture(size, {200, 120, 80, 255}).EncodePng();
            const std::string path = "uploads/" + engine::Digest::Md5(engine::AsText(file));
            db.Run("INSERT OR REPLACE INTO upload VALUES (?, ?)", {path, engine::Base64::Encode(file)});
            return path;
        };
        // The first size is one that a level's cover may have; the second lies past the limit and
        // must never reach the screen.
        const std::string within = store({2048, 1024}), past = store({8192, 8192});
        for (const auto& [id, cover] : {std::pair{30001, within}, std::pair{30002, past}})
            db.Run("INSERT INTO level VALUES (?1, ?2, ?3, '', 'Default', 20, 0, '', '', '', ?4, 0, 0)",
                   {id, RequireModule<AccountModule>().GetIndex(), fmt::format("Covered {}", id), cover});
    }
    // Compared by identity below: a card that still holds this very sprite has not been given a
    // cover.
    const Ptr<engine::Sprite> placeholder = ResourceModule::GetInternallySprite("thumbs/remote");
    // Looks the card up on every call, because the rows are built again at each opening. An empty
    // reference means not listed yet, which the waits below treat as false.
    const auto card = [&](std::int64_t id) {
        for (const auto& item : Find("Canvas")->GetComponentsInChildren<RemoteLevelListItemBase>())
            if (item->GetData() && item->GetData()->id == id) return item;
        return Ref<RemoteLevelListItemBase>();
    };
    // Counts how often the cached file of this level's cover has been read since the game started.
    const auto reads = [](std::int64_t id) {
        return SentPictures::Reads(
            ResourceModule::GetImagePathFromCache(fmt::format("{}.remotelevelthumb", id)));
    };
    // The second opening has to make do with what the first one read, so the counts must still be
    // 1 after it.
    for (int opening = 0; opening < 2; ++opening) {
        Open(StartGamePanelButton::LevelLib);
        ClickWhenShown("LatestTab");
        WaitUntil("both are listed", [&] { return card(30001) && card(30002); });
        WaitUntil("the cover is read", [&] { return card(30001)->Thumb->GetSprite() != placeholder; });
        // Leaves time for the oversized cover to appear if it were going to, now that the other
        // one has.
        Frames(10);
        EXPECT_EQ(card(30002)->Thumb->GetSprite(), placeholder);
        const Ptr<engine::Texture> texture = card(30001)->Thumb->GetSprite()->texture;
        // The size on screen is rounded up and given one pixel more: a card 200.4 wide allows a
        // texture of up to 202.
        const Vec2 drawn = engine::RectTransform::Of(*card(30001)->Thumb->Owner())->ScreenRect().Size();
        EXPECT_LE(texture->Width(), std::ceil(drawn.x) + 1);
        EXPECT_LE(texture->Height(), std::ceil(drawn.y) + 1);
        // Four bytes for each pixel and nothing beside them: 200 by 100 must keep 80,000 bytes, so
        // neither the full picture nor smaller copies stay with it.
        EXPECT_EQ(texture->PixelBytesKept(), std::size_t{4} * texture->Width() * texture->Height());
        EXPECT_EQ(reads(30001), 1) << "at opening " << opening;
        EXPECT_EQ(reads(30002), 1) << "its head alone";
        Press(engine::Key::Escape);
    }
}

TEST_F(OnlineLevels, AnotherPlayersLevelIsReadOnceOnItsWayToPlay) {
    PlayPostedLevel("Reeds");
    WaitUntil("the level has started", [] { return Levels().IsLevelStarted; });
    // Another player's level runs as a remote one, the same way as the maker's own from the
    // library.
    EXPECT_EQ(Levels().CurrentLevelType, LevelType::Remote);
    // Its package was read whole on arrival, and that reading serves every check and the play.
    EXPECT_EQ(RemoteLevels().StageReads(), 0);
}

TEST_F(OnlineLevels, BackOnTheCardOfANewBestLeavesEveryDeathAfterItAWayOn) {
    PlayPostedLevel("Reeds");
    // Running again means a started level and a living runner together; the card must be gone as
    // well, since it could lie over a run that goes on.
    const auto runsAgain = [this](const std::string& after) {
        WaitUntil(after, [] { return Levels().IsLevelStarted && !Runner().IsDead(); }, 6);
        EXPECT_FALSE(IsShown("NewProcessPanel")) << after;
    };
    // Nothing is pressed here: the runner is left to die by itself, so the deaths follow one
    // another with no key in between.
    const auto dies = [this] { WaitUntil("the runner dies", [] { return Runner().IsDead(); }); };
    // The first death is a new best, whose card shows at once, before the runner has finished dying.
    WaitForText("New best!");
    // Lets the runner go on dying with the card up, so that Back arrives in the middle of it.
    Run(0.5);
    Press(engine::Key::Escape);
    runsAgain("Back on the card");
    // The deaths after it have no card and start again by themselves, until the fifth in a row with no key
    // pressed pauses the level; Back on that pause goes on, and so does the death after it.
    for (int death = 2; death <= 4; ++death) {
        // Each round waits for the death before the new run; the other way round, the run before
        // it would already satisfy the check.
        dies();
        runsAgain(fmt::format("death {} after Back on the card", death));
    }
    dies();
    WaitFor("PlayPauseOptionPanel");
    Press(engine::Key::Escape);
    runsAgain("Back on the pause of the fifth death");
    dies();
    runsAgain("the death after that pause");
}

TEST_F(OnlineLevels, APackageThatTheGameRefusesIsExplainedAndLeavesTheLists) {
    PostLevel(*this, "Far start");
    // Takes the first of the shared packages, and the words expected below are those for that one,
    // so the order of that list matters here.
    SpoilPackage(*this, "Far start", HostilePackages().front().bytes);
    Open(StartGamePanelButton::LevelLib);
    WaitForText("Far start");
    ClickWhenShown("ItemBtn");
    ClickWhenShown("PlayBtn1");
    // The words for every level that lies off the stage, and what of this one the reader found.
    WaitForText(
        "This level cannot be opened: some of it lies off the stage. The reason: a number that the game "
        "cannot use.");
    SavePng(engine::test::PicturePath("hollowmere_OnlineLevels_refused.png"));
    Click("Alert/ReturnBtn");
    // Gives the list time to drop the row once the alert has closed.
    Run(0.5);
    EXPECT_FALSE(ShowsText("Far start"));
    // Only the refused level goes; the others of the same list stay.
    EXPECT_TRUE(ShowsText("Lantern Walk"));
}

TEST_F(OnlineLevels, AProofThatAWallHoldsSaysHowToEndItWhereThePauseLeavesItAndEndsThere) {
    HandMadeLevel level{.length = 20};
    // Stones in rows 2 to 5 of column 8 make a wall four high, too much for a runner that nobody
    // steers.
    for (int row = 2; row < 6; ++row) level.Put(kStone, 8, row);
    Install(level);
    Local().SaveLevelFile(LevelFileName::kEdit, "1", Make<LevelEditData>());
    Open(StartGamePanelButton::MyLevel);
    ClickWhenShown("uploadBtn");
    ClickWhenShown("LevelUploadPromptPanel/OkBtn");
    const std::string said = engine::Localization::Translate("upload_run_over");
    WaitUntil("the wall holds the runner", [&] { return ShowsText(said); });
    // The runner stands before the column of the wall, so it was held there and did not pass.
    EXPECT_LT(Runner().GetPosition().x, 8);

    // The words wait below the pause, which holds the way out that they name.
    Press(engine::Key::Escape);
    WaitFor("PlayPauseOptionPanel/QuitBtn");
    EXPECT_FALSE(ShowsText(said));
    // Going on brings the same words back, because the runner still stands at the wall.
    Click("PlayPauseOptionPanel/ContinueBtn");
    WaitUntil("the run goes on", [&] { return ShowsText(said); });
    Press(engine::Key::Escape);
    WaitFor("PlayPauseOptionPanel/QuitBtn");
    Click("PlayPauseOptionPanel/QuitBtn");
    WaitUntil("the proof has ended", [] { return !Levels().IsLevelStarted; });
    // Time for words that might still be on their way, so that the check below covers more than
    // the moment of quitting.
    Run(1);
    EXPECT_FALSE(ShowsText(said));
    // A run that was quit proves nothing, so the level stays without the mark that an upload
    // needs.
    EXPECT_FALSE(Local().GetLevelEditData("1")->CanBeUpload);
}

TEST_F(OnlineLevels, EveryProofThatBeginsAgainstAWallSaysHowToEndIt) {
    HandMadeLevel level{.length = 20};
    // The wall is in column 1, so the runner meets it as soon as the run begins.
    for (int row = 2; row < 6; ++row) level.Put(kStone, 1, row);
    const std::string said = engine::Localization::Translate("upload_run_over");
    // Two proofs in one game: anything that the first leaves behind, such as a note that the words
    // were already shown, would silence the second.
    for (int proof = 0; proof < 2; ++proof) {
        // Starts the proving run directly, without the list and the prompt. Each run gets a new
        // trick.
        Play(level, Make<LevelPlayUploadTrick>());
        WaitUntil("the wall holds the runner", [&] { return ShowsText(said); });
        Levels().QuitLevel();
        // The level must have ended before the next one starts, or the second round would begin in
        // the first one's run.
        WaitUntil("the proof has ended", [] { return !Levels().IsLevelStarted; });
    }
}

TEST_F(OnlineLevels, APackageOfAFewKilobytesThatWouldCoverGigabytesIsRefusedBeforeAnyOfItIsMade) {
    // Kept in a variable because the iterator found next points into it.
    const std::vector<HostilePackage> packages = HostilePackages();
    const auto costly =
        std::ranges::find(packages, "a group of pictures larger than the stage", &HostilePackage::fault);
    // The package is found by the wording of its fault. Should that wording change, the test stops
    // here and does not read past the end.
    ASSERT_NE(costly, packages.end());
    PostLevel(*this, "Mire");
    SpoilPackage(*this, "Mire", costly->bytes);
    Open(StartGamePanelButton::LevelLib);
    WaitForText("Mire");
    ClickWhenShown("ItemBtn");
    // The result is dropped: taking the peak here starts a new one, so the limit below covers only
    // what happens from the click on.
    engine::test::TakePeakBytesInUse();
    ClickWhenShown("PlayBtn1");
    WaitForText("This level cannot be opened: it is larger than the editor allows.");
    // 64 << 20 is 67,108,864 bytes. The peak is compared only where allocations are counted, since
    // it would mean nothing elsewhere.
    if (engine::test::AllocationsAreCounted()) EXPECT_LT(engine::test::TakePeakBytesInUse(), 64 << 20);
    // Refused before play began: there is neither a trick nor a handler of a half-made level.
    EXPECT_FALSE(Levels().CurrentTrick || Levels().GetLevelHandler());
    Click("Alert/ReturnBtn");
}

TEST_F(OnlineLevels, TheUploadFormWaitsForWordsKeepsTagsBareAndIsADialog) {
    Install(HandMadeLevel{.length = 20});
    const auto proven = Make<LevelEditData>();
    // Marks the level as proven, so the upload button opens the form at once with no run before
    // it.
    proven->CanBeUpload = true;
    Local().SaveLevelFile(LevelFileName::kEdit, "1", proven);
    Open(StartGamePanelButton::MyLevel);
    ClickWhenShown("uploadBtn");
    WaitFor("openSelectTag");
    TypeInto("LevelTag", "  moth  ");
    Click("TagAddBtn");
    EXPECT_TRUE(ShowsText("moth"));
    // Two blanks were typed on each side, so either of these texts would mean that they were kept.
    EXPECT_FALSE(ShowsText(" moth") || ShowsText("moth ")) << "the blanks around a tag are no part of it";

    // Escape in a field of the form cancels the form, as its cross does.
    TypeInto("LevelDesc", "Half a description");
    Press(engine::Key::Escape);
    Frames(3);
    EXPECT_FALSE(IsShown("openSelectTag"));
    EXPECT_TRUE(IsShown("LevelFileList"));
    EXPECT_FALSE(IsShown("Alert"));
    // The form was cancelled and not merely hidden, so it is opened afresh for the second half of
    // the test.
    ClickWhenShown("uploadBtn");

    int suggestions = 0;
    // Counts the suggestions that the server has answered; the last line waits for the one that
    // was sent with words in both fields.
    NetManager::GetInstance()->CommandDoneEvent += [&](const Ptr<RequestMessage>& command) {
        if (command->GetCmdID() == CmdId::SystemTagSuggest) ++suggestions;
    };
    Click("openSelectTag");
    Click("tagSuggestOpen");
    const auto submit = Find("tagSuggestOK")->GetComponent<engine::Button>();
    // Both fields empty, a title of blanks, and a content of blanks: in each case one field at
    // least has no words, which must keep the button off.
    for (const auto& [title, content] : {std::pair("", ""), {"   ", "Bog runs"}, {"Swamp", "  "}}) {
        TypeInto("suggestTitleInput", title);
        TypeInto("suggestContextInput", content);
        EXPECT_FALSE(submit->IsInteractable()) << "'" << title << "' / '" << content << "'";
        // Typed again to bring the focus back to the title, so that Enter is pressed there and not
        // in the content.
        TypeInto("suggestTitleInput", title);
        Press(engine::Key::Return);
        EXPECT_TRUE(IsShown("suggestObj")) << "Enter sends nothing without words";
    }
    // The content goes first this time, which leaves the focus in the title for Enter.
    TypeInto("suggestContextInput", "Bog runs");
    TypeInto("suggestTitleInput", "Swamp");
    EXPECT_TRUE(submit->IsInteractable());
    Press(engine::Key::Return);
    WaitForText("Sent");
    EXPECT_FALSE(IsShown("suggestObj")) << "Enter in the title sends, as Submit does";
    WaitUntil("the suggestion is answered", [&] { return suggestions == 1; });
}

/// A level that has been proven, with its upload form open at its kinds.
void OpenTheKinds(LevelDriver& game) {
    // The level and its edit data are set through the class and the clicks go through the driver,
    // so the game given here must already be running.
    LevelDriver::Install(HandMadeLevel{.length = 20});
    const auto proven = Make<LevelEditData>();
    proven->CanBeUpload = true;
    LevelDriver::Local().SaveLevelFile(LevelFileName::kEdit, "1", proven);
    UIEventDispatcher::GetInstance()->GetPanel<StartGamePanel>()->Show();
    ClickWhenAnswered(game, "MyLevelBtn");
    ClickWhenAnswered(game, "uploadBtn");
    game.Click("openSelectTag");
}

TEST(UploadForm, TheKindsWaitForOneAndTheFormSaysWhatItLacksBeforeTheMusicsAgreement) {
    // The form of the screen is fixed when the driver is made, so each look gets a game of its
    // own, which ends with the round.
    engine::test::ForEachLook([&](const engine::test::Look& look) {
        LevelDriver game({.form = look.form});
        OpenTheKinds(game);
        game.Run(0.5);
        const auto lit = [&] {
            return game.Find("sureBtn")->GetComponent<engine::Button>()->IsInteractable();
        };
        game.SavePng(
            engine::test::PicturePath(fmt::format("hollowmere_upload_kinds_none_{}.png", look.Name())));
        EXPECT_FALSE(lit()) << "nothing is chosen, " << look.Name();
        game.Click("Casual");
        EXPECT_TRUE(lit()) << look.Name();
        // A second click on a kind takes it back, so none is chosen and the button must go off
        // again.
        game.Click("Casual");
        EXPECT_FALSE(lit()) << "and none again, " << look.Name();
        // Closes only the kinds; the form below stays open and can be sent without one.
        game.Press(engine::Key::Escape);
        game.Frames(3);
        // Sent with no kind: the form says so, and no agreement is asked for first.
        game.TypeInto("LevelName", "Reeds");
        game.Click("UploadBtn");
        game.Run(0.3);
        EXPECT_TRUE(game.ShowsText(engine::Localization::Translate("至少选择一项标签"))) << look.Name();
        EXPECT_FALSE(game.IsShown("agreeBtn")) << look.Name();
    });
    // The looks differ in language too, and the language outlives each game, so it is put back
    // once for the tests that follow.
    engine::Localization::SetLanguage("en");
}

TEST(UploadForm, TheSuggestionWaitsForWordsAndBackClosesOneLayerAtATimeInEachFormAndLanguage) {
    engine::test::ForEachLook([&](const engine::test::Look& look) {
        LevelDriver game({.form = look.form});
        OpenTheKinds(game);
        game.Click("tagSuggestOpen");
        game.Run(0.5);
        game.SavePng(
            engine::test::PicturePath(fmt::format("hollowmere_upload_suggestion_empty_{}.png", look.Name())));
        EXPECT_FALSE(game.Find("tagSuggestOK")->GetComponent<engine::Button>()->IsInteractable())
            << look.Name();
        game.Press(engine::Key::Escape);
        game.Frames(3);
        EXPECT_FALSE(game.IsShown("suggestObj")) << look.Name();
        // An assertion here leaves only this look's function. It stops the round because the
        // second Back would mean something else if the kinds were already closed.
        ASSERT_TRUE(game.IsShown("sureBtn")) << "Back closes the suggestion alone, " << look.Name();
        // The first Back took the suggestion away, and this one leaves the kinds and goes back to
        // the list of levels, with no alert asking.
        game.Press(engine::Key::Escape);
        game.Frames(3);
        EXPECT_FALSE(game.IsShown("sureBtn")) << look.Name();
        EXPECT_TRUE(game.IsShown("LevelFileList")) << look.Name();
        EXPECT_FALSE(game.IsShown("Alert")) << look.Name();
    });
    engine::Localization::SetLanguage("en");
}

TEST_F(OnlineLevels, AnUploadOrACoverThatTheServerRefusesSaysWhyInThePlayersWords) {
    ScriptedServer server;
    // From here on uploads go to the scripted server, so the replies must be set before anything
    // is sent.
    GameConfigData::SetUploadFileServer(server.Origin() + "/");
    // The session is part of the path, so a reply has to be filed under it to be found for the
    // game's request.
    const std::string session = ";jsessionid=" + RequireModule<AccountModule>().GetJSession();
    // The music is accepted, so the upload gets as far as the level itself, which is what gets
    // refused.
    server.Reply("res/addEditMusic" + session, R"({"errCode": 0, "resId": 7})");
    server.Reply("game/addEditGame" + session,
                 R"({"errCode": -99998, "reason": {"term": "level_over_kind_count", "values": {"count": "3",
                     "kind": "641"}}})");
    ProveAndSend();
    const std::string refused = engine::Localization::Translate("net_error_bad_file");
    // The answer holds only a term and its values; the game makes the sentence. A count of 3 and
    // the kind 641 become "more than 3 objects" and the name that the game has for 641.
    WaitForText(refused + " The reason: more than 3 objects of the kind “" + SourceName(641) +
                "”, counting those in groups.");
    SavePng(engine::test::PicturePath("hollowmere_upload_refused.png"));
    ExpectBackClosesTheAlertAlone();

    server.Reply("game/editGame" + session,
                 R"({"errCode": -99998, "reason": {"term": "level_over_picture_unreadable", "values": {}}})");
    // Empty until the answer comes, which keeps "not answered yet" apart from an error without
    // words.
    std::optional<std::string> said;
    // Called directly, with no panel in between, so the error text is checked as the callback
    // receives it.
    RemoteLevels().ModifyRemoteInfo("10010", "Dry now", std::nullopt,
                                    [&](bool, const std::string& error) { said = error; });
    WaitUntil("the server has answered", [&] { return said.has_value(); });
    EXPECT_EQ(*said, refused + " The reason: a picture that cannot be shown.");
}

TEST_F(OnlineLevels, MusicThatTheServerRefusesForItsSizeSaysWhyInThePlayersWords) {
    ScriptedServer server;
    GameConfigData::SetUploadFileServer(server.Origin() + "/");
    const std::string session = ";jsessionid=" + RequireModule<AccountModule>().GetJSession();
    // One byte over what a track may take. The refusal comes from the real check, so the reply
    // carries the same reason that this check gives and not one written by hand.
    const auto refusal = app::MusicCheck()(Bytes(LevelLimits::kTrackBytes + 1, 0));
    ASSERT_TRUE(refusal);
    server.Reply(
        "res/addEditMusic" + session,
        engine::Json(engine::Json::Members{{"errCode", -99998}, {"reason", refusal->reason}}).Dump());
    ProveAndSend();
    // The word joiner before the unit has no width but is part of the text, so the expected words
    // must hold it as well.
    WaitForText(engine::Localization::Translate("net_error_bad_file") +
                " The reason: music of more than the 10 \u2060MB that a track may take.");
    ExpectBackClosesTheAlertAlone();
}

TEST_F(OnlineLevels, AnUploadLargerThanTheServerReadsOfARequestSaysItsSizeInThePlayersWords) {
    // The store keeps what another server let the player fetch as a track, whatever its size, and the game
    // sends a level's track as the store has it.
    ProveAndSend([&] {
        // 17 << 20 is 17,825,792 bytes, so the music alone is past the 16 MB, whatever the other
        // fields add.
        const Bytes music(std::size_t{17} << 20, 0);
        const auto track = Make<AudioSavedInfo>();
        track->AudioFileType = AudioFileInfoType::Custom;
        track->Name = "Long night.mp3";
        // The digest is taken from the very bytes that are saved, so the record and the stored
        // track agree.
        track->Md5 = engine::Digest::Md5(music);
        ASSERT_TRUE(Music().SaveAudio(track, music));
        // Given to the level after its proof and just before the sending, so the run itself was
        // played with the level's former music.
        Local().GetLevelInfo("1")->AudioSavedInfoData = track;
    });
    WaitForText(engine::Localization::Translate("net_error_bad_file") +
                " The reason: an upload of more than the 16 \u2060MB that the server takes at once.");
    ExpectBackClosesTheAlertAlone();
}

TEST_F(OnlineLevels, AnUploadSendsItsFieldsInOrderAndAPackageThatUnzipOpens) {
    // The blanks around the name are there to be dropped: both the field and the file name further
    // down must be "Moss".
    Install(HandMadeLevel{.name = " Moss ", .length = 20});
    const Bytes thumbnail = engine::Picture({8, 4}, {40, 60, 90, 255}).EncodePng();
    // Saved before the upload, because the last part of the request is read from this picture.
    LevelSourceHandler(LevelType::Local, "1").SaveImage(thumbnail, LevelFileName::kLargeThumb);
    ScriptedServer server;
    server.Reply("", R"({"errCode": 0, "gameId": 10010})");
    GameConfigData::SetUploadFileServer(server.Origin() + "/");
    bool isAnswered = false;
    // Sends without the form, so that the request depends only on what is given here.
    Levels().UploadLevel(Local().GetLevelInfo("1"), "mossy", "Casual",
                         {.complete = [&](const Bytes&) { isAnswered = true; }});
    WaitUntil("the server has answered", [&] { return isAnswered; });

    const List<ScriptedServer::Request> requests = server.TakeRequests();
    // Stops the test when there is no request, since the lines below read the first one.
    ASSERT_EQ(requests.Count(), 1);
    EXPECT_THAT(requests[0].contentType, testing::HasSubstr("multipart/form-data"));
    const List<ScriptedServer::Part>& parts = requests[0].parts;
    List<std::string> names;
    for (const ScriptedServer::Part& part : parts) names.push_back(part.name);
    // An exact match in order: a field that is added, dropped or moved fails here, and the numbers
    // used below would have to follow.
    EXPECT_THAT(names, testing::ElementsAre("parentId", "continueTime", "gameName", "description",
                                            "musicName", "resStr", "levelmode", "version", "gameStr",
                                            "labelStr", "sysLabel", "file_game_asset", "file_game_image_l"));
    // The check of the names lets the test go on, so this one stops it before a part is read that
    // is not there.
    ASSERT_EQ(parts.Count(), 13);
    EXPECT_EQ(parts[2].content, "Moss");
    EXPECT_EQ(parts[8].content, R"({"SpecialRewardCount":0,"RewardCount":0})");
    EXPECT_EQ(parts[11].filename, "Moss");
    EXPECT_EQ(parts[12].filename, LevelFileName::kLargeThumb);
    // The picture must arrive byte for byte, neither encoded again nor cut at a zero.
    EXPECT_EQ(parts[12].content, std::string(engine::AsText(thumbnail)));

    // Only the check with the outside tool is skipped; everything above has already been compared.
    if (!std::filesystem::exists("/usr/bin/unzip")) GTEST_SKIP() << "unzip is not installed";
    const std::filesystem::path package = TempDir() / "package.zip";
    // The stream is a temporary that closes at the end of the line, so the whole file is written
    // before unzip reads it.
    std::ofstream(package, std::ios::binary) << parts[11].content;
    // With -t unzip tests the archive and unpacks nothing to disk; it ends with 0 when every entry
    // is sound.
    EXPECT_EQ(std::system(fmt::format("/usr/bin/unzip -tq '{}' > /dev/null", package.string()).c_str()), 0);
}

} // namespace
} // namespace Script
