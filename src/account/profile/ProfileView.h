#pragma once

#include "account/profile/BaseView.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
} // namespace engine

namespace ZemCore {
class CoreEvent;
}

namespace Script {

class PortraitSelectView;

/// Shows the player's profile and starts its changes, which appear once the server has agreed.
class ProfileView : public BaseView {
public:
    Ref<engine::Text> idText, lvText, nameText, expText, signText;
    /// What About me is for, while it is empty.
    Ref<engine::Text> signHint;
    Ref<engine::Button> modifyNameBtn, modifySignBtn;
    /// The portrait, which is also a button.
    Ref<engine::Image> icon;
    Ref<engine::Slider> expSlider;
    /// One of these two shows at a time.
    Ref<PortraitSelectView> portraitSelect;
    Ref<SceneObject> signView;

    static void Describe(engine::Type<ProfileView>& type);
    /// Puts the account's own portrait back.
    void ClosePortraitSelect();

protected:
    void OnInited() override;
    void OnShow() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OpenPortraitSelect();
    static void OnShareReward(const CoreEvent& event);
};

} // namespace Script
