#pragma once

#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class Text;
class Toggle;
} // namespace engine

namespace Script {

class AccountMsgView;
class OtherProfileView;
struct GetOtherPlayerCallbackMessage;
struct LikePlayerCallbackMessage;

/// Any player's public profile and message board.
class OtherPlayerPanel : public CommonPanel {
public:
    Ref<engine::Button> closeBtn, likeBtn, likedBtn;
    Ref<engine::Text> likedText;
    /// The same, in the compact header that stands in for the profile's head once the page is scrolled.
    Ref<engine::Button> likeBtn2, likedBtn2;
    Ref<engine::Text> likedText2;
    Ref<OtherProfileView> profileView;
    Ref<AccountMsgView> msgView;
    Ref<engine::Toggle> profileToggle, msgToggle;
    Ref<SceneObject> loading;

    static void Describe(engine::Type<OtherPlayerPanel>& type);
    /// False for the player's own account.
    static bool IsOther(std::int64_t accId);
    /// Shows the one panel of this kind.
    static void Open(std::int64_t accId);
    void Show(std::int64_t otherAccId);
    void OnClose();

protected:
    void OnInited() override;
    void OnShow() override;
    void OnHide() override;
    void OnKeyClose() override { OnClose(); }

private:
    void Leave();
    void ComeBack() { CommonPanel::Show(); }
    void HideLoading() { loading->SetActive(false); }
    void OnPlayer(Ptr<GetOtherPlayerCallbackMessage> player);
    void OnLikeClick();
    void OnLiked(Ptr<LikePlayerCallbackMessage> likes);
    void ShowLikes(int count, bool liked);

    std::int64_t _otherAccId = 0;
    /// Whether this screen opened the outfit preview, which then closes with it.
    bool _opensMirror = false;
};

} // namespace Script
