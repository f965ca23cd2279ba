#pragma once

#include "shell/game/GameModuleBase.h"

namespace Script {

struct AdsCallbackMessage;

/// Hands the server's reward for a watched advert to the reward screens.
class AdsModule : public GameModuleBase {
public:
    /// This build has no advert service.
    void Show() {}

protected:
    void OnInited() override;

private:
    void OnReward(const Ptr<AdsCallbackMessage>& reply);
};

} // namespace Script
