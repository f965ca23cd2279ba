/*
 * Connects the editor's zoom and scroll widgets to the camera, the stage and ViewModule. Input
 * goes out through these objects, and the widgets follow the events that come back, so they also
 * show changes made elsewhere. The scroll slider works both ways, which is why it distinguishes
 * values set by the user from values copied from the camera. The drag pad instead polls the first
 * touch in each frame while a drag lasts.
 */
#include "editor/toolbar/ViewWidgets.h"

#include "core/application/GameApplication.h"
#include "core/camera/GameCamera.h"
#include "core/events/UIEventTrigger.h"
#include "core/stage/Stage.h"
#include "engine/anim/TweenPlayer.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "levels/stage/ViewModule.h"
#include "shell/game/HotKeyModule.h"
#include "shell/game/events/ToolBarEvents.h"
#include "shell/ui/UISound.h"

namespace Script {
namespace {

using engine::Input;

void LowerViewLevel() {
    PlayUISound(UIAudioEvent::EDIT);
    RequireModule<ViewModule>().ZoomIn();
}

void RaiseViewLevel() {
    PlayUISound(UIAudioEvent::EDIT);
    RequireModule<ViewModule>().ZoomOut();
}

} // namespace

void ScaleGridSlider::Describe(engine::Type<ScaleGridSlider>& type) {
    type.Field("ZoomIn", &ScaleGridSlider::ZoomIn).Field("ZoomOut", &ScaleGridSlider::ZoomOut);
}

void ScaleGridSlider::OnInited() {
    MainUI::OnInited();
    ZoomIn->onClick += &LowerViewLevel;
    ZoomOut->onClick += &RaiseViewLevel;
    _gameApplication->AppCamera()->CameraResizeEvent += {this, &ScaleGridSlider::LightWhatZooms};
    // The event reports later changes only, so the first state is set by hand.
    LightWhatZooms();
}

void ScaleGridSlider::LightWhatZooms() const {
    const ViewModule& view = RequireModule<ViewModule>();
    ZoomIn->SetInteractable(view.CanZoomIn());
    ZoomOut->SetInteractable(view.CanZoomOut());
}

bool ScaleGridSlider::OnKeyDown(const std::string& key) {
    if (HotKeyModule::IsEditorKeyByAction(HotKeyActionDefine::ZoomIn, key)) RaiseViewLevel();
    if (HotKeyModule::IsEditorKeyByAction(HotKeyActionDefine::ZoomOut, key)) LowerViewLevel();
    return true;
}

void ScalePercent::OnInited() {
    MainUI::OnInited();
    _eventCenter->AddEventListener(StageScaleEvent::StageScale, {this, &ScalePercent::OnStageScale});
}

void ScalePercent::OnStageScale(const CoreEvent& event) {
    const bool natural = event.Cast<StageScaleEvent>().Percent == 100;
    // It marks the toast's percentage as the natural size, and says nothing itself: it goes as soon as the
    // zoom leaves that, whatever is left of its two seconds.
    if (!natural) {
        // The pending call would cut a later showing short: shown at 0 s, left at 1 s and reached
        // again at 1.5 s, the mark would be hidden at 2 s by the old call.
        CancelAllCalls();
        return SetVisible(false);
    }
    // A repeated report of 100 restarts neither the tween nor the two seconds.
    if (Visible()) return;
    SetVisible(true);
    Owner()->GetComponent<engine::TweenPlayer>()->Restart();
    CallLater({this, [this] { SetVisible(false); }}, 2);
}

void MoveStageSlider::Describe(engine::Type<MoveStageSlider>& type) {
    type.Field("MoveSlider", &MoveStageSlider::MoveSlider);
}

void MoveStageSlider::OnInited() {
    MainUI::OnInited();
    // This comes before MoveCamera is subscribed, so that setting up the slider cannot move the
    // camera.
    UpdateValue();
    MoveSlider->onValueChanged += {this, &MoveStageSlider::MoveCamera};
    _gameApplication->AppStage()->ViewRightEdgeChangedEvent += {this, &MoveStageSlider::UpdateRange};
    _gameApplication->AppCamera()->CameraResizeEvent += {this, &MoveStageSlider::UpdateValue};
    _gameApplication->AppCamera()->CameraMoveEvent += {this, &MoveStageSlider::FollowCamera};
}

void MoveStageSlider::SetVisible() {
    MainUI::SetVisible();
    // While the slider is hidden, MoveCamera ignores its changes, so the two may differ until this
    // brings them together.
    if (Visible()) UpdateValue();
}

void MoveStageSlider::UpdateRange() {
    const Rect area = _gameApplication->AppStage()->GetViewArea();
    const float halfView = _gameApplication->AppCamera()->GetViewBounds().width / 2;
    // The value is the view's centre, so half a view is kept from either edge: an area from 0 to
    // 100 with a view 20 wide gives 10 to 90.
    MoveSlider->SetRange(area.x + halfView, area.Max().x - halfView);
}

void MoveStageSlider::UpdateValue() {
    // Read before the range changes: should the new range shift the slider's value and move the
    // camera with it, the earlier position is still the one restored.
    const float x = _gameApplication->AppCamera()->GetPosition().x;
    UpdateRange();
    MoveSlider->SetValue(x);
}

void MoveStageSlider::FollowCamera() {
    // An ordinary SetValue would call MoveCamera, which would answer the camera's move with
    // another.
    MoveSlider->SetValueSilently(_gameApplication->AppCamera()->GetPosition().x);
}

void MoveStageSlider::MoveCamera(float x) {
    // During a run the camera is not the slider's to move.
    if (!Visible()) return;
    GameCamera& camera = *_gameApplication->AppCamera();
    camera.MoveTo({x, camera.GetPosition().y});
}

void MobileMoveBtn::Describe(engine::Type<MobileMoveBtn>& type) {
    type.Field("TriggerArea", &MobileMoveBtn::TriggerArea).Field("HotArea", &MobileMoveBtn::HotArea);
}

void MobileMoveBtn::OnInited() {
    MainUI::OnInited();
    TriggerArea->SetActive(false);
    UIEventTrigger::Get(HotArea)->onDown = {this, &MobileMoveBtn::StartDragging};
    // The release is caught on the area that covers the screen, since the finger may have left the
    // pad by then.
    UIEventTrigger::Get(TriggerArea)->onUp = {this, &MobileMoveBtn::StopDragging};
}

void MobileMoveBtn::StartDragging() {
    // A press without a touch, as from a mouse, starts no drag.
    if (Input::Touches().empty()) return;
    _startPoint = Input::Touches().front().position;
    TriggerArea->SetActive(true);
}

void MobileMoveBtn::StopDragging() {
    _startPoint.reset();
    TriggerArea->SetActive(false);
}

void MobileMoveBtn::OnFrame() {
    if (!_startPoint) return;
    // This ends the drag even if the cover receives no release.
    if (Input::WasReleased(engine::MouseButton::Left) || Input::Touches().empty()) return StopDragging();
    const Vec2 point = Input::Touches().front().position;
    if (point == _startPoint) return;
    const GameCamera& camera = *_gameApplication->AppCamera();
    // The old point minus the new one: a finger that goes from x 5 to x 7 in the world drags by
    // -2. Both points are converted with the camera where it is now, so only the finger's movement
    // counts.
    _gameApplication->AppStage()->Drag(camera.GetPositionFromScreenPoint(*_startPoint) -
                                       camera.GetPositionFromScreenPoint(point));
    // The next drag is measured from here; otherwise distance already covered would be applied
    // again.
    _startPoint = point;
}

} // namespace Script
