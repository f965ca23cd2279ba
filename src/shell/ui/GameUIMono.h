#pragma once

#include "core/ui/UIElementBase.h"

namespace ZemCore {
class GameApplication;
}

namespace Script {

class EditorPanelController;
class GameManager;

/// The canvas's layers, from the back.
struct UILayerIndex {
    static constexpr int kBottom = 0, kMain = 1, kWindow = 2, kAlert = 3, kTop = 4;
};

/// The base of the game's UI elements. An override of `OnInited` calls its base's first.
class GameUIMono : public UIElementBase {
protected:
    void OnInited() override;

    GameManager* _gameManager = nullptr;
    GameApplication* _gameApplication = nullptr;
    EditorPanelController* _panelController = nullptr;
};

/// The one element of a class that is reached through static calls; empty until it has been loaded.
template <class T>
Ref<T>& SharedElement() {
    return engine::RunState<Ref<T>>();
}

} // namespace Script
