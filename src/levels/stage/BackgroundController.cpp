/*
 * Passes the camera's moves, the level's colour and the runner's speed on to the background layers
 * below its object. At creation it sets up each layer, wires it to five events, and stacks copies
 * of those that loop vertically. From then on the controller acts on layers through those events
 * alone. Once a frame it either moves its own object with the view or, in play, leaves that object
 * still and reports how far the camera went since _lastPos. _isInit marks whether the first such
 * report of a run has been made.
 */
#include "levels/stage/BackgroundController.h"

#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "levels/LevelManager.h"
#include "shell/game/GameManager.h"
#include "shell/game/events/PlayEvents.h"

namespace Script {
namespace {

constexpr float kDepth = 50;
/// Vertical copies cover this many heights of the view.
constexpr int kViewsCovered = 10;
/// A level from elsewhere can bring a picture of any height.
constexpr int kMostVerticalCopies = 128;

GameCamera& View() { return *GameApplication::Current().AppCamera(); }

} // namespace

void BackgroundController::Describe(engine::Type<BackgroundController>& type) {
    type.Field("InitColor", &BackgroundController::InitColor)
        .Field("playRunOriginStartPosition", &BackgroundController::playRunOriginStartPosition)
        .Field("playRunRealityStartPosition", &BackgroundController::playRunRealityStartPosition);
}

// Init has to come before StackCopies, which reads the bounds that Init measures. IsVerticalLoop
// is also asked only afterwards, since a layer that cannot be measured clears its loop flags
// during Init.
void BackgroundController::OnCreated() {
    Owner()->SetPosition({Vec2(Owner()->Position()), kDepth});
    for (const Ref<IBackgroundItem>& layer : Owner()->GetComponentsInChildren<IBackgroundItem>()) {
        layer->Init();
        Wire(layer);
        if (layer->IsVerticalLoop()) StackCopies(layer);
    }
    _gameState = GameManager::GetInstance()->GetCurrentState();
    _lastPos = playRunOriginStartPosition;
    Listen(true);
}

void BackgroundController::OnDestroyed() { Listen(false); }

void BackgroundController::Wire(const Ref<IBackgroundItem>& layer) {
    ResetPosition += {layer, &IBackgroundItem::ResetPosition};
    PlayMove += {layer, &IBackgroundItem::PlayMove};
    ResetCalculationGroup += {layer, &IBackgroundItem::ResetCalculationGroup};
    UpdateSpeed += {layer, &IBackgroundItem::UpdateSpeed};
    OnColorChanged += {layer, &IBackgroundItem::OnBackgroundColorChanged};
}

// Puts copies above the layer until the pile covers kViewsCovered view heights. With a view 10
// high and a layer 12 high, counts 1 to 8 pass the test (8 * 12 = 96 < 100), so nine layers cover
// 108.
void BackgroundController::StackCopies(const Ref<IBackgroundItem>& layer) {
    const Rect bounds = layer->Bounds();
    // Written as a negation so that a height that is not a number is turned away together with
    // zero and negative ones.
    if (!(bounds.height > 0)) return;
    for (int count = 1;
         count < kMostVerticalCopies && count * bounds.height < kViewsCovered * View().GetViewSize().y;
         ++count) {
        const Ref<SceneObject> object = engine::Instantiate(layer->GetObject(), Owner());
        // The place must be set before OnRepeatInit, which records it as the position that
        // ResetPosition returns to.
        object->SetPosition(layer->GetObject()->Position() + Vec3(0, bounds.height * count, 0));
        const Ref<IBackgroundItem> copy = object->GetComponent<IBackgroundItem>();
        copy->SetBounds(bounds);
        Wire(copy);
        copy->OnRepeatInit();
    }
}

// Joining and leaving share one list, so an event added here is also let go of in OnDestroyed.
void BackgroundController::Listen(bool joining) {
    const auto on = [&](auto& event, auto method) {
        joining ? (event += {this, method}) : (event -= {this, method});
    };
    LevelManager& levels = *LevelManager::GetInstance();
    on(GameManager::GetInstance()->GameStateChangedEvent, &BackgroundController::OnGameStateChanged);
    on(levels.BackgroundColorToEvent, &BackgroundController::ChangeColor);
    on(levels.LevelPlayEvent, &BackgroundController::Reset);
    on(levels.LevelReplayEvent, &BackgroundController::Reset);
    on(levels.LevelEditPlayInitedEvent, &BackgroundController::ResetForEditing);
    on(levels.LevelEditInitedEvent, &BackgroundController::ResetForEditing);
    on(View().CameraResizeEvent, &BackgroundController::OnCameraResize);

    const EventDispatcher::Listener onSpeed{this, &BackgroundController::ChangeSpeed};
    if (joining)
        GameApplication::Current().AddEventListener(SpeedChangeEvent::SPEEDCHANGE, onSpeed);
    else
        GameApplication::Current().RemoveListener(SpeedChangeEvent::SPEEDCHANGE, onSpeed);
}

// Clearing _isInit and putting _lastPos back go together: the next frame of play measures its move
// from the layout position and makes up for the start again.
void BackgroundController::Reset() {
    _isInit = false;
    ResetPosition();
    _lastPos = playRunOriginStartPosition;
    OnColorChanged(LevelManager::GetInstance()->BackgroundColor);
}

void BackgroundController::ResetForEditing() {
    Reset();
    // Sent as compensation, so a BackgroundItem takes the whole unit without parallax. By default
    // it equals the vertical part of the compensation in FollowPlay, 6 - 5 = 1.
    PlayMove({0, 1, 0}, true);
}

void BackgroundController::OnGameStateChanged(GameStateDefine state) {
    _gameState = state;
    if (state == GameStateDefine::Empty) _lastPos = playRunOriginStartPosition;
    if (state == GameStateDefine::GamePlay) _isInit = false;
}

void BackgroundController::OnCameraResize() {
    if (_gameState == GameStateDefine::Edit) ResetCalculationGroup();
}

void BackgroundController::OnLateFrame() {
    if (_gameState == GameStateDefine::GamePlay)
        FollowPlay();
    else if (_gameState != GameStateDefine::Empty)
        Owner()->SetPosition({View().GetViewBounds().x, Owner()->Position().y, kDepth});
}

// The first frame of a run splits the camera's move in two. With the default positions and a
// camera at (11, 6, -10), the move from the layout position is (2.3, 1, 0); (2, 1, 0) of it is
// compensation, which shifts layers in full, and only the remaining (0.3, 0, 0) goes through
// parallax.
void BackgroundController::FollowPlay() {
    const Vec3 position = View().GetPosition();
    const Vec3 move = position - std::exchange(_lastPos, position);
    if (std::exchange(_isInit, true)) {
        if (move != Vec3()) PlayMove(move, false);
        return;
    }
    const Vec3 compensation = playRunRealityStartPosition - playRunOriginStartPosition;
    PlayMove(compensation, true);
    if (glm::distance(position, playRunRealityStartPosition) >= 0.01f) PlayMove(move - compensation, false);
}

void BackgroundBottomController::OnFirstFrame() {
    const float halfHeight = View().GetViewSize().y / 2;
    // The height is half the view's, and the next line lowers the object by as much along its own,
    // possibly rotated, vertical axis.
    Owner()->SetLocalScale({View().GetViewSize(View().GetMinSize()).x, halfHeight, Owner()->LocalScale().z});
    Owner()->SetPosition(Owner()->Position() + Owner()->Rotation() * Vec3(0, -halfHeight, 0));
}

void RandomStartAnimtion::OnFirstFrame() {
    if (const auto animator = Owner()->GetComponent<engine::Animator>())
        animator->Play("Play", engine::Random::Value());
}

} // namespace Script
