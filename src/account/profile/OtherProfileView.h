#pragma once

#include "account/profile/BaseView.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace ZemCore {
class MyScrollRect;
}

namespace Script {

class OtherPlayerList;
struct GetOtherPlayerCallbackMessage;
struct ProducerLevelDataCallbackMessage;

/// A player's figures as a maker of levels.
class OtherMakerInfoView : public BaseView {
public:
    Ref<engine::Text> WorldRankNum, TotalPlayNum, PlayerTotalLikeNum, LevelTotalLikeNum, TotalFollowNum;

    static void Describe(engine::Type<OtherMakerInfoView>& type);
    void ProcessMessage(const ProducerLevelDataCallbackMessage& msg);
};

/// The profile tab of the `OtherPlayerPanel`.
class OtherProfileView : public BaseView {
public:
    Ref<engine::Text> idText, nameText, signText, levelLabel, lvText, flollwText, funsText, makerLevel,
        WorldRankNum;
    /// The name in the compact header, its parent, which takes the place of the id row once the page has
    /// scrolled the profile's head away.
    Ref<engine::Text> nameText2;
    /// The whole page, head and levels.
    Ref<ZemCore::MyScrollRect> scrollRect;
    Ref<engine::Image> icon, makerIcon;
    Ref<engine::Button> followBtn, unfollowBtn, makerBtn;
    /// The mark of a contracted maker.
    Ref<SceneObject> signedImg;
    Ref<OtherMakerInfoView> makerInfoView;
    /// The player's uploaded levels.
    Ref<OtherPlayerList> levelView;

    static void Describe(engine::Type<OtherProfileView>& type);
    void Show(std::int64_t accId);
    void UpdatePlayer(Ptr<GetOtherPlayerCallbackMessage> player);

protected:
    void OnInited() override;

private:
    void RequestFollow(bool follow);
    void OnFollowChanged(std::int64_t accId, bool isFollow);
    void OnMakerRecord(Ptr<ProducerLevelDataCallbackMessage> msg);
    void OnScrolled(Vec2 position);

    Ptr<GetOtherPlayerCallbackMessage> _player;
};

} // namespace Script
