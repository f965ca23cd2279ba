/*
 * Scrolls the camera after a runner in two phases. StartFollow registers OnFixedUpdate, which
 * watches until the runner passes the left line, places the camera and sets _started. From then on
 * OnLateFrame moves the camera each frame, and the physics step drops its registration. Both
 * phases get the height from CheckVertical, which relies on UpdateScreenLine having just put the
 * lines where the view is.
 */
#include "core/camera/CameraController.h"

#include "core/camera/GameCamera.h"
#include "core/stage/Stage.h"
#include "core/timers/Timer.h"
#include "engine/render/Immediate.h"
#include "engine/render/Material.h"

namespace ZemCore {

using engine::Time;

void CameraController::OnInited() {
    _lineMaterial = Make<engine::Material>(CurrentStageConfig().LineShader);
    _topLimit = CurrentStageConfig().GetStageHeight();
    const List<float>& fractions = _gameCamera->GetConfig()->ScreenViewLinePercent;
    _fractions = {fractions[0], fractions[1], fractions[2], fractions[3]};
    _gameCamera->CameraResizeEvent += {this, &CameraController::OnCameraResize};
    // GameCamera measures the display before it adds this controller, so the first resize event
    // has already passed and the offsets are worked out here.
    OnCameraResize();
}

// With a view 10 high and fractions 0.2, 0.4, 0.6 and 0.8, the offsets are 2, 4, 6 and 8.
void CameraController::OnCameraResize() {
    const float height = _gameCamera->GetViewSize().y;
    _offsets = {height * _fractions.lowerBottom, height * _fractions.lowerTop,
                height * _fractions.upperBottom, height * _fractions.upperTop};
}

void CameraController::UpdateScreenLine(const Rect& view) {
    _leftLine = view.x + _gameCamera->GetConfig()->LeftViewLineOffset;
    _lines = {view.y + _offsets.lowerBottom, view.y + _offsets.lowerTop, view.y + _offsets.upperBottom,
              view.y + _offsets.upperTop};
}

void CameraController::StartFollow(Link<IMove> target) {
    // SetViewSize raises no resize event, so the offsets are refreshed before they are used.
    OnCameraResize();
    CameraControllerBase::StartFollow(target);
    _started = false;
    _speed = {target->GetHorizontalSpeed(), target->GetVerticalSpeed()};
    _startY = _camera->LocalPosition().y;
    // The runner's size is read only here, so a later change of size has no effect until the next
    // StartFollow. The target must not be null.
    _halfHeight = target->GetSize().y * 0.5f;
    UpdateScreenLine(_gameCamera->GetViewBounds());
    // A replay follows again before the view has started, when the step is still listened to.
    Timer::RemoveFixedUpdateEvent({this, &CameraController::OnFixedUpdate});
    Timer::AddFixedUpdateEvent({this, &CameraController::OnFixedUpdate});
}

// The physics step may still be registered, but it returns at once while nothing is followed, and
// StartFollow removes it before adding it again.
void CameraController::StopFollow() {
    _started = false;
    CameraControllerBase::StopFollow();
}

void CameraController::OnFixedUpdate() {
    if (!_followed || _paused) return;
    const Rect view = _gameCamera->GetViewBounds();
    UpdateScreenLine(view);
    _newPosition = _camera->LocalPosition();
    if (_started) return Timer::RemoveFixedUpdateEvent({this, &CameraController::OnFixedUpdate});

    const float nextX = _followed->GetPosition().x + _followed->GetHorizontalSpeed() * Time::Delta();
    if (_leftLine < nextX) {
        _started = true;
        // Puts the runner's next position exactly on the left line. With a view 20 wide and an
        // offset of 6.5, the camera goes to nextX + 3.5, and the view's left edge to nextX - 6.5.
        _newPosition.x = nextX + view.width * 0.5f - _gameCamera->GetConfig()->LeftViewLineOffset;
    }
    _newPosition.y = CheckVertical(view, _newPosition.y, Time::Delta());
    _gameCamera->MoveTo(_newPosition);
}

void CameraController::OnLateFrame() {
    if (!_followed || _paused || !_started) return;
    const Rect view = _gameCamera->GetViewBounds();
    UpdateScreenLine(view);
    const float y = CheckVertical(view, _newPosition.y, Time::Delta());
    _speed.y = y - _newPosition.y;
    // The x advances from the camera's own last x by the runner's speed, not from the runner's
    // position, so a runner who is held back drifts across the view.
    _newPosition = {_newPosition.x + _followed->GetHorizontalSpeed() * Time::Delta(), y};
    _gameCamera->MoveTo(_newPosition);
}

float CameraController::CheckVertical(const Rect& view, float y, float step) const {
    const GameCameraConfig& config = *_gameCamera->GetConfig();
    const float halfView = view.height * 0.5f;
    // These limits keep the view between 0 and the stage's height: for a stage 30 high and a view
    // 10 high, the camera's centre stays between 5 and 25.
    const float highest = _topLimit - halfView, lowest = halfView;
    const float center = _followed->GetPosition().y;
    const float top = center + _halfHeight, bottom = center - _halfHeight;
    // The pull grows with the distance until it fills the band. At distance 1, factor 1 and band 2
    // the camera moves at 0.5 units a second; from distance 2 on, at the full distance a second.
    const auto eased = [step](float distance, float factor, float band) {
        return distance * engine::Clamp01(distance * factor / band) * step;
    };

    // The outer lines are tested before the inner ones because they hold the runner's edge without
    // easing. With a view 10 high and the line at offset 8, a top of 12 puts the camera at 9, so
    // the line lies at 12 too.
    if (top >= _lines.upperTop) return std::min(highest, top - _offsets.upperTop + halfView);
    if (center > _lines.upperBottom)
        return std::min(highest, y + eased(center - _lines.upperBottom, config.K,
                                           _offsets.upperTop - _offsets.upperBottom));
    if (bottom <= _lines.lowerBottom) return std::max(lowest, bottom + halfView - _offsets.lowerBottom);
    if (center < _lines.lowerTop)
        return std::max(lowest, y - eased(_lines.lowerTop - center, config.KDown,
                                          _offsets.lowerTop - _offsets.lowerBottom));
    return y;
}

// Draws from the offsets and the present view, since _lines is refreshed only while a runner is
// being followed.
void CameraController::OnAfterCamera(engine::Camera& camera) {
    if (!_linesShown) return;
    const GameCameraConfig& config = *_gameCamera->GetConfig();
    const Rect view = _gameCamera->GetViewBounds();
    engine::Immediate lines(camera, _lineMaterial);
    const auto across = [&](float offset, Color color) {
        lines.Line({view.x, view.y + offset, 0}, {view.Max().x, view.y + offset, 0}, color);
    };

    const float left = view.x + config.LeftViewLineOffset;
    lines.Line({left, view.y, 0}, {left, view.Max().y, 0}, config.LeftLineColor);
    across(_offsets.upperTop, config.OutterHLineColor);
    across(_offsets.lowerBottom, config.OutterHLineColor);
    across(_offsets.upperBottom, config.InnerHLineColor);
    across(_offsets.lowerTop, config.InnerHLineColor);
}

} // namespace ZemCore
