/*
 * Drives the account screen by its buttons: the profile, the account page, the message board,
 * following and liking, and the view of another player. The fixture enters as a guest and opens
 * the screen, so tests start from there. Changes go to the server as messages and are answered
 * later, so a test has to wait for the replies before it reads a result or switches accounts.
 * Tests with two players log out, register the second one, and hand over the first one's index,
 * which they note beforehand.
 */
#include "account/AccountModule.h"
#include "account/profile/AccountView.h"
#include "account/profile/OtherPlayerPanel.h"
#include "account/profile/OtherProfileView.h"
#include "core/widgets/MyScrollRect.h"
#include "economy/shop/mirror/DrassingMirror.h"
#include "engine/input/Clipboard.h"
#include "engine/input/OpenUrl.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/messages/PlayerMessages.h"
#include "net/protocol/NetManager.h"
#include "online_levels/lists/LevelLists.h"
#include "shell/ui/EditorPanelController.h"
#include "shell/ui/PromptText.h"
#include "shell/ui/UIModule.h"
#include "shell/ui/WebPage.h"
#include "support/GameDriver.h"

namespace Script {
namespace {

class AccountScreen : public testing::Test, public GameDriver {
protected:
    AccountScreen() { EnterAsGuest().Click("RoleInfoBtn"); }

