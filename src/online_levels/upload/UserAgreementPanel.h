#pragma once

#include "online_levels/Widgets.h"
#include "shell/ui/CommonPanel.h"

namespace Script {

/// The terms for uploading music. The answer is kept with the account.
class UserAgreementPanel : public CommonPanel {
public:
    Ref<engine::Button> agreeBtn, refuseBtn;
    /// Runs if the player agrees during the next showing.
    Action<> agreeAction;

    static void Describe(engine::Type<UserAgreementPanel>& type);
    static bool GetIsAgree();

protected:
    void OnInited() override;
    void OnShow() override { Owner()->SetAsLastSibling(); }
    void OnHide() override { agreeAction = {}; }

private:
    void Answer(bool agrees);
};

} // namespace Script
