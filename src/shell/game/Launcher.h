#pragma once

#include "shell/game/GameManager.h"

namespace Script {

/// Starts the game as the first scene comes to life.
class Launcher : public engine::Component {
protected:
    void OnCreated() override { GameManager::GetInstance()->Init(); }
};

} // namespace Script
