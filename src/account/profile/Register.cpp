/*
 * Enters the panels, views and items of the account profile and share screens in the engine's type
 * registry.
 */
#include "account/profile/AccountMsgView.h"
#include "account/profile/AccountPanel.h"
#include "account/profile/AccountView.h"
#include "account/profile/FollowView.h"
#include "account/profile/ModifyNamePanel.h"
#include "account/profile/OtherPlayerPanel.h"
#include "account/profile/OtherProfileView.h"
#include "account/profile/PortraitSelectView.h"
#include "account/profile/ProfileView.h"
#include "account/share/ShareImageHandler.h"
#include "account/share/SharePanel.h"

void RegisterAccountProfile(engine::TypeRegistry& types) {
    using namespace Script;
    // Add takes the classes as template arguments, so their headers are included above; a new
    // class needs both its include and its name in one of these lists.
    types.Add<AccountPanel, AccountView, AccountMsgView, ProfileView, PortraitSelectView, ModifyNamePanel,
              ModifySignPanel>();
    types.Add<FollowView, FollowItem, OtherPlayerPanel, OtherProfileView, OtherMakerInfoView>();
    types.Add<SharePanel, ShareItem, ShareRewardPanel, ShareImageHandlerObject>();
}
