#pragma once

#include "shell/game/GameManager.h"
#include "support/GameDriver.h"

namespace Script {

/// The real program, run to the end of its start-up.
class StartedGame : public testing::Test, public GameDriver {
public:
    using GameDriver::Run;

    StartedGame() { WaitUntilLoaded(); }

    void WaitUntilLoaded() {
        WaitUntil("the game has loaded", [] { return GameManager::GetInstance()->HasLoaded(); });
    }
};

} // namespace Script
