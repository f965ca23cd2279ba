/*
 * Keeps an author's portrait, name, fan count and follow buttons in step with the server. Show
 * draws what the level itself carries and asks FriendModule for the rest, which arrives later in
 * OnOtherPlayerSuccess. A follow or unfollow comes back through OnFollowed, which switches the
 * buttons and asks for the count again. Answers are matched against _authorId, because
 * FriendModule's events are not tied to one card.
 */
#include "online_levels/details/AuthorCard.h"

#include "account/friends/FriendModule.h"
#include "account/profile/OtherPlayerPanel.h"
#include "account/profile/PortraitSelectView.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/game/GameManager.h"
#include "shell/ui/UISound.h"
#include "shell/ui/UText.h"

namespace Script {

bool IsOwnLevel(const RemoteLevelInfo& level) { return !OtherPlayerPanel::IsOther(level.accId); }

void AuthorCard::Describe(engine::Type<AuthorCard>& type) {
    type.Field("AuthorIcon", &AuthorCard::AuthorIcon)
        .Field("AuthorText", &AuthorCard::AuthorText)
        .Field("fansText", &AuthorCard::fansText)
        .Field("AuthorBtn", &AuthorCard::AuthorBtn)
        .Field("followBtn", &AuthorCard::followBtn)
        .Field("unfollowBtn", &AuthorCard::unfollowBtn);
}

void AuthorCard::OnCreated() {
    AuthorBtn->onClick += {this, [this] {
                               if (OtherPlayerPanel::IsOther(_authorId)) OtherPlayerPanel::Open(_authorId);
                           }};
    followBtn->onClick += {this, [this] {
                               PlayUISound(UIAudioEvent::CLICK);
                               RequireModule<FriendModule>().FollowPlayer(_authorId);
                           }};
    unfollowBtn->onClick += {this, [this] {
                                 PlayUISound(UIAudioEvent::CLICK);
                                 RequireModule<FriendModule>().UnFollowPlayer(_authorId);
                             }};
}

void AuthorCard::Show(const RemoteLevelInfo& level) {
    FriendModule& friends = RequireModule<FriendModule>();
    // The events are joined while _authorId still holds its initial zero. Once an author is stored
    // the block is skipped, so that an answer is not handled twice.
    if (_authorId == 0) {
        friends.OtherPlayerSuccess += {this, &AuthorCard::OnOtherPlayerSuccess};
        friends.OnFollowSuccess += {this, &AuthorCard::OnFollowed};
    }
    // std::exchange stores the new author and yields the old one. After a change, say from 7 to 9,
    // the buttons and count still describe 7, so they are cleared until the answer for 9 comes.
    // Showing 7 after 7 keeps them. For the player's own level the buttons stay hidden, as
    // SetFollowState refuses it too.
    if (std::exchange(_authorId, level.accId) != level.accId || IsOwnLevel(level)) {
        ShowPart(followBtn, false);
        ShowPart(unfollowBtn, false);
        fansText->SetText("");
    }
    AuthorText->SetText(level.creator);
    ShowPortrait(*AuthorIcon, level.icon);
    friends.GetOtherPlayer(_authorId);
}

void AuthorCard::OnOtherPlayerSuccess(Ptr<GetOtherPlayerCallbackMessage> player) {
    if (!player || player->accId != _authorId) return;
    ShowCount(*fansText, "online_fans", "count", player->fans);
    SetFollowState(player->accId, player->has == 1);
}

void AuthorCard::OnFollowed(std::int64_t accId, bool isFollow) {
    SetFollowState(accId, isFollow);
    // Wherever the follow came from, the count of fans has changed: the server has the new one.
    if (accId == _authorId && IsActiveAndEnabled()) RequireModule<FriendModule>().GetOtherPlayer(_authorId);
}

void AuthorCard::SetFollowState(std::int64_t accId, bool isFollow) {
    if (accId != _authorId || !OtherPlayerPanel::IsOther(accId)) return;
    ShowPart(followBtn, !isFollow);
    ShowPart(unfollowBtn, isFollow);
}

} // namespace Script
