/*
 * Carries a start-up screen from loading to its removal. When loading completes, it drops the
 * followed listeners and keeps the screen above newly added ones. Once the game modules are ready
 * it listens to the UI module, whose chosen event destroys the screen after a delay.
 */
#include "net/resources/screens/LoadingScreen.h"

#include "core/application/GameApplication.h"
#include "core/events/CoreEvents.h"
#include "core/ui/UICanvas.h"
#include "net/resources/LoadingManagerBase.h"
#include "shell/game/GameManager.h"
#include "shell/ui/UIModule.h"

namespace Script {

void LoadingScreen::Bind(LoadingManagerBase& manager, HandOver handOver) {
    _handOver = handOver;
    Follow(manager.LoadCompleteEvent, {this, &LoadingScreen::OnLoadComplete});
    // Not added through Follow, whose listeners all go when loading completes, as this event may
    // come later.
    GameManager::GetInstance()->GameModuleInited += {this, &LoadingScreen::OnModuleInited};
}

void LoadingScreen::OnLoadComplete() {
    // The list is emptied as it is called, so a second completion finds nothing left to remove.
    std::exchange(_leaveAll, {})();
    // There is no canvas module when start-up has failed.
    const Ptr<UICanvas>& canvas = GameApplication::Current().AppUiCanvas();
    if (!canvas) return;
    _eventCenter = canvas->GetUiEventCenter();
    _eventCenter->AddEventListener(UIAddedEvent::UIAdded, {this, &LoadingScreen::StayOnTop});
    StayOnTop();
}

void LoadingScreen::StayOnTop() { Owner()->SetAsLastSibling(); }

void LoadingScreen::OnModuleInited() {
    GameManager::GetInstance()->GameModuleInited -= {this, &LoadingScreen::OnModuleInited};
    RequireModule<UIModule>().*_handOver.ready += {this, &LoadingScreen::OnUiReady};
}

void LoadingScreen::OnUiReady() {
    RequireModule<UIModule>().*_handOver.ready -= {this, &LoadingScreen::OnUiReady};
    // Null when there was no canvas, or when loading has not completed.
    if (_eventCenter) _eventCenter->RemoveListener(UIAddedEvent::UIAdded, {this, &LoadingScreen::StayOnTop});
    CallLater({Owner(), &SceneObject::Destroy}, _handOver.delay);
}

} // namespace Script
