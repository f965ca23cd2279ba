/*
 * Presents the player's own account as a set of tabs together with the likes it has received.
 * AddTab ties each toggle to one view, and showing the panel returns it to the profile tab and
 * asks for fresh likes. The answer arrives through an event, is kept in _likeData and is drawn by
 * ShowLikes, which also runs before any answer has come. The mirror is opened and closed along
 * with the panel.
 */
#include "account/profile/AccountPanel.h"

#include "account/AccountModule.h"
#include "account/profile/AccountMsgView.h"
#include "economy/shop/mirror/DrassingMirror.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "levels/LevelManager.h"
#include "net/messages/PlayerMessages.h"
#include "screens/StartGamePanel.h"
#include "shell/ui/EditorPanelController.h"
#include "shell/ui/UISound.h"
#include "shell/ui/UText.h"

namespace Script {

void AccountPanel::Describe(engine::Type<AccountPanel>& type) {
    type.Base<CommonPanel>()
        .Field("closeBtn", &AccountPanel::closeBtn)
        .Field("likeBtn", &AccountPanel::likeBtn)
        .Field("profileView", &AccountPanel::profileView)
        .Field("accountView", &AccountPanel::accountView)
        .Field("msgView", &AccountPanel::msgView)
        .Field("profileToggle", &AccountPanel::profileToggle)
        .Field("accountToggle", &AccountPanel::accountToggle)
        .Field("msgToggle", &AccountPanel::msgToggle)
        .Field("followView", &AccountPanel::followView)
        .Field("friendsToggle", &AccountPanel::friendsToggle)
        .Field("likeNumText", &AccountPanel::likeNumText)
        .Field("likeTips", &AccountPanel::likeTips)
        .Field("likeTipsText", &AccountPanel::likeTipsText);
}

void AccountPanel::OnInited() {
    CommonPanel::OnInited();
    AddTab(profileToggle, profileView);
    AddTab(accountToggle, accountView);
    AddTab(msgToggle, msgView);
    AddTab(friendsToggle, followView);
    closeBtn->onClick += {this, &AccountPanel::OnKeyClose};
    likeBtn->onClick += {this, &AccountPanel::OnLikeClick};
    RequireModule<AccountModule>().GetLikeSuccessEvent += {this, &AccountPanel::OnLikes};
    // Logging out or entering a level only hides the panel; the start screen is brought up by
    // OnKeyClose alone.
    RequireModule<AccountModule>().LogoutEvent += {this, &AccountPanel::Hide};
    LevelManager::GetInstance()->LevelPlayInitedEvent += {this, &AccountPanel::Hide};
    LevelManager::GetInstance()->LevelEditInitedEvent += {this, &AccountPanel::Hide};
}

// Init precedes the first Hide, so a view's OnHide does not run before its OnInited. The handler
// belongs to the view and not to the panel.
void AccountPanel::AddTab(const Ref<engine::Toggle>& toggle, Ref<BaseView> view) {
    view->Init();
    view->Hide();
    toggle->onValueChanged += {view, [view](bool on) {
                                   if (!on) return view->Hide();
                                   PlayUISound(UIAudioEvent::CLICK);
                                   // Show restarts a view and makes it load again, so one that is
                                   // already active is left as it is.
                                   if (!view->Owner()->IsActiveSelf()) view->Show();
                               }};
}

void AccountPanel::OnShow() {
    AccountModule& account = RequireModule<AccountModule>();
    // The tab handler calls Show without an account, so the board must know whose messages to load
    // before its tab can be chosen.
    msgView->AccountId = account.GetIndex();
    profileToggle->SetIsOn(true);
    // Shown directly as well, since a toggle that was still on from last time need not report a
    // change.
    profileView->Show();
    likeTips->SetActive(false);
    // Draws the likes already held, so the numbers are filled in while GetLike is under way;
    // OnLikes draws them again.
    ShowLikes();
    account.GetLike();
    Owner()->SetAsLastSibling();
    RequireModule<DrassingMirror>().OpenMirror();
}

void AccountPanel::OnHide() { RequireModule<DrassingMirror>().CloseMirror(); }

void AccountPanel::OnKeyClose() {
    PlayUISound(UIAudioEvent::CLOSEWINDOW);
    Hide();
    _panelController->ShowPanel<StartGamePanel>();
}

void AccountPanel::OnLikes(Ptr<GetLikeCallbackMessage> likes) {
    _likeData = std::move(likes);
    ShowLikes();
}

void AccountPanel::OnLikeClick() {
    PlayUISound(UIAudioEvent::CLICK);
    likeTips->SetActive(true);
    ShowLikes();
}

void AccountPanel::ShowLikes() {
    constexpr int kMostShown = 99999;
    // Until the first answer a default message stands in, which spares the lines below a null
    // test.
    const Ptr<GetLikeCallbackMessage> likes = _likeData ? _likeData : Make<GetLikeCallbackMessage>();
    // The total is capped: 99999 is shown as it is, while 100000 becomes the number 99999 with a
    // plus sign. The two parts in the tip are not capped.
    likeNumText->SetText(likes->num > kMostShown ? engine::Localization::Number(kMostShown) + "+"
                                                 : engine::Localization::Number(likes->num));
    likeTipsText->SetTerm("account_like_all", {"LEVEL", engine::Localization::Number(likes->pass), "DECORATE",
                                               engine::Localization::Number(likes->fashion)});
}

} // namespace Script
