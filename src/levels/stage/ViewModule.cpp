/*
 * Fits the game camera to the level at hand: level events pick its controller, zoom and bloom, and
 * the editor steps through zoom levels counted from 1. OnInited has to run first, since it fetches
 * the camera and the zoom table that the other methods read. The handlers that open a level or
 * start a test run store the level's info before they call ResetView, which depends on it. The
 * editor's zoom is remembered apart from the zoom set for play, and a test run saves the editor's
 * view and puts it back when it ends.
 */
#include "levels/stage/ViewModule.h"

#include "core/application/GameApplication.h"
#include "core/camera/CameraController.h"
#include "core/camera/GameCamera.h"
#include "core/stage/Stage.h"
#include "core/ui/UICanvas.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "levels/LevelManager.h"
#include "levels/stage/FreeCameraController.h"
#include "objects/logic/player/Player.h"
#include "objects/model/ObjectManager.h"
#include "physics/player/SpaceShooterCameraController.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/GameCameraData.h"
#include "shell/game/GameSetting.h"
#include "shell/game/events/ToolBarEvents.h"

namespace Script {
namespace {

/// The percentages of the view levels, from 1.
constexpr std::array kPercents{50, 55, 60, 65, 75, 80, 85, 100, 115, 135, 165, 200};
/// The level at which a cell is drawn at its natural size.
constexpr int kNaturalLevel = static_cast<int>(std::ranges::find(kPercents, 100) - kPercents.begin()) + 1;

} // namespace

void ViewModule::OnInited() {
    _gameCamera = _gameApplication->AppCamera().Get();
    _gameCamera->AddCameraController<FreeCameraController>(false);
    _gameCamera->AddCameraController<SpaceShooterCameraController>(false);
    _gameCameraData = GetManager<DataConfigManager>()->GetConfigData<GameCameraData>("camera_data");

    LevelManager& levels = *LevelManager::GetInstance();
    levels.LevelEditInitedEvent += {this, &ViewModule::OnEditLevel};
    levels.LevelEditPlayEvent += {this, &ViewModule::OnEditPlayLevel};
    levels.LevelPlayInitedEvent += {this, &ViewModule::OnLevelPlay};
    levels.LevelBeforePlayEvent += {this, &ViewModule::OnBeforePlay};
    _gameManager->GameStateChangedEvent += {this, &ViewModule::OnGameStateChange};
    // No controller drives the camera until a level event enables one.
    _gameCamera->DisableAllCameraController();
}

float ViewModule::GetPlayCameraSize(LevelMode mode) const {
    // Zoom levels count from 1 and the list from 0, so level 8 reads entry 7.
    return _gameCameraData->ZoomSizeList[_gameCameraData->GetPlayZoomLevel(mode) - 1];
}

float ViewModule::GetPlayCameraSize() const {
    return GetPlayCameraSize(LevelManager::GetInstance()->GetLevelMode());
}

void ViewModule::ZoomOut() { ZoomTo(_gameCamera->GetViewLevel() + 1); }

void ViewModule::ZoomIn() { ZoomTo(std::max(_gameCamera->GetViewLevel() - 1, 1)); }

bool ViewModule::CanZoomOut() const { return _gameCamera->GetViewLevel() < _gameCamera->ViewLevels(); }

bool ViewModule::CanZoomIn() const { return _gameCamera->GetViewLevel() > 1; }

// A zoom that the builder chose: it is remembered for the next level and announced. The level is
// read back from the camera, so what is kept is the level it holds, not merely the one asked for.
void ViewModule::ZoomTo(int level) {
    ZoomAbout(level);
    _editZoomLevel = _gameCamera->GetViewLevel();
    ShowScale();
}

float ViewModule::ZoomLine() const {
    const StageConfig& stage = CurrentStageConfig();
    // The list holds half heights, so twice the entry is the whole view. A floor 3 units up in a
    // view 10 high gives 0.3.
    const float floor = static_cast<float>(stage.GroundRow) * stage.SideLength + stage.StageBottomPad;
    return floor / (2 * _gameCameraData->ZoomSizeList[kNaturalLevel - 1]);
}

void ViewModule::ZoomAbout(int level) {
    const Vec2 camera(_gameCamera->GetPosition());
    // Position and bounds are read before SetLevel, because the point to keep comes from the old
    // view.
    const Rect view = _gameCamera->GetViewBounds();
    const float line = ZoomLine();
    // The exact comparison works because the anchor holds the position as the camera reported it
    // after the last zoom. Any move since then gives a new point, at the camera's x on the zoom
    // line.
    const Vec2 point = _zoomAnchor && _zoomAnchor->camera == camera
                           ? _zoomAnchor->point
                           : Vec2(camera.x, view.y + line * view.height);
    _gameCamera->SetLevel(level);
    // The height is that of the new level. With a line of 0.3, a point at 3 and a view now 20
    // high, the centre goes to 3 + 0.2 * 20 = 7, so the foot is at -3 and the line at -3 + 6 = 3
    // again.
    _gameCamera->MoveTo({point.x, point.y + (0.5f - line) * _gameCamera->GetViewSize().y});
    // Held within the stage's view area, as a drag is.
    _gameApplication->AppStage()->Drag({});
    // Stored after the hold at the stage's edge, so that the next zoom compares with where the
    // camera came to rest.
    _zoomAnchor = ZoomAnchor{point, Vec2(_gameCamera->GetPosition())};
}

int ViewModule::GetLevelPercent() const {
    const int level = _gameCamera->GetViewLevel();
    // Level 8 gives 100. A level outside the table gives 0, for which ShowScale dispatches
    // nothing.
    return level >= 1 && level <= std::ssize(kPercents) ? kPercents[level - 1] : 0;
}

void ViewModule::ShowScale() const {
    if (const int percent = GetLevelPercent())
        _gameApplication->AppUiCanvas()->GetUiEventCenter()->DispatchEvent(StageScaleEvent(percent));
}

void ViewModule::ResetScale() {
    // Leaves _editZoomLevel alone, so that playing a level does not change the editor's zoom.
    _gameCamera->SetLevel(_gameCameraData->GetPlayZoomLevel(LevelManager::GetInstance()->GetLevelMode()));
}

void ViewModule::ResetView() {
    if (!_levelInfo) return;
    _gameCamera->GetCamera()->Owner()->GetComponent<engine::Bloom>()->SetEnabled(
        _levelInfo->IsBloomOn && GameSetting::VisualQuality() > 0);
    _gameCamera->ResetCameraStartPoint();
}

void ViewModule::EnableCameraByMode(LevelMode mode) {
    if (mode == LevelMode::Free)
        _gameCamera->EnableCameraController<FreeCameraController>(true);
    else if (mode == LevelMode::Shooter)
        _gameCamera->EnableCameraController<SpaceShooterCameraController>(true);
    else
        _gameCamera->EnableCameraController<CameraController>(true);
}

void ViewModule::OnBeforePlay(const std::string& levelId) {
    // Goes by the id, since _levelInfo is not renewed here and may still describe the level
    // before.
    EnableCameraByMode(LevelManager::GetInstance()->GetLevelMode(levelId));
}

void ViewModule::OnLevelPlay() {
    _levelInfo = LevelManager::GetInstance()->GetCurrentLevelInfo();
    ResetScale();
    ResetView();
}

void ViewModule::OnEditLevel() {
    _levelInfo = LevelManager::GetInstance()->GetCurrentLevelInfo();
    ObjectManager::GetInstance()->GetPlayer()->SetMode(_levelInfo->Mode);
    EnableCameraByMode(_levelInfo->Mode);
    // A level opens on its first view at the natural size, zoomed from there to the zoom that the builder
    // last chose, as the zoom buttons would have taken it: play sets its own zoom, which is not the
    // builder's.
    _gameCamera->SetLevel(kNaturalLevel);
    ResetView();
    // This level may start at the camera position where the last one was left; the old anchor
    // would then match and zoom about a point of the other level.
    _zoomAnchor.reset();
    if (_editZoomLevel)
        ZoomAbout(*_editZoomLevel);
    else
        _editZoomLevel = kNaturalLevel;
}

void ViewModule::OnEditPlayLevel(bool isStart) {
    _levelInfo = LevelManager::GetInstance()->GetCurrentLevelInfo();
    if (!isStart) return ReturnToEditView();
    // Saved before ResetView, which takes the camera away from the builder's place.
    _editView = EditView{Vec2(_gameCamera->GetPosition()), _gameCamera->GetViewLevel()};
    ResetView();
    EnableCameraByMode(_levelInfo->Mode);
}

void ViewModule::ReturnToEditView() {
    // Emptied as it is read, so that a test run's view is restored once; with nothing saved the
    // camera stays where it is.
    const std::optional<EditView> view = std::exchange(_editView, std::nullopt);
    if (!view) return;
    _gameCamera->Stop();
    _gameCamera->SetLevel(view->zoomLevel);
    _gameCamera->MoveTo(view->position);
}

void ViewModule::OnGameStateChange(GameStateDefine state) {
    if (state == GameStateDefine::Empty) _gameCamera->DisableAllCameraController();
}

} // namespace Script
