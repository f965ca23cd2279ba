#pragma once

#include "account/profile/BaseView.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
} // namespace engine

namespace Script {

struct FollowCallbackMessage;
struct FollowPlayerInfo;

/// One player in a list of the `FollowView`.
class FollowItem : public engine::Component {
public:
    Ref<engine::Image> icon;
    Ref<engine::Button> iconBtn, followBtn, unfollowBtn;
    Ref<engine::Text> nameText, contentText;

    static void Describe(engine::Type<FollowItem>& type);
    /// Once for each entry.
    void SetData(const FollowPlayerInfo& info, bool fans);
    void SetFollow(bool follow);

private:
    void RequestFollow(bool follow);

    std::int64_t _accId = 0;
};

/// The players whom the account follows, and its fans.
class FollowView : public BaseView {
public:
    Ref<engine::Toggle> followToggle, funsToggle;
    Ref<SceneObject> followScroll, funsScroll, followRoot, funsRoot;
    /// The pattern of an entry of either list.
    Ref<SceneObject> followItem;
    Ref<engine::Text> fansNum;

    static void Describe(engine::Type<FollowView>& type);

protected:
    void OnInited() override;
    void OnShow() override;
    void OnHide() override;

private:
    void OpenList(bool fans);
    void Fill(const FollowCallbackMessage& page, bool fans);
    void OnFollows(Ptr<FollowCallbackMessage> page);
    void OnFans(Ptr<FollowCallbackMessage> page);
    void OnFollowChanged(std::int64_t accId, bool isFollow);
};

} // namespace Script
