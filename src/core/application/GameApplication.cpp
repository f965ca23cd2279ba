/*
 * Builds the framework in two stages. The constructor makes the controller, the resource loader
 * and the object registry, and then becomes the current application; InitConfig later adds the
 * modules, which take their settings from the configuration, and the input. A loader or gesture
 * executor supplied by GameApplicationInfo is used in place of the default.
 */
#include "core/application/GameApplication.h"

#include "core/application/GameApplicationController.h"
#include "core/audio/Audio.h"
#include "core/camera/GameCamera.h"
#include "core/input/FingerGestureExecutor.h"
#include "core/input/PCKeyBoardExecutor.h"
#include "core/objects/ObjectHolder.h"
#include "core/resources/GameResources.h"
#include "core/stage/Stage.h"
#include "core/ui/UICanvas.h"
#include "engine/base/Platform.h"

namespace ZemCore {

namespace {
// The pointer is counted, so the current application lives at least until another takes its place
// or the slot goes.
struct CurrentSlot {
    Ptr<GameApplication> application;
};
} // namespace

GameApplication::GameApplication(Ptr<GameApplicationInfo> info) : _info(std::move(info)) {
    if (!_info) engine::Fail("gameApplicationInfo is missing");
    InitController();
    InitNeededManager();
    // Set last, so an application that fails to build never becomes current. Until here
    // CurrentApplication gives the previous one or null, so the parts made above must use the
    // pointer they are handed.
    engine::RunState<CurrentSlot>().application = this;
}

GameApplication::~GameApplication() {
    _objectHolder->ForgetAll();
    _resourceLoader->Dispose();
}

GameApplication* GameApplication::CurrentApplication() {
    return engine::RunState<CurrentSlot>().application.Get();
}

void GameApplication::InitController() {
    _controller = SceneObject::Create("GameApplication")->AddComponent<GameApplicationController>();
}

void GameApplication::InitNeededManager() {
    _resourceLoader = _info->GameResourcesLoader;
    if (!_resourceLoader) _resourceLoader = Make<GameResources>(this);
    _objectHolder = Make<ZemCore::ObjectHolder>(this);
}

void GameApplication::InitConfig(Ptr<ZemCore::GameApplicationConfig> config) {
    if (_configured) return;
    if (!config) engine::Fail("gameApplicationConfig is missing");
    _config = std::move(config);
    InitModule();
    InitManager();
    // Raised once modules and input exist, so handlers can use them. The flag follows last, so an
    // InitConfig that threw can be called again.
    ConfigInited();
    _configured = true;
}

void GameApplication::InitModule() {
    _camera = Make<GameCamera>(this, _config->GameCameraConfigData, _info->GameCamera);
    _stage = Make<Stage>(this, _config->StageConfigData, _info->Stage);
    _uiCanvas = Make<UICanvas>(this, _config->UiCanvasConfigData, _info->UiCanvas, _info->EventSystem);
    _audio = Make<Audio>(this);
}

void GameApplication::InitManager() {
    Ptr<IGestureExecutor> gestures = _info->GestureExecutor;
    if (!gestures) gestures = Make<FingerGestureExecutor>();
    const Ptr<IKeyboardExecutor> keyboard =
        Make<PCKeyBoardExecutor>(engine::Platform::Form() == engine::Form::Phone);
    _input = Make<IOInputManager>(gestures, keyboard);
    _input->UpdateGestureHandler(_info->GestureHandler);
}

} // namespace ZemCore
