#pragma once

#include "account/screens/RegisterFormPanel.h"

namespace Script {

/// Registers an account by name and password.
class RegisterPanel : public RegisterFormPanel {
protected:
    void OnInited() override;
    void OnConfirm() override;

private:
    void OnRequestRegister() { Show(); }
};

} // namespace Script
