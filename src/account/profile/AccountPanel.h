#pragma once

#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class Text;
class Toggle;
} // namespace engine

namespace Script {

class AccountMsgView;
class BaseView;
class UText;
struct GetLikeCallbackMessage;

/// The player's own account: a tab for each view of it, and the likes that it has received.
class AccountPanel : public CommonPanel {
public:
    Ref<engine::Button> closeBtn, likeBtn;
    Ref<BaseView> profileView, accountView, followView;
    Ref<AccountMsgView> msgView;
    Ref<engine::Toggle> profileToggle, accountToggle, msgToggle, friendsToggle;
    Ref<engine::Text> likeNumText;
    /// Where the likes come from.
    Ref<SceneObject> likeTips;
    Ref<UText> likeTipsText;

    static void Describe(engine::Type<AccountPanel>& type);

protected:
    void OnInited() override;
    void OnShow() override;
    void OnHide() override;
    void OnKeyClose() override;

private:
    void AddTab(const Ref<engine::Toggle>& toggle, Ref<BaseView> view);
    void OnLikes(Ptr<GetLikeCallbackMessage> likes);
    void OnLikeClick();
    void ShowLikes();

    Ptr<GetLikeCallbackMessage> _likeData;
};

} // namespace Script
