#pragma once

#include "core/Prelude.h"

namespace ZemCore {

class GameApplication;

/// A service of the application that may exist before the configuration does, and is told when it arrives.
class GameApplicationManager : public Counted {
protected:
    /// Null stands for the current application.
    explicit GameApplicationManager(GameApplication* application = nullptr);

    virtual void ConfigInit() {}

    GameApplication* const _gameApplication;
};

} // namespace ZemCore
