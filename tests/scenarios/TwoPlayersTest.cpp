/*
 * Follows one level through its online life between two players on a local server. The maker
 * builds and uploads it; the other finds, downloads, plays, praises and comments on it and follows
 * the maker; the maker then sees all this, edits the text and deletes the level, and the other no
 * longer finds it. Each player is a GameDriver on its own data root, and what passes between them
 * goes through the server. The steps build on one another, so their order matters.
 */
#include "account/AccountModule.h"
#include "account/friends/FriendModule.h"
#include "account/profile/AccountPanel.h"
#include "account/profile/OtherPlayerPanel.h"
#include "core/events/UIEventDispatcher.h"
#include "engine/files/Files.h"
#include "engine/text/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "levels/LevelManager.h"
#include "online_levels/browser/RemoteLevelList.h"
#include "online_levels/details/LevelInfoPanel.h"
#include "online_levels/download/DownloadRemoteLevelPanel.h"
#include "online_levels/download/DownloadedLevels.h"
#include "online_levels/items/LevelItem.h"
#include "online_levels/items/LevelTagItem.h"
#include "screens/StartGamePanel.h"
#include "shell/config/GameConfigData.h"
#include "shell/config/GameConfigInfo.h"
#include "shell/game/GameVersion.h"
#include "support/GameDriver.h"
#include "support/OnlineSteps.h"
#include "support/SharedServer.h"
#include "support/SilentWav.h"

namespace Script {
namespace {

using engine::test::TempFolder;

// Has to match the "fen" that the second player searches for, and to differ from the names "Draft"
// and "Discarded" used on the way.
constexpr auto kLevel = "Fen Run";
/// The account of the game's own levels.
constexpr std::int64_t kHouse = 1000;

/// One local server and two players, each with a data root of their own. Only one of them plays at a time.
class TwoPlayers : public testing::Test, public SharedServer {
protected:
    /// That player's device.
    app::Options On(const TempFolder& root) const {
        // Only the data root differs, so both players share the other settings of the device.
        // Passing the same folder again brings the same guest back.
        app::Options device = Device();
        device.dataRoot = root.Path();
        return device;
    }

    // Takes whichever row is found first, so the list should already be narrowed to the level that
    // is meant. The button lies inside its row, hence the step to the parent.
    static Ptr<RemoteLevelInfo> Listed(GameDriver& game) {
        game.WaitFor("ItemBtn");
        return game.Find("ItemBtn")->Parent()->GetComponent<LevelItem>()->GetData();
    }

    // Shows the start panel itself, so it can be called from wherever the game happens to be.
    static void OpenLibrary(GameDriver& game) {
        UIEventDispatcher::GetInstance()->GetPanel<StartGamePanel>()->Show();
        ClickWhenAnswered(game, "LevelLibBtn");
    }

    static void OpenUploaded(GameDriver& game) {
        OpenLibrary(game);
        ClickWhenAnswered(game, "MineTab");
        ClickWhenAnswered(game, "UploadedTab");
    }

