/*
 * Zooms the main camera when the player enters a block. The block hands its record to a behaviour
 * on its container as play begins, which works out the size to reach; the trigger then starts a
 * tween towards it. All blocks tween the same camera, so starting or resetting one stops the
 * others. Resetting also sets the camera's view level again.
 */
#include "objects/logic/triggers/CameraZoomingBlock.h"

#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "engine/anim/Tween.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "levels/stage/ViewModule.h"
#include "objects/logic/EditorAids.h"
#include "objects/model/records/TriggerRecords.h"
#include "physics/PhysicsNames.h"
#include "physics/player/PlayerController.h"

namespace Script {

namespace {
Ref<engine::Camera> MainCamera() { return GameApplication::Current().AppCamera()->GetCamera(); }
} // namespace

void CameraZoomingBehaviour::OnCreated() { Owner()->SetTag(PhysicsTag::GiantRockIgnorer); }

void CameraZoomingBehaviour::SetData(const CameraZoomingBlockData& data) {
    constexpr float kLeastRate = 0.1f, kGreatestRate = 10;
    const bool isTest = GameManager::GetInstance()->GetCurrentState() == GameStateDefine::EditPlay;
    // A test from the editor starts from the size that the camera has at this moment, other play
    // from the size for free levels.
    const float base =
        isTest ? MainCamera()->size : RequireModule<ViewModule>().GetPlayCameraSize(LevelMode::Free);
    // A base of 6 and a rate of 2 give a size of 3, which shows less and so looks closer. Rates
    // outside the range, zero among them, leave no target, and Process then does nothing.
    const bool possible = data.zoomingRate >= kLeastRate && data.zoomingRate <= kGreatestRate;
    _targetOrthographicSize = possible ? std::optional(base / data.zoomingRate) : std::nullopt;
    _duration = std::max(0.0f, data.duration);
}

void CameraZoomingBehaviour::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayer(other) && PlayerController::Instance()->IsGameStarted()) Process();
}

void CameraZoomingBehaviour::Process() {
    const Ref<engine::Camera> camera = MainCamera();
    // Entering again during this block's own zoom does not start it afresh.
    if (!_targetOrthographicSize || (_tween && _tween->IsPlaying())) return;
    // A view that already has the size raises no onZoom, so the block is not noted as changed.
    if (engine::Approximately(camera->size, *_targetOrthographicSize)) return;
    // Another block's tween would go on writing to the same camera size.
    StopTweening();
    _tween = engine::Tween::Value(camera.Get(), camera->size, *_targetOrthographicSize, _duration,
                                  [camera](float size) { camera->size = size; });
    onZoom();
}

void CameraZoomingBehaviour::StopTweening() { engine::Tween::KillAll(MainCamera().Get()); }

void CameraZoomingBlock::ContentUpdated() {
    CollidableObject::ContentUpdated();
    MakeTriggerForTheRunner(*_collider);
    // The behaviour stays on the container when the content is updated again; a second
    // subscription would note each zoom twice.
    if (_cameraZoomingBehaviour) return;
    _cameraZoomingBehaviour = _container->GetOrAddComponent<CameraZoomingBehaviour>();
    _cameraZoomingBehaviour->onZoom += {this, [this] { NoteChangedByPlay(); }};
}

void CameraZoomingBlock::EnterPlayState() {
    _cameraZoomingBehaviour->SetData(Record<CameraZoomingBlockData>());
}

void CameraZoomingBlock::EnterGamePlayState() {
    CollidableObject::EnterGamePlayState();
    ShowRenderers(*_content, false);
}

void CameraZoomingBlock::OnGameStateChangedEvent(GameStateDefine state) {
    CollidableObject::OnGameStateChangedEvent(state);
    if (state == GameStateDefine::Empty) ResetCamera();
}

void CameraZoomingBlock::ResetCamera() const {
    // Must come before the level is set, or a running tween would write over the size again.
    CameraZoomingBehaviour::StopTweening();
    GameCamera& camera = *_gameApplication->AppCamera();
    camera.SetLevel(camera.GetViewLevel());
}

} // namespace Script
