/*
 * Brings the game from launch to a playable state in two stages, with the resource load between
 * them. Init runs the first stage, which builds the analytics object, settings, managers and
 * application and then starts the load. When the loader reports completion, LoadingComplete runs
 * the second stage, which configures the application, registers the modules and creates the game
 * state. Both stages go through RunOrAbort, so a standard exception in either ends the run with
 * its message. The stages share `_loadingManager`, `_application` and `AnalysisCenter`, which the
 * first creates and the second uses without checking them.
 */
#include "account/AccountModule.h"
#include "account/GamePlatform.h"
#include "account/friends/FriendModule.h"
#include "audio/AudioManager.h"
#include "audio/AudioProcessor.h"
#include "audio/RemoteMusicModule.h"
#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "economy/currency/CurrencyModule.h"
#include "economy/mail/MailModule.h"
#include "economy/rewards/AdsModule.h"
#include "economy/rewards/LootModule.h"
#include "economy/shop/ShopModule.h"
#include "economy/shop/mirror/DrassingMirror.h"
#include "editor/state/EditAction.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "levels/LevelManager.h"
#include "levels/RewardModule.h"
#include "levels/items/GameItemModule.h"
#include "levels/stage/EffectModule.h"
#include "levels/stage/StageModule.h"
#include "levels/stage/ViewModule.h"
#include "net/analytics/DataAnalysisCenter.h"
#include "net/protocol/NetManager.h"
#include "net/resources/MobileResourceLoader.h"
#include "net/resources/ResourceModule.h"
#include "objects/model/ObjectManager.h"
#include "online_levels/Praise.h"
#include "physics/EffectManager.h"
#include "physics/blink/PhysicsIndependentBlink.h"
#include "screens/revive/ReviveModule.h"
#include "screens/tutorial/TutorialModule.h"
#include "shell/config/DataConfigManager.h"
#include "shell/game/FeedbackModule.h"
#include "shell/game/GameManager.h"
#include "shell/game/GameRequestModule.h"
#include "shell/game/GameSetting.h"
#include "shell/game/HotKeyModule.h"
#include "shell/game/PlayerControlModule.h"
#include "shell/game/PlayerItem.h"
#include "shell/game/RestrictWordFilterModule.h"
#include "shell/game/SystemModule.h"
#include "shell/game/states/GameState.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/ui/UIModule.h"

