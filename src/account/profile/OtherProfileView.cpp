/*
 * Fills another player's profile page from two separate sources. The profile itself is handed in
 * through UpdatePlayer, while Show requests the maker record, whose answer comes back through
 * AccountModule's OnProducerLevelSuccess. The last profile stays in _player: the follow buttons
 * act on it, and a successful follow or unfollow edits it in place and draws the page again from
 * it. Scrolling only swaps the id row for the compact header and touches no data.
 */
#include "account/profile/OtherProfileView.h"

#include "account/AccountModule.h"
#include "account/friends/FriendModule.h"
#include "account/profile/OtherPlayerPanel.h"
#include "account/profile/PortraitSelectView.h"
#include "core/application/GameApplication.h"
#include "core/ui/UICanvas.h"
#include "core/ui/UIEventCenter.h"
#include "core/widgets/MyScrollRect.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/protocol/NetManager.h"
#include "net/resources/ResourceModule.h"
#include "online_levels/HouseTexts.h"
#include "online_levels/lists/LevelLists.h"
#include "shell/game/events/AccountEvents.h"
#include "shell/ui/UISound.h"
#include "shell/ui/UText.h"

namespace Script {

void OtherMakerInfoView::Describe(engine::Type<OtherMakerInfoView>& type) {
    type.Field("WorldRankNum", &OtherMakerInfoView::WorldRankNum)
        .Field("TotalPlayNum", &OtherMakerInfoView::TotalPlayNum)
        .Field("PlayerTotalLikeNum", &OtherMakerInfoView::PlayerTotalLikeNum)
        .Field("LevelTotalLikeNum", &OtherMakerInfoView::LevelTotalLikeNum)
        .Field("TotalFollowNum", &OtherMakerInfoView::TotalFollowNum);
}

// A rank of 0 or less means there is no rank, so a dash takes its place; the other figures are
// shown even when they are 0. The message is only read during the call and is not kept.
void OtherMakerInfoView::ProcessMessage(const ProducerLevelDataCallbackMessage& msg) {
    WorldRankNum->SetText(msg.rank > 0 ? engine::Localization::Number(msg.rank) : "\u2014");
    TotalPlayNum->SetText(engine::Localization::Number(msg.playedNum));
    PlayerTotalLikeNum->SetText(engine::Localization::Number(msg.votingNum));
    LevelTotalLikeNum->SetText(engine::Localization::Number(msg.levelVotingNum));
    TotalFollowNum->SetText(engine::Localization::Number(msg.favoritesNum));
}

void OtherProfileView::Describe(engine::Type<OtherProfileView>& type) {
    type.Field("idText", &OtherProfileView::idText)
        .Field("nameText", &OtherProfileView::nameText)
        .Field("nameText2", &OtherProfileView::nameText2)
        .Field("scrollRect", &OtherProfileView::scrollRect)
        .Field("signText", &OtherProfileView::signText)
        .Field("levelLabel", &OtherProfileView::levelLabel)
        .Field("lvText", &OtherProfileView::lvText)
        .Field("flollwText", &OtherProfileView::flollwText)
        .Field("funsText", &OtherProfileView::funsText)
        .Field("makerLevel", &OtherProfileView::makerLevel)
        .Field("WorldRankNum", &OtherProfileView::WorldRankNum)
        .Field("icon", &OtherProfileView::icon)
        .Field("makerIcon", &OtherProfileView::makerIcon)
        .Field("followBtn", &OtherProfileView::followBtn)
        .Field("unfollowBtn", &OtherProfileView::unfollowBtn)
        .Field("makerBtn", &OtherProfileView::makerBtn)
        .Field("signedImg", &OtherProfileView::signedImg)
        .Field("makerInfoView", &OtherProfileView::makerInfoView)
        .Field("levelView", &OtherProfileView::levelView);
}

// The two module subscriptions stay in place when the view is hidden, so their handlers must check
// for themselves whether an event concerns what is shown.
void OtherProfileView::OnInited() {
    followBtn->onClick += {this, [this] { RequestFollow(true); }};
    unfollowBtn->onClick += {this, [this] { RequestFollow(false); }};
    makerBtn->onClick += {this, [this] {
                              PlayUISound(UIAudioEvent::CLICK);
                              makerInfoView->Show();
                          }};
    scrollRect->onValueChanged += {this, &OtherProfileView::OnScrolled};
    // Run once by hand so that just one of the two headers is visible before the first scroll. The
    // handler reads the scroll content itself, so an empty position will do.
    OnScrolled({});
    RequireModule<FriendModule>().OnFollowSuccess += {this, &OtherProfileView::OnFollowChanged};
    RequireModule<AccountModule>().OnProducerLevelSuccess += {this, &OtherProfileView::OnMakerRecord};
}

void OtherProfileView::Show(std::int64_t accId) {
    BaseView::Show();
    // The maker figures may still be open from the player shown before, with that player's numbers
    // in them.
    makerInfoView->Hide();
    // Until the profile arrives, the buttons must not act on the player shown before.
    if (_player && _player->accId != accId) _player = nullptr;
    levelView->Show(accId);
    // The answer does not return to this call; it reaches OnMakerRecord through the AccountModule
    // event subscribed in OnInited.
    const auto request = Make<ProducerLevelMessage>();
    request->accId = accId;
    NetManager::GetInstance()->SendCmdRequest(request);
}

// Serves both a newly arrived profile and the redraw after a follow, when it is given _player
// itself. Null clears _player and leaves the texts alone; RequestFollow then sends nothing.
void OtherProfileView::UpdatePlayer(Ptr<GetOtherPlayerCallbackMessage> player) {
    _player = player;
    if (!player) return;
    const std::string id = std::to_string(player->accId);
    const Ptr<OtherRoleData> role = player->roles;
    idText->SetText(id);
    // The id stands in for the name when the role is missing or its nickname is empty, so neither
    // header nor the levels' label is left without a name.
    const std::string name = role && !role->nickName.empty() ? std::string(role->nickName) : id;
    nameText->SetText(name);
    nameText2->SetText(name);
    levelLabel->SetText(name + engine::Localization::Find("account_other_stage_label").value_or("的关卡"));
    if (role) {
        signText->SetText(HouseText(role->desc));
        lvText->SetText(std::to_string(role->level));
        ShowPortrait(*icon, role->icon);
        // The creator level reads as it does on the creator's own screens.
        ShowTerm(*makerLevel, "producer_level_badge",
                 engine::Localization::ValuesOf({"level", std::to_string(role->devLevel)}));
        // A contracted maker gets the icon for -1, whatever the creator level: level 7 passes -1
        // with isContractor 1, but 7 with isContractor 0. The level text above still shows 7 in
        // both cases.
        ResourceModule::SetProducerHeadIconByLevel(role->isContractor == 1 ? -1 : role->devLevel, makerIcon);
        signedImg->SetActive(role->isContractor == 1);
    }
    flollwText->SetText(engine::Localization::Number(player->favorites));
    funsText->SetText(engine::Localization::Number(player->fans));
    // For another player exactly one of the two buttons shows, unfollow when has is 1 and follow
    // for any other value. On the player's own account both are hidden.
    const bool other = OtherPlayerPanel::IsOther(player->accId);
    followBtn->Owner()->SetActive(other && player->has != 1);
    unfollowBtn->Owner()->SetActive(other && player->has == 1);
}

void OtherProfileView::OnScrolled(Vec2 /*position*/) {
    // How far the page has been pulled up, in the canvas's units.
    constexpr float kHeadHeight = 400;
    // At 399 units the id row still shows; from 400 on the compact header replaces it. Both are
    // set from the same flag, so they are never shown together.
    const bool scrolled = scrollRect->content->AnchoredPosition().y >= kHeadHeight;
    idText->Owner()->Parent()->SetActive(!scrolled);
    nameText2->Owner()->Parent()->SetActive(scrolled);
}

// Nothing on the page changes here. The buttons and the fan count wait for OnFollowSuccess, so a
// request that fails leaves them as they were.
void OtherProfileView::RequestFollow(bool follow) {
    PlayUISound(UIAudioEvent::CLICK);
    FriendModule& friends = RequireModule<FriendModule>();
    if (_player) follow ? friends.FollowPlayer(_player->accId) : friends.UnFollowPlayer(_player->accId);
}

// The module reports follows of whichever player, from any screen, so those of other players are
// dropped. So is a report that matches the present state, which keeps a repeated one from counting
// twice: with has 0 and 10 fans, a follow gives has 1 and 11 fans, and a second follow returns at
// once.
void OtherProfileView::OnFollowChanged(std::int64_t accId, bool isFollow) {
    if (!_player || _player->accId != accId || (_player->has == 1) == isFollow) return;
    _player->has = isFollow ? 1 : 0;
    // The count is kept from going below 0, as when an unfollow arrives while the profile says 0
    // fans.
    _player->fans = std::max(0, _player->fans + (isFollow ? 1 : -1));
    // Must come after has and fans are changed, since UpdatePlayer picks the visible button and
    // the count from them.
    UpdatePlayer(_player);
    GameApplication::Current().AppUiCanvas()->GetUiEventCenter()->DispatchEvent(PlayerFollowEvent(isFollow));
}

void OtherProfileView::OnMakerRecord(Ptr<ProducerLevelDataCallbackMessage> msg) {
    // A record that arrives while the view is switched off is dropped.
    if (!msg || !Owner()->IsActiveSelf()) return;
    WorldRankNum->SetText(msg->rank > 0 ? engine::Localization::Number(msg->rank) : "\u2014");
    makerInfoView->ProcessMessage(*msg);
}

} // namespace Script
