#pragma once

#include "core/Prelude.h"

namespace Script {

/// While a player is logged in, shows the state of the connection: the wait screen, messages and alerts.
class NetworkPrompts : public Counted {
public:
    void FollowAccount();

private:
    void OnHandleEvent();
    void OnLogout();
    void Listen(bool listen);

    void OnSendData();
    void OnReceiveData();
    void OnNetworkUnavailable();
    void OnNetworkSendError();
    void OnUserSessionNull();

    bool _handleNetError = false;
};

} // namespace Script