namespace Script {

namespace {

/// A game that is half started is of no use, so a failing step ends the run.
void RunOrAbort(const Action<>& steps) {
    // Exceptions that do not derive from std::exception pass through uncaught, since the abort
    // needs the text from `what()`.
    try {
        steps();
    } catch (const std::exception& error) {
        GameManager::AbortStartUp(error.what());
    }
}

} // namespace

void GameManager::AbortStartUp(std::string_view reason) {
    engine::Engine::Abort(fmt::format("the game cannot start: {}", reason));
}

// A return from here is no proof that the game is ready, because the second stage waits for the
// loader. GameInitedEvent marks the end.
void GameManager::Init() { RunOrAbort({this, &GameManager::BeginStartUp}); }

void GameManager::BeginStartUp() {
    // Must come first: InitLoadingManager, reached through InitManager, calls SetLoader on this
    // object.
    AnalysisCenter = Make<DataAnalysisCenter>();
    GamePlatform::Init();
    GameSetting::Init();
    InitGameSetting();
    InitManager();
    CreateApplication();
    // Must stay last. Completion leads to FinishStartUp, which uses the application, the managers
    // and the subscription made above, so they have to exist however soon the loader reports back.
    _loadingManager->Load();
}

void GameManager::InitGameSetting() { engine::Display::SetKeepAwake(true); }

void GameManager::InitLoadingManager() {
    _loadingManager = Make<MobileResourceLoader>();

    AnalysisCenter->SetLoader(_loadingManager);

    // Subscribed here, before BeginStartUp calls Load, so that the completion cannot be missed.
    _loadingManager->LoadCompleteEvent += {this, &GameManager::LoadingComplete};
}

void GameManager::InitManager() {
    InitLoadingManager();
    // InitGameApplication later fetches this manager through GetManager to get the application's
    // configuration, so it has to be registered by then.
    AddManager(DataConfigManager::GetInstance());
    AddManager(ObjectManager::GetInstance());
    AddManager(LocalStorageManager::GetInstance());
    AddManager(AudioManager::GetInstance());
    AddManager(NetManager::GetInstance());
    AddManager(LevelManager::GetInstance());
    AudioProcessor::Instance();
    EffectManager::OnTwinkleManagerInit();
    PhysicsIndependentBlink::Init();
}

// The scene must already hold objects named "Canvas" and "EventSystem" with the matching
// components, as both lookups are used at once. The event goes out after `_application` is set, so
// listeners can reach the application, but it is not configured until the load has completed.
void GameManager::CreateApplication() {
    const auto info = Make<GameApplicationInfo>();
    info->GameCamera = engine::Camera::Main();
    info->UiCanvas = engine::Scene::Find("Canvas")->GetComponent<engine::Canvas>();
    info->EventSystem = engine::Scene::Find("EventSystem")->GetComponent<engine::EventSystem>();
    _application = Make<GameApplication>(info);
    GameApplicationCreatedEvent();
}

void GameManager::LoadingComplete() {
    // Unsubscribing first keeps a later load with the same loader from running the second stage
    // again.
    _loadingManager->LoadCompleteEvent -= {this, &GameManager::LoadingComplete};
    // This runs from the loader's event, possibly long after Init has returned, so it needs a
    // guard of its own.
    RunOrAbort({this, &GameManager::FinishStartUp});
}

// The three events mark different degrees of readiness. At GameLoadedEvent the application is
// still unconfigured, at GameApplicationInitedEvent there are still no modules, and at
// GameInitedEvent the modules, the game state and the analytics are set up.
void GameManager::FinishStartUp() {
    _hasLoaded = true;
    GameLoadedEvent();
    InitGameApplication();
    GameApplicationInited();
    InitModule();
    InitState();
    AnalysisCenter->Init();
    GameInitedEvent();
}

void GameManager::InitGameApplication() {
    _application->InitConfig(GetManager<DataConfigManager>()->GetGameApplicationConfig());
    _application->SetGestureEnabled(true);
    _application->SetKeyboardEnabled(true);
    _application->AppCamera()->ResetCameraStartPoint();
}

void GameManager::GameApplicationInited() {
    EditAction::Init();
    GameApplicationInitedEvent();
}

// The order is part of the contract, because a module can look up only those registered before it.
// HotKeyModule, for example, subscribes to AccountModule's login event in its OnInited, so
// AccountModule has to stay ahead of it. Place a new module after those it looks up there.
void GameManager::InitModule() {
    AddModule(Make<RestrictWordFilterModule>());
    AddModule(Make<AccountModule>());
    AddModule(Make<StageModule>());
    AddModule(Make<UIModule>());
    AddModule(Make<RewardModule>());

    AddModule(Make<SystemModule>());

    AddModule(Make<ViewModule>());
    AddModule(Make<EffectModule>());
    AddModule(Make<HotKeyModule>());
    AddModule(Make<ResourceModule>());

    AddModule(Make<CurrencyModule>());
    AddModule(Make<PlayerItem>());
    AddModule(Make<ShopModule>());
    AddModule(Make<RemoteMusicModule>());

    AddModule(Make<PlayerControlModule>());

    AddModule(Make<FriendModule>());
    AddModule(Make<DrassingMirror>());

    AddModule(Make<GameRequestModule>());

    AddModule(Make<ReviveModule>());
    AddModule(Make<MailModule>());
    AddModule(Make<TutorialModule>());
    AddModule(Make<FeedbackModule>());
    AddModule(Make<Praise>());
    AddModule(Make<GameItemModule>());
    AddModule(Make<LootModule>());
    AddModule(Make<AdsModule>());
    GameModuleInited();
}

void GameManager::InitState() {
    // A second call keeps the existing state, so its handlers and the StateChanged subscription
    // are not set up twice.
    if (_gameState) return;
    _gameState = Make<GameState>();
    _application->UpdateGestureHandler(_gameState);
    _application->UpdateKeyboardHandler(_gameState);
    _gameState->GameStateChangedEvent += {this, &GameManager::StateChanged};
}

} // namespace Script