    // Members of the fixture, so they outlive the drivers in the test and keep a player's data
    // between two sessions.
    TempFolder _first, _second;
};

/// A makes a level on a track of its own and puts it online.
void BuildAndUpload(GameDriver& game) {
    game.OpenOwnLevels().Click("createLevelBtn");
    game.Click("parkourBtn");
    game.TypeInto("CreateLevelInfoPanel/inputField", "Draft");
    game.Click("CreateLevelInfoPanel/confirmBtn");
    game.Click("LocalToggle");
    game.Click("Choose");
    // The file has to exist before the drop event that names it is posted.
    engine::Files::Replace(game.TempDir() / "hum.wav", engine::test::SilentWav(6));
    game.Post(engine::FileDropEvent{game.TempDir() / "hum.wav"});
    // This name travels with the track: at the end the other player's new level has to report it
    // as "Marsh Hum.wav".
    game.TypeInto("nameView/input", "Marsh Hum");
    game.Click("nameView/okBtn");
    game.WaitForText("has been imported");
    // The alert may offer either button, and the import panel may or may not still be open, so
    // both cases are handled.
    game.Click(game.IsShown("Alert/ReturnBtn") ? "Alert/ReturnBtn" : "Alert/OkBtn");
    if (game.IsShown("ImportMusic")) game.Click("ImportMusic/CloseBtn");
    game.Click("LocalList/HotArea");
    game.Click("LocalList/ConfirmBtn");
    game.WaitForEditor().PickSource("coin").ClickCell({5, 2}).ClickCell({22, 9}).Click("SaveLevelBtn");
    game.Click("ReturnBtn");

    // The upload starts from the list of the maker's own levels, where the level still has the
    // name given at its creation.
    game.ClickOnLevel("Draft", "uploadBtn");
    // Accepting the prompt leads to a result that has to be left before the upload form can be
    // filled in.
    ClickWhenAnswered(game, "LevelUploadPromptPanel/OkBtn");
    LeaveResult(game);
    ClickWhenAnswered(game, "openSelectTag");
    for (const char* kind : {"Casual", "Rhythm"}) game.Click(kind);
    game.Click("sureBtn");
    // Every tag is a target of the kit's size, 72 units on the 1080 of the window's height.
    game.Frames();
    game.SavePng(engine::test::PicturePath("hollowmere_upload_form.png"));
    const auto tags = game.Find("baseInfoObj")->GetComponentsInChildren<LevelTagItem>();
    // With no tags the loop below would pass without checking anything. In a window 720 high the
    // 72 units come to 72 * 720 / 1080 = 48, and half a pixel is allowed for rounding, so 47.5 is
    // the least height.
    EXPECT_FALSE(tags.empty());
    for (const Ref<LevelTagItem>& tag : tags)
        EXPECT_GE(engine::RectTransform::Of(*tag->Owner())->ScreenRect().height, 72 * 720 / 1080.0f - 0.5f);
    // A name given up before the upload is not the level's.
    game.TypeInto("LevelName", "Discarded");
    // Typing again replaces what the field held.
    game.TypeInto("LevelName", kLevel);
    game.TypeInto("LevelDesc", "Over the bog");
    game.Click("UploadBtn");
    ClickWhenAnswered(game, "agreeBtn");
    game.WaitFor("objSuccessPanel");
    // The number comes with the upload and cannot be known here, so only the words before it are
    // checked.
    EXPECT_THAT(game.Find("txtLevelID")->GetComponent<engine::Text>()->GetText(),
                testing::StartsWith("Level ID: "));
    ClickWhenAnswered(game, "btnSuccessPanelConfrim");
    ClickWhenAnswered(game, "closeBtn");
}

TEST_F(TwoPlayers, OneUploadsTheOtherPlaysPraisesCommentsAndFollowsAndTheMakerSeesIt) {
    // Kept outside the blocks, because the second player's session compares it with the author of
    // the level found. Each block ends its player's game before the next one starts.
    std::int64_t maker = 0;
    {
        GameDriver a(On(_first));
        a.EnterAsGuest();
        maker = RequireModule<AccountModule>().GetIndex();
        BuildAndUpload(a);
        // The maker has made a single level, so the first entry is that one.
        const Ptr<LevelInfo> own =
            LevelManager::GetInstance()->GetLocalLevelHandler()->GetAllLevelInfo().begin()->second;
        EXPECT_EQ(own->Name, kLevel) << "the local level takes the uploaded name";
        EXPECT_FALSE(own->RemoteId.empty());
    }
    {
        GameDriver b(On(_second));
        OpenLibrary(b.EnterAsGuest());
        ClickWhenAnswered(b, "SearchTab");
        b.TypeInto("SearchInput", "fen");
        b.Click("SearchBtn");
        const Ptr<RemoteLevelInfo> found = Listed(b);
        ASSERT_EQ(found->gameName, kLevel);
        EXPECT_EQ(found->accId, maker);
        ClickWhenAnswered(b, "ItemBtn");

        // A track that cannot be kept is a failed download, which can be tried again.
        const std::filesystem::path cache = GameConfigData::GetAudioCacheFolderPath("").value();
        // A missing folder might just be made anew, but a plain file under its name cannot hold
        // the track. For the retry the file goes first, since the folder cannot be moved back onto
        // it.
        std::filesystem::rename(cache, b.TempDir() / "away");
        engine::Files::Replace(cache, std::string("in the way"));
        ClickWhenAnswered(b, "PlayBtn1");
        b.WaitFor("retryBtn");
        std::filesystem::remove(cache);
        std::filesystem::rename(b.TempDir() / "away", cache);
        ClickWhenAnswered(b, "retryBtn");
        ClickWhenAnswered(b, "startGameBtn");
        const Ptr<LevelInfo> downloaded = ReadDownloadedLevel(*found);
        ASSERT_TRUE(downloaded);
        EXPECT_TRUE(LevelMusicExist(*downloaded)) << "the track came with the level";
        ClickWhenAnswered(b, "CheckpointCompetePanel/praise");
        // Watches the entry found before the run, without a new search, so the praise has to reach
        // that same object.
        b.WaitUntil("the praise is counted", [&] { return found->up == 1; });
        LeaveResult(b);

        ClickWhenAnswered(b, "commentToggle");
        b.TypeInto("inputField", "Good bog run");
        ClickWhenAnswered(b, "sendBtn");
        b.WaitForText("#1");
        // Following someone else leaves the author's buttons as they are, on either page.
        FriendModule& friends = RequireModule<FriendModule>();
        // Waits for the button first, so that the check after the follow is about it staying, not
        // about its first appearance.
        b.WaitFor("levelCommentPanel/Author/followBtn");
        friends.FollowPlayer(kHouse);
        // Leaves time for the answer to the follow; an immediate look would find the button
        // whatever the answer does to it.
        b.Run(1);
        EXPECT_TRUE(b.IsShown("levelCommentPanel/Author/followBtn"));
        // Undone so that the same follow can be repeated with the details page open.
        friends.UnFollowPlayer(kHouse);
        ClickWhenAnswered(b, "intorToggle");
        friends.FollowPlayer(kHouse);
        ClickWhenAnswered(b, "Details/followBtn");
        b.WaitFor("Details/unfollowBtn");

        // A second run finds the level and its track in place.
        const auto download = UIEventDispatcher::GetInstance()->GetPanel<DownloadRemoteLevelPanel>();
        // Collected at each poll, because the download panel could show and be gone again before
        // the run starts.
        bool downloads = false;
        ClickWhenAnswered(b, "PlayBtn1");
        b.WaitUntil("the run starts", [&] {
            downloads = downloads || download->IsActiveAndEnabled();
            return LevelManager::GetInstance()->IsLevelStarted;
        });
        EXPECT_FALSE(downloads);
        LeaveResult(b);

        // The details still start the level once its row has left the list.
        b.Find("ItemBtn")->Parent()->Destroy();
        b.Run(1);
        ClickWhenAnswered(b, "PlayBtn1");
        b.WaitUntil("the run starts again", [] { return LevelManager::GetInstance()->IsLevelStarted; });
        LeaveResult(b);

        // The maker's profile lists the level.
        ClickWhenAnswered(b, "Details/AuthorBtn");
        // The full path matters: the library's list has an ItemBtn of its own.
        b.WaitFor("OtherPlayerPanel/levelView/ItemBtn");
        EXPECT_TRUE(b.ShowsText(kLevel));
        b.Click("OtherPlayerPanel/closeBtn");

        // The maker's track can start a level of one's own.
        ClickWhenAnswered(b, "ShowMusicMakeBtn");
        ClickWhenAnswered(b, "MusicMakeBtn");
        ClickWhenAnswered(b, "Alert/OkBtn");
        b.WaitForEditor();
        EXPECT_EQ(LevelManager::GetInstance()->GetCurrentLevelInfo()->AudioSavedInfoData->Name,
                  "Marsh Hum.wav");
    }
    {
        GameDriver a(On(_first));
        OpenUploaded(a.EnterAsGuest());
        const Ptr<RemoteLevelInfo> mine = Listed(a);
        // One praise, and one pass although the second player has run the level three times.
        EXPECT_EQ(mine->up, 1);
        EXPECT_EQ(mine->passNum, 1);
        ClickWhenAnswered(a, "ItemBtn");
        ClickWhenAnswered(a, "commentToggle");
        a.WaitForText("Good bog run");
        ClickWhenAnswered(a, "intorToggle");
        ClickWhenAnswered(a, "ModLevelInfo");
        a.TypeInto("IntroField", "Over the bog, by night");
        a.Click("CommitBtn");
        a.WaitForText("Saved");
        a.Press(engine::Key::Escape);

        // The details and the list are closed before the start panel is shown, from which the
        // maker's own profile is opened.
        UIEventDispatcher::GetInstance()->GetPanel<LevelInfoPanel>()->Hide();
        RemoteLevelList::Get().Hide();
        UIEventDispatcher::GetInstance()->GetPanel<StartGamePanel>()->Show();
        a.Click("RoleInfoBtn");
        a.Click("friendsToggle");
        a.Click("funsToggle");
        // The maker follows no one and has one fan, the second player. That player's follow of the
        // house account must not be counted here.
        a.WaitForText(engine::Localization::Translate("account_follow_fans_num", {"0", "1"}));
        UIEventDispatcher::GetInstance()->GetPanel<AccountPanel>()->Hide();

        // The entry held in mine was read before the edit, so the list is opened anew to see the
        // changed description.
        OpenUploaded(a);
        EXPECT_EQ(Listed(a)->description, "Over the bog, by night");
        ClickWhenAnswered(a, "DeleteBtn");
        ClickWhenAnswered(a, "btnDelete");
        // Ending the session before this message could leave the deletion undone when the other
        // player searches.
        a.WaitForText("Deleted.");
    }
    GameDriver b(On(_second));
    OpenLibrary(b.EnterAsGuest());
    ClickWhenAnswered(b, "SearchTab");
    b.TypeInto("SearchInput", "fen");
    b.Click("SearchBtn");
    // A level that should be missing gives nothing to wait for, so the search simply gets a fixed
    // time to answer.
    b.Run(2);
    EXPECT_FALSE(b.ShowsText(kLevel)) << "a withdrawn level is found by no one";
}

} // namespace
} // namespace Script