    static AccountModule& Account() { return RequireModule<AccountModule>(); }
    // Waits for the message queue to run empty. Without it a check may see the state from before
    // the last request.
    void WaitForReplies() {
        WaitUntil("the server has answered", [] { return !NetManager::GetInstance()->HasMessageInQueue(); });
    }
    // Returns without waiting for the server. If the text is refused, the dialog stays open and
    // the caller has to close it.
    void Rewrite(std::string_view button, const std::string& text) {
        Click(button);
        TypeInto("input", text);
        Click("confirmButton");
    }
    void Write(const std::string& text) {
        TypeInto("msgView/input", text);
        Click("sendBtn");
        WaitForReplies();
    }
};

TEST_F(AccountScreen, TheProfileIsEditedAndKept) {
    // A name of nothing but spaces counts as empty. The alert is closed first, then the dialog
    // that is still open beneath it.
    Rewrite("modifyNameBtn", "  ");
    EXPECT_TRUE(ShowsText(engine::Localization::Translate("昵称不能为空")));
    Click("Alert/ReturnBtn");
    Click("closeButton");
    // The spaces around the name are cut off, as the check after the restart shows.
    Rewrite("modifyNameBtn", " Heron ");
    EXPECT_TRUE(IsShown("signHint")) << "an empty About me says what it is for";
    Rewrite("modifySignBtn", "By lantern light");
    WaitForText("By lantern light");
    EXPECT_FALSE(IsShown("signHint"));
    // Portrait 2 is confirmed, while 3 is looked at and left by the close button. The ring follows
    // the look in both cases, but just the first may change the portrait in use.
    for (const auto& [portrait, button] :
         {std::pair("itemRoot/2", "portraitSelect/confirmBtn"), {"itemRoot/3", "portraitSelect/closeBtn"}}) {
        WaitForReplies();
        Click("profileView/icon");
        Click(portrait);
        EXPECT_TRUE(IsShown(std::string(portrait) + "/Selected"));
        Click(button);
    }
    WaitForReplies();
    // The ring shows the portrait in use, not the one last looked at.
    Click("profileView/icon");
    EXPECT_TRUE(IsShown("itemRoot/2/Selected"));
    EXPECT_FALSE(IsShown("itemRoot/3/Selected"));
    Click("portraitSelect/closeBtn");
    WaitForReplies();

    // A fresh start reads the account back from what was kept, so these values cannot come from
    // memory.
    Restart().EnterAsGuest();
    EXPECT_EQ(Account().GetNickName(), "Heron");
    EXPECT_EQ(Account().GetSignature(), "By lantern light");
    EXPECT_EQ(Account().CurrentAccount->roleData->icon, "2");
}

TEST_F(AccountScreen, VerifyingAndChangingThePasswordOpenTheAccountPageAndSaySo) {
    // As a guest that has bound an address, and with it a password.
    Account().CurrentAccount->email = "heron@marsh.example";
    Click("accountToggle");
    for (const char* button : {"realNameBtn", "passwordBtn"}) {
        // The note of the button before would otherwise still be up and pass for this one's.
        PromptText::Close();
        Click(button);
        EXPECT_THAT(engine::LastOpenedUrl(), testing::EndsWith("/hm/web/account")) << button;
        EXPECT_TRUE(ShowsText(engine::Localization::Translate("web_account_page_opened"))) << button;
        EXPECT_FALSE(ShowsText(engine::LastOpenedUrl())) << "the address is no news to one who has the page";
        // Rectangles on the screen are compared, so the note is checked where it is really laid
        // out, against both buttons in turn.
        const engine::Rect note = engine::RectTransform::Of(*Find("pageNote"))->ScreenRect();
        for (const char* covered : {"logoutBtn", "passwordBtn"})
            EXPECT_FALSE(note.Overlaps(engine::RectTransform::Of(*Find(covered))->ScreenRect()))
                << button << " lays its note over " << covered;
    }
    // Where no browser starts, the player is told the address, and can copy it.
    OpenWebPage("about:account", "web_account_page_opened", PromptText::kBelowDialog);
    EXPECT_TRUE(ShowsText("about:account"));
    Click("Alert/ReturnBtn");
    // The button that closes the alert is also the one that copies the address.
    EXPECT_EQ(engine::Clipboard::Text(), "about:account");
}

TEST_F(AccountScreen, TickedMessagesAreDeletedFromTheBoard) {
    Click("msgToggle");
    Click("allowToggle");
    Write("first");
    Write("<color=#F00>second</color>");
    // Markup typed by a player has to appear as the letters it is made of, not as a colour.
    EXPECT_TRUE(ShowsText("<color=#F00>second"));
    // The toggle above opened the board, which the account holds as 1.
    EXPECT_EQ(Account().GetBoard(), 1);

    Click("DelToggle");
    Click("delBtn");
    Click("Alert/DangerBtn");
    WaitForReplies();
    // One message was ticked and the other was not. Whichever it was, exactly one may still be
    // shown, so the two answers must differ.
    EXPECT_NE(ShowsText("first"), ShowsText("second"));
}

TEST_F(AccountScreen, AnotherPlayerCanNeitherWriteOnAClosedBoardNorDeleteFromIt) {
    // The index has to be noted while the owner is still logged in; from then on it is the one way
    // to reach the board.
    const std::int64_t owner = Account().GetIndex();
    Click("msgToggle");
    // The board is left closed here, and its owner can write on it all the same.
    Write("mine");
    Click("accountToggle");
    Click("logoutBtn");
    Account().Register("grey_heron", "lantern");
    Click("comfirm");
    WaitFor("StartGamePanel");
    // These requests go out without the screen, which offers a visitor no button for them, so it
    // is the server that has to refuse both.
    NetManager::GetInstance()->SendCmdRequest(Make<SendBoardMessage>(owner, "intruder", 0, 100));
    NetManager::GetInstance()->SendCmdRequest(Make<DelBoardMessage>("1", 0, 100));
    WaitForReplies();
    // Nor does the closed board offer to take a message.
    OtherPlayerPanel::Open(owner);
    Click("OtherPlayerPanel/msgToggle");
    WaitForText("mine");
    EXPECT_FALSE(
        Find("OtherPlayerPanel/msgView/input")->GetComponent<engine::InputField>()->IsInteractable());
    EXPECT_FALSE(IsShown("OtherPlayerPanel/sendBtn")) << "nor a lantern to send with";
    EXPECT_TRUE(IsShown("OtherPlayerPanel/msgView/input/Placeholder"));
    EXPECT_TRUE(ShowsText(engine::Localization::Translate("board_closed_to_visitors")));
    Click("OtherPlayerPanel/closeBtn");

    // The owner comes back to look: the message is still there, so the deletion failed, and
    // nothing was added to it.
    Account().Logout();
    EnterAsGuest().Click("RoleInfoBtn");
    Click("msgToggle");
    WaitForText("mine");
    EXPECT_FALSE(ShowsText("intruder"));
}

TEST_F(AccountScreen, AnOpenBoardTakesAVisitorsMessage) {
    const std::int64_t owner = Account().GetIndex();
    Click("msgToggle");
    Click("allowToggle");
    // The opened board has to reach the server before the owner logs out, or the visitor might
    // still find it closed.
    WaitForReplies();
    Click("accountToggle");
    Click("logoutBtn");
    Account().Register("grey_heron", "lantern");
    Click("comfirm");
    WaitFor("StartGamePanel");
    OtherPlayerPanel::Open(owner);
    Click("OtherPlayerPanel/msgToggle");
    TypeInto("OtherPlayerPanel/msgView/input", "hello from the reeds");
    Click("OtherPlayerPanel/sendBtn");
    WaitForText("hello from the reeds");
}

TEST_F(AccountScreen, APlayerIsFollowedAndLikedAndSeesTheFan) {
    const std::int64_t guest = Account().GetIndex();
    Account().Logout();
    Account().Register("grey_heron", "lantern");
    Click("comfirm");
    WaitFor("StartGamePanel");
    // The row in the fans' list goes by the fan's index, so its path is put together while the fan
    // is logged in.
    const std::string fan = "funsRoot/" + std::to_string(Account().GetIndex());
    OtherPlayerPanel::Open(guest);
    WaitForReplies();
    // Following and liking are each done, undone and done again, so the counts below must end at 1
    // and not at 2. The wait after each click lets the reply change the button before the next one
    // is looked for.
    for (const char* button : {"followBtn", "unfollowBtn", "followBtn", "likeBtn", "likedBtn", "likeBtn"}) {
        Click(std::string("OtherPlayerPanel/") + button);
        WaitForReplies();
    }
    // Opened where no account screen lies beneath, the preview goes with it.
    EXPECT_TRUE(RequireModule<DrassingMirror>().camera);
    Click("OtherPlayerPanel/closeBtn");
    EXPECT_FALSE(RequireModule<DrassingMirror>().camera) << "nothing else uses the preview";

    Account().Logout();
    EnterAsGuest().Click("RoleInfoBtn");
    Click("friendsToggle");
    Click("funsToggle");
    // The guest follows nobody yet and has one fan, hence 0 and 1.
    WaitForText(engine::Localization::Translate("account_follow_fans_num", {"0", "1"}));
    EXPECT_EQ(Find("likeNumText")->GetComponent<engine::Text>()->GetText(), "1");

    // Following back from the fan's own screen shows in the list behind it.
    Click(fan + "/iconBtn");
    WaitForReplies();
    // Here the panel lies over the account screen, whose fans' row must turn to its unfollow
    // button without being reopened.
    Click("OtherPlayerPanel/followBtn");
    WaitForReplies();
    Click("OtherPlayerPanel/closeBtn");
    EXPECT_TRUE(RequireModule<DrassingMirror>().camera) << "the account screen keeps its preview";
    WaitFor(fan + "/unfollowBtn");
    Click("followToggle");
    WaitFor("followRoot/unfollowBtn");
}

TEST_F(AccountScreen, TheCompactHeadTakesOverOncePlayersScrollThePageDown) {
    OtherPlayerPanel::Open(Account().GetIndex());
    WaitForReplies();
    const OtherProfileView& profile =
        *RequireModule<UIModule>().GetPanelController()->GetPanel<OtherPlayerPanel>()->profileView;
    // Enough levels for the page to scroll.
    const Ref<RemoteLevelListItemBase> level = profile.levelView->infoItem;
    // Copies of the list's own template fill the page under the same parent, so no levels have to
    // be published for it.
    for (int row = 0; row < 12; ++row)
        engine::Instantiate(level, level->Owner()->Parent())->Owner()->SetActive(true);
    // The layout needs to take in the new rows first, as a scroll position means little until the
    // page has its full height.
    Frames(2);
    // 1 is the top of the page and 0 its bottom. Going back to 1 shows that the full head returns
    // as well.
    for (const auto& [position, scrolled] : {std::pair(1.0f, false), {0.0f, true}, {1.0f, false}}) {
        profile.scrollRect->SetVerticalPosition(position);
        Frames(2);
        EXPECT_EQ(IsShown("OtherPlayerPanel/nameText2"), scrolled) << position;
        EXPECT_EQ(IsShown("OtherPlayerPanel/idText"), !scrolled) << position;
    }
}

// Each form needs a game of its own, so this test builds its driver in the loop instead of using
// the fixture.
TEST(AccountLikes, TheLargestCountFitsItsButtonInBothForms) {
    for (const engine::Form form : {engine::Form::Desktop, engine::Form::Phone}) {
        GameDriver game({.form = form});
        game.EnterAsGuest().Click("RoleInfoBtn");
        // The text is set by hand below, and a late reply with the real count would overwrite it.
        game.WaitUntil("the likes are counted",
                       [] { return !NetManager::GetInstance()->HasMessageInQueue(); });
        game.Run(1);
        const Ref<engine::Text> count = game.Find("likeNumText")->GetComponent<engine::Text>();
        count->SetText("99,999+");
        game.Frames(2);
        // The width that the text asks for is held against its own rectangle; wider text would
        // spill over or be cut.
        EXPECT_LE(count->PreferredWidth(), engine::RectTransform::Of(*count->Owner())->Size().x);
        game.SavePng(engine::test::PicturePath(
            fmt::format("hollowmere_likes_{}.png", engine::test::PictureNameOf(form))));
    }
}

TEST(AccountView, HidesTheMiddleOfAnAddressOrANumber) {
    // The space in front is dropped, and the first and last letters of the name stay. With two
    // letters just the last one stays, so that the whole name is not given away.
    EXPECT_EQ(AccountView::MaskEmail(" herons@marsh.example"), "h****s@marsh.example");
    EXPECT_EQ(AccountView::MaskEmail("ab@marsh.example"), "****b@marsh.example");
    // Eleven digits keep the first three and the last four. A number of three digits has no middle
    // to hide and comes back as it is.
    EXPECT_EQ(AccountView::MaskPhone("13800138000"), "138****8000");
    EXPECT_EQ(AccountView::MaskPhone("138"), "138");
}

} // namespace
} // namespace Script
