#pragma once

#include "levels/RemoteLevelInfo.h"
#include "online_levels/Widgets.h"

namespace Script {

struct GetOtherPlayerCallbackMessage;

bool IsOwnLevel(const RemoteLevelInfo& level);

/// A level's author, on both of its tabs: opens the profile, follows and unfollows.
class AuthorCard : public engine::Component {
public:
    Ref<engine::Image> AuthorIcon;
    Ref<engine::Text> AuthorText, fansText;
    Ref<engine::Button> AuthorBtn, followBtn, unfollowBtn;

    static void Describe(engine::Type<AuthorCard>& type);
    void Show(const RemoteLevelInfo& level);

protected:
    void OnCreated() override;

private:
    void OnOtherPlayerSuccess(Ptr<GetOtherPlayerCallbackMessage> player);
    /// Hears of every follow, wherever it was made, and heeds only those of the author.
    void OnFollowed(std::int64_t accId, bool isFollow);
    void SetFollowState(std::int64_t accId, bool isFollow);

    std::int64_t _authorId = 0;
};

} // namespace Script
