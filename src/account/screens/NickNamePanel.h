#pragma once

#include "shell/ui/CommonPanel.h"

namespace engine {
class Button;
class InputField;
} // namespace engine

namespace Script {

/// Asks a player who has logged in without a nickname for one. The login completes once it is saved.
class NickNamePanel : public CommonPanel {
public:
    Ref<engine::InputField> inputField;
    Ref<engine::Button> comfirm, random;

    static void Describe(engine::Type<NickNamePanel>& type);
    bool OnKeyDown(const std::string& /*key*/) override { return true; }

protected:
    void OnInited() override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnRandom();
    void OnConfirm();
    void OnSaved();
    void OnSaveFailed(int code, const std::string& error);
    void LeaveAccountEvents();
};

} // namespace Script
