/*
 * Shares pictures from the menu and from a share event, and checks the saved files, the daily
 * count, the revive points and what the panel shows. The fixture enters as a guest and waits for
 * the screens; the tests then click the share items, which stand for the targets. Saved files are
 * counted in the "shared" folder, so a share that was refused shows as an unchanged count.
 */
#include "account/AccountModule.h"
#include "account/share/ShareImageHandler.h"
#include "core/events/UIEventDispatcher.h"
#include "core/ui/UiEvents.h"
#include "engine/files/Files.h"
#include "engine/input/OpenUrl.h"
#include "engine/render/Picture.h"
#include "engine/text/Localization.h"
#include "screens/StartGamePanel.h"
#include "shell/game/events/AccountEvents.h"
#include "support/GameDriver.h"
#include "support/OnlineSteps.h"

namespace Script {
namespace {

using engine::Files;

class Sharing : public testing::Test, public GameDriver {
protected:
    // Entering does not mean that the screens are there yet; the share handler's presence is the
    // sign that a share can be asked for.
    Sharing() {
        EnterAsGuest();
        WaitUntil("the screens have loaded",
                  [] { return static_cast<bool>(SharedElement<ShareImageHandlerObject>()); });
    }

    static int RevivePoints() { return RequireModule<AccountModule>().CurrentAccount->roleData->relivePoint; }
    // The folder does not exist before the first share, which counts as no pictures.
    std::size_t SavedPictures() const {
        return std::filesystem::exists(TempDir() / "shared") ? Files::Below(TempDir() / "shared").size() : 0;
    }
};

TEST_F(Sharing, TheMenuShareSavesThePictureAndRefillsRevivePointsThreeTimesADay) {
    const int before = RevivePoints();
    ClickWhenAnswered(*this, "ShareBtn");
    WaitForText("Share for revive coins (0/3)");
    EXPECT_TRUE(IsShown("SharePanel/ReminderGo"));
    // The three shares go to different targets but use up one common allowance: `shared` runs from
    // 1 to 3, so the header must read (1/3), (2/3) and (3/3).
    for (int shared = 1; const char* item : {"ShareItem0", "ShareItem2", "ShareItem3"}) {
        ClickWhenAnswered(*this, item);
        WaitFor("ShareRewardPanel/CloseBtn");
        // The reward's name reads apart from its amount, as the mail's rewards do.
        EXPECT_TRUE(ShowsText("Revive coins x2"));
        // The header behind the reward counts the share once, for every target alike.
        EXPECT_TRUE(ShowsText(fmt::format("({}/3)", shared++)));
        // No target shows a count of its own, since the header has the common one.
        for (const char* target : {"ShareItem0", "ShareItem1", "ShareItem2", "ShareItem3"})
            EXPECT_FALSE(IsShown(fmt::format("SharePanel/{}/NumText", target))) << target;
        ClickWhenAnswered(*this, "ShareRewardPanel/CloseBtn");
        EXPECT_TRUE(IsShown("SharePanel")) << "the thanks close alone";
    }
    // Three shares at 2 coins each make 6, and each share left one picture.
    EXPECT_EQ(RevivePoints(), before + 6);
    EXPECT_EQ(SavedPictures(), 3);
    EXPECT_TRUE(ShowsText("(3/3)"));
    EXPECT_FALSE(IsShown("SharePanel/ReminderGo")) << "no promise of a reward that no longer comes";
    EXPECT_TRUE(IsShown("SharePanel/SpentGo"));
    // The note names the folder in a player's words, and opens it on request.
    EXPECT_TRUE(ShowsText(engine::Localization::Translate("share_hint")));
    // The path itself must not be shown to the player; it goes only into the address that is
    // opened.
    EXPECT_FALSE(ShowsText(TempDir().string()));
    Click("SharePanel/OpenFolderBtn");
    EXPECT_THAT(engine::LastOpenedUrl(),
                testing::AllOf(testing::StartsWith("file://"), testing::EndsWith("/shared")));
    EXPECT_TRUE(ShowsText(engine::Localization::Translate("share_folder_opened")));

    // A fourth share, to a target not used so far, is refused as well: the limit belongs to the
    // day, not to the target. It neither saves a picture nor adds points.
    ClickWhenAnswered(*this, "ShareItem1");
    WaitForText(engine::Localization::Translate("今天分享次数已达上限！"));
    Click("Alert/ReturnBtn");
    EXPECT_EQ(SavedPictures(), 3);
    EXPECT_EQ(RevivePoints(), before + 6);
}

TEST_F(Sharing, ACaptionIsComposedOntoAPictureAsTallAsTheScreen) {
    UIEventDispatcher::GetInstance()->GetPanel<StartGamePanel>()->Hide();
    // The list names the occasion, here 11, and the text is the caption to be drawn onto the
    // picture.
    UiEvents().DispatchEvent(ShareEvent(ShareEvent::ShowEvent, {11}, "Creator: Heron\nLevel ID: 10001"));
    ClickWhenAnswered(*this, "ShareItem1");
    // The composed picture is read from disk, so the share has to be finished before it is
    // decoded.
    WaitUntil("the picture is shared", [&] { return SavedPictures() == 1; });
    const engine::Picture composed =
        engine::Picture::Decode(Files::Read(ShareImageHandler::ComposedPath()).value());
    EXPECT_EQ(composed.Height(), 720);
    EXPECT_EQ(composed.Width(), 1280);
    EXPECT_TRUE(IsShown("SharePanel/ShareItem1")) << "a share with a caption leaves the panel open";
    EXPECT_FALSE(IsShown("SharePanel/ShareItem1/NumText")) << "a share without a daily number counts nothing";
    WaitFor("ShareRewardPanel/CloseBtn");
    EXPECT_FALSE(IsShown("ShareRewardPanel/RewardGo")) << "a share that brings nothing shows only the thanks";
}

TEST_F(Sharing, AnOccasionWithoutRowsShowsNoPlatform) {
    // Occasion 99 has no share rows, so the panel has no target to offer.
    UiEvents().DispatchEvent(ShareEvent(ShareEvent::ShowEvent, {99}, ""));
    Frames(2);
    for (const char* item : {"ShareItem0", "ShareItem1", "ShareItem2", "ShareItem3"})
        EXPECT_FALSE(IsShown(item));
}

} // namespace
} // namespace Script
