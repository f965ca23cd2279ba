#pragma once

#include "net/messages/LevelMessages.h"
#include "net/protocol/NetManager.h"

namespace Script {

/// Asks where a level's package lies. A second request replaces the first.
class DownloadRemoteLevelAddressRequest : public Counted, public INetCallbackHandler {
public:
    /// The first callback gets the package's path on the download server, the second a text for the player.
    void Send(const RemoteLevelInfo& info, Action<const std::string&> successAction,
              Action<const std::string&> errorAction);

    CmdId GetCmdId() const override { return CmdId::RemoteLevelAddress; }
    bool ProcessError(int code, const std::string& errorMessage) override;
    void ProcessMessage(const engine::Json* message) override;

protected:
    void OnMade() override { NetManager::GetInstance()->RegisterHandler(this); }

private:
    Action<const std::string&> SuccessAction, ErrorAction;
    std::string _levelId;
};

} // namespace Script
