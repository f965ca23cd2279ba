#pragma once

#include "core/Prelude.h"

namespace ZemCore {

class GameApplication;

/// The base of a module's configuration.
class GameApplicationModuleData : public Counted {};

/// One of the four services that the application builds when it is configured: camera, stage, canvas, audio.
class GameApplicationModule : public Counted {
protected:
    GameApplicationModule(GameApplication* application, Ptr<GameApplicationModuleData> data)
        : _gameApplication(application), _data(std::move(data)) {}

    void OnMade() override { InitModule(); }
    virtual void InitModule() = 0;

    GameApplication* const _gameApplication;
    const Ptr<GameApplicationModuleData> _data;
};

} // namespace ZemCore
