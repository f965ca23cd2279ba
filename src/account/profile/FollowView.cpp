/*
 * Lists the players an account follows and its fans, in two scrolls filled from one entry pattern.
 * Opening a list requests its page, and the answer comes back through an event of FriendModule
 * that rebuilds the matching list. The view listens only between OnShow and OnHide. Entries are
 * named after account ids, which is how a later follow change finds its row among the fans.
 */
#include "account/profile/FollowView.h"

#include "account/friends/FriendModule.h"
#include "account/profile/OtherPlayerPanel.h"
#include "account/profile/PortraitSelectView.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "online_levels/HouseTexts.h"
#include "shell/ui/UISound.h"
#include "shell/ui/UText.h"

namespace Script {

void FollowItem::Describe(engine::Type<FollowItem>& type) {
    type.Field("icon", &FollowItem::icon)
        .Field("iconBtn", &FollowItem::iconBtn)
        .Field("followBtn", &FollowItem::followBtn)
        .Field("unfollowBtn", &FollowItem::unfollowBtn)
        .Field("nameText", &FollowItem::nameText)
        .Field("contentText", &FollowItem::contentText);
}

// Each call adds click handlers without removing earlier ones, so a second call on the same item
// would make one click act twice.
void FollowItem::SetData(const FollowPlayerInfo& info, bool fans) {
    _accId = info.accId;
    // Players in the follow list are followed by definition; for a fan, hasF tells whether the
    // account follows back.
    SetFollow(!fans || info.hasF == 1);
    nameText->SetText("【" + info.GetNickname() + "】");
    contentText->SetText(HouseText(info.desc));
    ShowPortrait(*icon, info.icon);
    followBtn->onClick += {this, [this] { RequestFollow(true); }};
    unfollowBtn->onClick += {this, [this] { RequestFollow(false); }};
    iconBtn->onClick += {this, [this] {
                             PlayUISound(UIAudioEvent::CLICK);
                             if (OtherPlayerPanel::IsOther(_accId)) OtherPlayerPanel::Open(_accId);
                         }};
}

// Exactly one of the two buttons is active, offering the opposite of the present state.
void FollowItem::SetFollow(bool follow) {
    followBtn->Owner()->SetActive(!follow);
    unfollowBtn->Owner()->SetActive(follow);
}

void FollowItem::RequestFollow(bool follow) {
    PlayUISound(UIAudioEvent::CLICK);
    FriendModule& friends = RequireModule<FriendModule>();
    follow ? friends.FollowPlayer(_accId) : friends.UnFollowPlayer(_accId);
    // The buttons swap at once, without waiting for the answer. For a fan's row, OnFollowChanged
    // sets the state again when success is reported.
    SetFollow(follow);
}

void FollowView::Describe(engine::Type<FollowView>& type) {
    type.Field("followToggle", &FollowView::followToggle)
        .Field("funsToggle", &FollowView::funsToggle)
        .Field("followScroll", &FollowView::followScroll)
        .Field("funsScroll", &FollowView::funsScroll)
        .Field("followRoot", &FollowView::followRoot)
        .Field("funsRoot", &FollowView::funsRoot)
        .Field("followItem", &FollowView::followItem)
        .Field("fansNum", &FollowView::fansNum);
}

void FollowView::OnInited() {
    followItem->SetActive(false);
    // One handler serves both toggles, with the list it stands for captured by value.
    for (const bool fans : {false, true})
        (fans ? funsToggle : followToggle)->onValueChanged +=
            {this, [this, fans](bool on) {
                 if (!on) return;
                 PlayUISound(UIAudioEvent::CLICK);
                 // Choosing the list that is already open does not request it again.
                 if (!(fans ? funsScroll : followScroll)->IsActiveSelf()) OpenList(fans);
             }};
}

void FollowView::OnShow() {
    // BaseView's Show does not call OnHide, so a view shown twice in a row would otherwise
    // subscribe twice and fill its lists twice.
    OnHide();
    FriendModule& friends = RequireModule<FriendModule>();
    friends.OnRecvFollow += {this, &FollowView::OnFollows};
    friends.OnRecvFans += {this, &FollowView::OnFans};
    friends.OnFollowSuccess += {this, &FollowView::OnFollowChanged};
    // Both are set silently so that the toggle handlers stay out of it: no click sounds, and
    // OpenList below is the single request.
    followToggle->SetIsOnSilently(true);
    funsToggle->SetIsOnSilently(false);
    OpenList(false);
}

void FollowView::OnHide() {
    FriendModule& friends = RequireModule<FriendModule>();
    friends.OnRecvFollow -= {this, &FollowView::OnFollows};
    friends.OnRecvFans -= {this, &FollowView::OnFans};
    friends.OnFollowSuccess -= {this, &FollowView::OnFollowChanged};
}

void FollowView::OpenList(bool fans) {
    constexpr int kPageNo = 0, kPageSize = 100;
    // The scrolls switch before the answer comes, so a list opened earlier shows its former
    // entries until Fill replaces them.
    followScroll->SetActive(!fans);
    funsScroll->SetActive(fans);
    FriendModule& friends = RequireModule<FriendModule>();
    fans ? friends.GetFansList(kPageNo, kPageSize) : friends.GetFollowList(kPageNo, kPageSize);
}

void FollowView::Fill(const FollowCallbackMessage& page, bool fans) {
    const Ref<SceneObject> root = fans ? funsRoot : followRoot;
    // The pattern serves both lists and may lie under either root, so it is spared.
    for (const Ref<SceneObject>& entry : root->Children())
        if (entry != followItem) entry->DestroyNow();
    for (const Ptr<FollowPlayerInfo>& info : page.datas) {
        const Ref<SceneObject> entry = engine::Instantiate(followItem, root);
        // OnFollowChanged looks entries up by this name, so the two must build it in the same way.
        entry->SetName(std::to_string(info->accId));
        entry->SetActive(true);
        entry->GetComponent<FollowItem>()->SetData(*info, fans);
    }
}

// Each list has its own event, so a late answer still fills the right root after the player has
// switched tabs.
void FollowView::OnFollows(Ptr<FollowCallbackMessage> page) { Fill(*page, false); }

void FollowView::OnFans(Ptr<FollowCallbackMessage> page) {
    Fill(*page, true);
    // The count comes from the total and not from the entries: 250 fans are counted as 250
    // although one page asks for at most 100.
    ShowCount(*fansNum, "account_follow_fans_num", "0", page->totalNum);
}

void FollowView::OnFollowChanged(std::int64_t accId, bool isFollow) {
    // Only the fans are searched, and an id that is not among them is ignored. A player just
    // unfollowed keeps a row in the follow list, with the button to follow again.
    if (const Ref<SceneObject> entry = funsRoot->Find(std::to_string(accId)))
        entry->GetComponent<FollowItem>()->SetFollow(isFollow);
}

} // namespace Script
