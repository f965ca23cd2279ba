#pragma once

#include "net/messages/RewardMessages.h"
#include "shell/game/GameModuleBase.h"

namespace Script {

template <class T>
class NetResponseHandler;

/// Owns the replies of the mail commands and tells them to whoever listens.
class MailModule : public GameModuleBase {
public:
    MailModule();

    Event<Ptr<MailListCallbackMessage>> OnMailListSuccess;
    Event<int, const std::string&> OnMailListFail;
    Event<Ptr<UseMaiCallBackMessage>> OnMailUseSuccess;
    Event<int, const std::string&> OnMailUseFail;

protected:
    void OnInited() override;

private:
    Ptr<NetResponseHandler<MailListCallbackMessage>> mailListHandler;
    Ptr<NetResponseHandler<UseMaiCallBackMessage>> useMailHandler;
};

} // namespace Script
