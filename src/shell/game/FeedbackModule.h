#pragma once

#include "shell/game/GameModuleBase.h"

namespace Script {

/// Two ways of giving feedback that the game does not offer: players use the feedback form.
class FeedbackModule : public GameModuleBase {
public:
    void SendFeedbackEmail() {}
    void SendOneKeyFeedback() {}
};

} // namespace Script
