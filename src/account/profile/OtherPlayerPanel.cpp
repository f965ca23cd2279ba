/*
 * Shows another player's profile, message board, likes and outfit. Show stores the account id and
 * OnShow requests the player; OnPlayer then hands the answer to both views and the mirror. Answers
 * arrive through shared events, so they are matched against _otherAccId before use. Leaving for
 * good and hiding for a level are kept apart, since only the latter keeps the subscription that
 * brings the panel back.
 */
#include "account/profile/OtherPlayerPanel.h"

#include "account/AccountModule.h"
#include "account/friends/FriendModule.h"
#include "account/profile/AccountMsgView.h"
#include "account/profile/OtherProfileView.h"
#include "economy/shop/mirror/DrassingMirror.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "levels/LevelManager.h"
#include "net/protocol/NetManager.h"
#include "shell/ui/EditorPanelController.h"
#include "shell/ui/UIModule.h"
#include "shell/ui/UISound.h"

namespace Script {

void OtherPlayerPanel::Describe(engine::Type<OtherPlayerPanel>& type) {
    type.Base<CommonPanel>()
        .Field("closeBtn", &OtherPlayerPanel::closeBtn)
        .Field("likeBtn", &OtherPlayerPanel::likeBtn)
        .Field("likedBtn", &OtherPlayerPanel::likedBtn)
        .Field("likedText", &OtherPlayerPanel::likedText)
        .Field("likeBtn2", &OtherPlayerPanel::likeBtn2)
        .Field("likedBtn2", &OtherPlayerPanel::likedBtn2)
        .Field("likedText2", &OtherPlayerPanel::likedText2)
        .Field("profileView", &OtherPlayerPanel::profileView)
        .Field("msgView", &OtherPlayerPanel::msgView)
        .Field("profileToggle", &OtherPlayerPanel::profileToggle)
        .Field("msgToggle", &OtherPlayerPanel::msgToggle)
        .Field("loading", &OtherPlayerPanel::loading);
}

// Callers test this before Open, so that a click on the player's own name or portrait does not
// lead here.
bool OtherPlayerPanel::IsOther(std::int64_t accId) {
    return accId != RequireModule<AccountModule>().GetIndex();
}

void OtherPlayerPanel::Open(std::int64_t accId) {
    RequireModule<UIModule>().GetPanelController()->GetPanel<OtherPlayerPanel>()->Show(accId);
}

void OtherPlayerPanel::OnInited() {
    CommonPanel::OnInited();
    profileView->Init();
    profileView->Hide();
    msgView->Init();
    msgView->Hide();
    // The id is read when the toggle changes, so one handler serves every player shown later.
    profileToggle->onValueChanged +=
        {this, [this](bool on) { on ? profileView->Show(_otherAccId) : profileView->Hide(); }};
    msgToggle->onValueChanged += {this, [this](bool on) {
                                      PlayUISound(UIAudioEvent::CLICK);
                                      if (!on) return msgView->Hide();
                                      if (!msgView->Owner()->IsActiveSelf()) msgView->Show(_otherAccId);
                                  }};
    closeBtn->onClick += {this, &OtherPlayerPanel::OnClose};
    // All four buttons send the same request; which of them are visible depends on the answer.
    for (const Ref<engine::Button>& button : {likeBtn, likedBtn, likeBtn2, likedBtn2})
        button->onClick += {this, &OtherPlayerPanel::OnLikeClick};

    FriendModule& friends = RequireModule<FriendModule>();
    friends.OtherPlayerSuccess += {this, &OtherPlayerPanel::OnPlayer};
    // Failed requests and network errors end the loading sign early; otherwise it would stay until
    // the timer runs out.
    friends.OtherPlayerFailed += {this, [this](int, const std::string&) { HideLoading(); }};
    friends.OnLikeSuccess += {this, &OtherPlayerPanel::OnLiked};
    NetManager::GetInstance()->NetworkSendErrorEvent += {this, &OtherPlayerPanel::HideLoading};
    // Logging out goes through Leave, which drops the return after a level. The level events below
    // use Hide, so that ComeBack stays subscribed while the level is played.
    RequireModule<AccountModule>().LogoutEvent += {this, &OtherPlayerPanel::Leave};
    LevelManager::GetInstance()->LevelPlayInitedEvent += {this, &OtherPlayerPanel::Hide};
    LevelManager::GetInstance()->LevelEditInitedEvent += {this, &OtherPlayerPanel::Hide};
}

void OtherPlayerPanel::Show(std::int64_t otherAccId) {
    // The id has to be stored first, because OnShow requests and shows the player by it.
    _otherAccId = otherAccId;
    CommonPanel::Show();
}

void OtherPlayerPanel::OnShow() {
    constexpr float kLongestWait = 15;
    Owner()->SetAsLastSibling();
    loading->SetActive(true);
    // A timer left from an earlier showing would otherwise end the new loading sign before its 15
    // seconds are over.
    CancelCalls({this, &OtherPlayerPanel::HideLoading});
    CallLater({this, &OtherPlayerPanel::HideLoading}, kLongestWait);
    RequireModule<FriendModule>().GetOtherPlayer(_otherAccId);
    profileToggle->SetIsOn(true);
    // Shown directly too, because the toggle may already be on from the previous player and report
    // no change.
    profileView->Show(_otherAccId);
    // Who starts one of the player's levels from here returns here.
    LevelManager::GetInstance()->LevelPlayQuitEvent -= {this, &OtherPlayerPanel::ComeBack};
    // The removal above keeps repeated showings from subscribing more than once.
    LevelManager::GetInstance()->LevelPlayQuitEvent += {this, &OtherPlayerPanel::ComeBack};
}

void OtherPlayerPanel::OnHide() {
    // OnPlayer makes the board listen even if its tab was never opened, so hiding the tab's view
    // cannot be relied on to release the commands.
    msgView->RemoveListener();
    // A preview that a screen beneath had open stays open for it, in the player's own outfit again.
    DrassingMirror& mirror = RequireModule<DrassingMirror>();
    // The exchange also clears the flag, so the next showing decides afresh who opened the mirror.
    if (std::exchange(_opensMirror, false))
        mirror.CloseMirror();
    else
        mirror.ResetClothes("Idle");
}

void OtherPlayerPanel::OnClose() {
    PlayUISound(UIAudioEvent::CLOSEWINDOW);
    Leave();
}

void OtherPlayerPanel::Leave() {
    // Unsubscribed before hiding, so that quitting some later level does not bring this panel
    // back.
    LevelManager::GetInstance()->LevelPlayQuitEvent -= {this, &OtherPlayerPanel::ComeBack};
    Hide();
}

void OtherPlayerPanel::OnPlayer(Ptr<GetOtherPlayerCallbackMessage> player) {
    // Other screens ask for profiles too.
    if (player->accId != _otherAccId || !Owner()->IsActiveSelf()) return;
    HideLoading();
    profileView->UpdatePlayer(player);
    // The board is loaded along with the profile, whichever tab is open.
    msgView->UpdatePlayer(player->accId);
    // Without roles the board counts as closed, and only the value 1 opens it.
    msgView->AllowWriting(player->roles && player->roles->board == 1);
    ShowLikes(player->num, player->praise == 1);
    // The roles supply the figure and its equipment, so without them the mirror is left as it was.
    if (!player->roles) return;
    DrassingMirror& mirror = RequireModule<DrassingMirror>();
    // Read before OpenMirror, which may change it. Once true, the flag holds until OnHide, so a
    // second answer for the same player cannot clear it.
    _opensMirror = _opensMirror || !mirror.isInitial;
    mirror.OpenMirror(player->roles->GetRoleImg(), player->roles->GetRoleEquip(), "Idle");
}

void OtherPlayerPanel::OnLikeClick() {
    PlayUISound(UIAudioEvent::CLICK);
    RequireModule<FriendModule>().LikePlayer(_otherAccId);
}

void OtherPlayerPanel::OnLiked(Ptr<LikePlayerCallbackMessage> likes) {
    // Likes given to a player who is no longer shown are ignored.
    if (likes->accId == _otherAccId) ShowLikes(likes->num, likes->praise == 1);
}

// The panel carries two sets of like widgets, and both are kept to the same count and state.
void OtherPlayerPanel::ShowLikes(int count, bool liked) {
    for (const Ref<engine::Text>& text : {likedText, likedText2})
        text->SetText(engine::Localization::Number(count));
    for (const Ref<engine::Button>& button : {likedBtn, likedBtn2}) button->Owner()->SetActive(liked);
    for (const Ref<engine::Button>& button : {likeBtn, likeBtn2}) button->Owner()->SetActive(!liked);
}

} // namespace Script
