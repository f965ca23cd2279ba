#pragma once

#include "account/profile/BaseView.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Script {

/// What the account is bound to, shown in part only, and the way out of it.
class AccountView : public BaseView {
public:
    Ref<engine::Text> emailText, phoneText, realNameText, passwordText;
    Ref<engine::Button> emailBtn, phoneBtn, realNameBtn, passwordBtn, logoutBtn;
    /// Says for a while that the account page is open in the browser.
    Ref<SceneObject> pageNote;

    static void Describe(engine::Type<AccountView>& type);
    static std::string MaskEmail(std::string_view address);
    /// A number that is too short to hide anything of is shown whole.
    static std::string MaskPhone(std::string_view number);

protected:
    void OnInited() override;
    void OnShow() override;

private:
    void OnLogout();
    void OpenAccountPage();
    Task ShowPageNote();
};

} // namespace Script
