/*
 * Prepares the stage for a level along two routes driven by the level manager's events. Editing
 * waits for the handler's LevelLoadedEvent, then InitStage builds everything but the ground, which
 * comes with a test run. Playing clears the stage first and builds it once LevelPlayInitedEvent
 * arrives. Both routes keep the level's handler in `_levelHandler`, which the Create methods and
 * LoadTaps read, so it must be set before them. ClearStage takes down what a level left, ready for
 * the next.
 */
#include "levels/stage/StageModule.h"

#include "core/application/GameApplication.h"
#include "core/stage/Stage.h"
#include "core/stage/StageGizmosMusicProgressBar.h"
#include "core/stage/StageGizmosRefGrid.h"
#include "core/stage/StageGizmosTrack.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "levels/LevelManager.h"
#include "levels/stage/Background.h"
#include "levels/stage/EffectModule.h"
#include "levels/stage/Ground.h"
#include "levels/stage/StageGizmos.h"
#include "objects/logic/ReviveCheckPoint.h"
#include "objects/model/EditStartPoint.h"
#include "objects/model/ObjectManager.h"
#include "physics/PhysicsNames.h"
#include "screens/SettingUserData.h"
#include "screens/revive/ReviveModule.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/StageConfigData.h"

namespace Script {
namespace {

LevelManager& Levels() { return *LevelManager::GetInstance(); }

void ShowStartPoint(bool visible) { ObjectManager::GetInstance()->GetEditStartPoint()->SetVisible(visible); }

} // namespace

void StageModule::OnInited() {
    _stage = _gameApplication->AppStage().Get();
    // The handlers below look containers and gizmos up by type, so these must be added before any
    // of them runs.
    _stage->AddContainer<GroundContainer>();
    _stage->AddContainer<StartWallContainer>();
    _stage->AddContainer<ForeBackgroundContainer>();
    _stage->AddContainer<StageEffectContainer>();
    _stage->AddGizmos(Make<StageAudioProcessorGizmos>());
    _stage->AddGizmos(Make<StageGizmosLevelTimeLength>());
    _stage->AddGizmos(Make<StageBossPositionGizmos>());
    _stage->GetGizmos<StageGizmosRefGrid>()->SetVisible(false);

    Levels().LevelEditEvent += {this, &StageModule::OnEditLevel};
    Levels().LevelEditPlayEvent += {this, &StageModule::OnEditPlayLevel};
    Levels().LevelEditQuitEvent += {this, &StageModule::OnEditQuit};
    Levels().LevelPlayQuitEvent += {this, &StageModule::ClearStage};
    Levels().LevelPlayEvent += {this, &StageModule::OnLevelPlay};
    Levels().LevelReplayEvent += {this, &StageModule::CreateGround};
    Levels().LevelReviveEvent += {this, &StageModule::OnLevelRevive};

    ReadSettings();
    // The guides stay suspended until OnEditLevel resumes them.
    _stage->SuspendGizmosVisible();
    // Called by hand because the event tells only of later changes; it hides the background until
    // the state leaves Empty.
    OnStageChanged(GameStateDefine::Empty);
    _gameManager->GameStateChangedEvent += {this, &StageModule::OnStageChanged};
}

void StageModule::ReadSettings() {
    const Ptr<SettingUserData> settings = SettingUserData::Load();
    _handleVisible = settings->isSignToggleOn;
    _gridVisible = settings->isShowGrid;
}

void StageModule::HandleVisible(bool signToggleIsOn, bool needSave) {
    _handleVisible = signToggleIsOn;
    // Only active objects are visited, so an icon that is inactive now keeps its renderer as it
    // was.
    for (const Ref<SceneObject>& root : engine::Scene::Roots())
        root->Visit(engine::Among::Active, [=](SceneObject& object) {
            if (object.Tag() != PhysicsTag::HandleIcon) return;
            if (const auto renderer = object.GetComponent<engine::Renderer>())
                renderer->SetEnabled(signToggleIsOn);
        });
    if (needSave) SettingUserData::Store(&SettingUserData::isSignToggleOn, signToggleIsOn);
}

void StageModule::GridVisible(bool isVisible, bool needSave) {
    _gridVisible = isVisible;
    _stage->GetGizmos<StageGizmosRefGrid>()->SetRefGridVisible(isVisible);
    if (needSave) SettingUserData::Store(&SettingUserData::isShowGrid, isVisible);
}

void StageModule::OnStageChanged(GameStateDefine state) {
    _stage->GetContainer<ForeBackgroundContainer>()->SetVisible(state != GameStateDefine::Empty);
}

void StageModule::OnEditLevel() {
    ShowStartPoint(true);
    _stage->ResumeGizmosVisible();
    _levelHandler = Levels().GetLevelHandler();
    _levelHandler->LevelLoadedEvent += {this, &StageModule::OnLevelObjectLoadedComplete};
    CustomBackground::DecodeAhead(_levelHandler->GetLevelStageData()->BackgroundInfo);

    // Nobody was logged in when the module first read them.
    ReadSettings();
    // Two separate switches: this one shows the gizmo as a whole, the next call sets the grid
    // within it to the user's choice without storing it again.
    _stage->GetGizmos<StageGizmosRefGrid>()->SetVisible(true);
    GridVisible(_gridVisible, false);
    // InitStage may still build the wall, but it stays hidden until a test run shows it.
    _stage->GetContainer<StartWallContainer>()->SetVisible(false);
    _stage->GetGizmos<StageGizmosMusicProgressBar>()->Clear();
}

void StageModule::OnLevelObjectLoadedComplete() {
    // Unsubscribed at once, so that a later load by the same handler does not set the stage up
    // again.
    _levelHandler->LevelLoadedEvent -= {this, &StageModule::OnLevelObjectLoadedComplete};
    InitStage();
}

void StageModule::InitStage() {
    CreateBackground();
    const int extendCount =
        GetManager<DataConfigManager>()->GetConfigData<StageConfigData>("stage_data")->ExtendCount;
    // The spare columns leave room beyond the level's end: a last column of 120 with 30 extra
    // gives 150. Adding in double keeps the sum from overflowing an int.
    _stage->SetColumnCount(
        engine::ToInt(static_cast<double>(_levelHandler->GetLevelStageData()->MaxRightColumn) + extendCount));
    LoadTaps();
    CreateStartWall();
    // Raised last, so that listeners find the background, width, taps and wall in place.
    StageInitedEvent();
}

void StageModule::OnEditPlayLevel(bool isStart) {
    if (isStart) {
        _stage->GetGizmos<StageGizmosTrack>()->ClearTrack();
        _stage->GetGizmos<StageGizmosMusicProgressBar>()->Clear();
        // Tiles that the previous test run hid are reused here, since ClearGround keeps them. The
        // ground container listens to the same event to start and stop moving its strip.
        CreateGround();
    } else {
        _stage->GetGizmos<StageGizmosTrack>()->StopTrack();
        _stage->GetContainer<GroundContainer>()->ClearGround();
    }
    _stage->GetContainer<StartWallContainer>()->SetVisible(isStart);
    // The editor's marks stay the editor's: a run shows the runner, not the frame it starts in, the path that
    // it leaves, the grid or the lines of the stage's edge and ground, all of which are drawn over it.
    ShowStartPoint(!isStart);
    _stage->GetGizmos<StageGizmosTrack>()->ShowPath(!isStart);
    _stage->GetGizmos<StageGizmosRefGrid>()->SetGroundVisible(!isStart);
    // After a run the grid comes back only if the user has it switched on.
    _stage->GetGizmos<StageGizmosRefGrid>()->SetRefGridVisible(!isStart && _gridVisible);
    // A run has its own controls along the bottom, where the numbers would stand.
    _stage->GetGizmos<StageGizmosLevelTimeLength>()->SetVisible(!isStart);
}

void StageModule::OnEditQuit() {
    // Editing may be left before the level has loaded; a late load must not build a stage that was
    // given up.
    if (_levelHandler) _levelHandler->LevelLoadedEvent -= {this, &StageModule::OnLevelObjectLoadedComplete};
    ClearStage();
    _stage->GetGizmos<StageGizmosRefGrid>()->SetVisible(false);
}

void StageModule::OnLevelPlay() {
    _stage->SuspendGizmosVisible();
    // Must come before the next two steps. ClearStage removes the OnPlayLevelInited handler and
    // passes null to DecodeAhead, so run later it would drop the subscription and the level would
    // get no stage.
    ClearStage();
    CustomBackground::DecodeAhead(Levels().GetLevelHandler()->GetLevelStageData()->BackgroundInfo);
    Levels().LevelPlayInitedEvent += {this, &StageModule::OnPlayLevelInited};
}

void StageModule::OnPlayLevelInited() {
    ShowStartPoint(false);
    // Set before the Create calls, which would otherwise read the handler of an earlier level or
    // none.
    _levelHandler = Levels().GetLevelHandler();
    Levels().LevelPlayInitedEvent -= {this, &StageModule::OnPlayLevelInited};
    CreateBackground();
    CreateGround();
    CreateStartWall();
    // Editing leaves the wall's container hidden, so a play has to show it again.
    _stage->GetContainer<StartWallContainer>()->SetVisible(true);
    LoadTaps();
}

void StageModule::OnLevelRevive() {
    const Ptr<ReviveCheckPoint> point = GetModule<ReviveModule>()->GetLastTriggeredPoint();
    // Brings back the background colour recorded at the last check point. Without such a point, or
    // with the colour unchanged, nothing happens.
    if (point && point->TriggeredBackgroundColor != Levels().BackgroundColor)
        Levels().BackgroundColorTo(point->TriggeredBackgroundColor);
}

// Leaves the background alone: OnStageChanged hides that when the state becomes Empty.
void StageModule::ClearStage() {
    // A level may be quit before it has loaded.
    Levels().LevelPlayInitedEvent -= {this, &StageModule::OnPlayLevelInited};
    CustomBackground::DecodeAhead(nullptr);
    _stage->GetGizmos<StageGizmosTrack>()->ClearTrack();
    _stage->GetGizmos<StageGizmosMusicProgressBar>()->Clear();
    _stage->GetContainer<GroundContainer>()->DestroyGround();
    _stage->GetContainer<StartWallContainer>()->DestroyStartWall();
}

void StageModule::CreateBackground() {
    const LevelStageData& level = *_levelHandler->GetLevelStageData();
    Levels().CreateBackground(level.BackgroundSrcId, level.BackgroundInfo);
}

void StageModule::CreateGround() {
    // The strip starts one unit left of the birth point, so a birth at x 5 centres the first tile
    // at 4 and leaves ground under the player. The -1 asks for the configured length. A replay
    // comes straight here and reuses the tiles.
    _stage->GetContainer<GroundContainer>()->BuildGround(_levelHandler->GetLevelStageData()->GroundSrcId,
                                                         Levels().GetBornPoint().x - 1, -1);
}

void StageModule::CreateStartWall() {
    // In other modes the container stays empty, so showing it has no effect.
    if (Levels().GetLevelMode() == LevelMode::Free) _stage->GetContainer<StartWallContainer>()->BuildWall();
}

void StageModule::LoadTaps() {
    const LevelStageData& level = *_levelHandler->GetLevelStageData();
    const auto gizmo = _stage->GetGizmos<StageAudioProcessorGizmos>();
    // The offset goes first, because ProcessTrack draws the lines at once and a later change would
    // not shift them.
    gizmo->SetTapOffset(level.AudioTapOffset);
    gizmo->ProcessTrack(level.AudioProcesserList);
}

} // namespace Script
