/*
 * Moves, scales and turns a photo behind the frame. Scaling goes through Resize, which clamps the
 * ratio and then has CheckPosition pull the photo back over the frame; a drag moves it freely and
 * is corrected when it ends. SetBound must come before SetImage, because the limits follow from
 * the frame.
 */
#include "content_editors/photos/PhotoDragController.h"

#include "content_editors/images/ImageBake.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"

namespace Script {
namespace {

/// For fingers that part by the width of the screen.
constexpr float kScaleRate = 10;
constexpr int kReduction = 9;

} // namespace

void PhotoDragController::SetImage(engine::Picture picture) {
    _picture = std::move(picture);
    const auto image = Owner()->GetComponent<engine::RawImage>();
    image->SetTexture(_picture.IsEmpty() ? nullptr : Make<engine::Texture>(_picture));
    image->Rectangle().SetSize(_picture.Size());
    Reset();
}

void PhotoDragController::Reset() {
    _direction = 0;
    Owner()->SetLocalPose({_bound.Center(), 0}, engine::FromEuler({}), Vec3(1));
    Resize(1);
}

void PhotoDragController::Rotate() {
    _direction = (_direction + 1) % 4;
    Owner()->SetLocalEuler({0, 0, 90 * _direction});
    // A quarter turn swaps width and height, which can raise the least scale, so the present one
    // is clamped anew.
    Resize(Scale());
}

Vec2 PhotoDragController::TurnedSize() const {
    const Vec2 size = glm::max(_picture.Size(), 1);
    return _direction % 2 == 0 ? size : Vec2(size.y, size.x);
}

float PhotoDragController::ScaleMin() const {
    const Vec2 needed = _bound.Size() / TurnedSize();
    // A 600 by 400 photo behind a 300 by 300 frame needs 0.5 and 0.75; the larger covers both
    // ways.
    return std::max(needed.x, needed.y);
}

void PhotoDragController::Resize(float ratio) {
    Owner()->SetLocalScale(Vec3(std::clamp(ratio, ScaleMin(), ScaleMax())));
    CheckPosition();
}

void PhotoDragController::CheckPosition() const {
    // How far the centre may stray: 150 across and 50 up or down for that photo at scale 1. The
    // floor of zero keeps rounding from crossing the clamp's limits.
    const Vec2 slack = glm::max((TurnedSize() * Scale() - _bound.Size()) * 0.5f, 0.0f);
    Owner()->SetLocalPosition(
        {glm::clamp(Vec2(Owner()->LocalPosition()), _bound.Center() - slack, _bound.Center() + slack), 0});
}

void PhotoDragController::OnDrag(engine::PointerEvent& event) {
    // _lastPos keeps up during a pinch too, so a drag that goes on afterwards does not jump.
    const Vec2 delta = InParent(event.position) - _lastPos;
    _lastPos += delta;
    if (engine::Input::Touches().size() < 2)
        Owner()->SetLocalPosition(Owner()->LocalPosition() + Vec3(delta, 0));
}

void PhotoDragController::OnFrame() {
    const auto touches = engine::Input::Touches();
    if (touches.size() != 2) return _lastDistance.reset();
    const float distance = glm::distance(touches[0].position, touches[1].position);
    // The first frame of a pinch only records the distance. On a screen 1000 wide, fingers that
    // part by 100 add 1 to the scale.
    if (const auto last = std::exchange(_lastDistance, distance))
        Resize(Scale() + (distance - *last) / static_cast<float>(engine::Display::Size().x) * kScaleRate);
}

std::optional<engine::Picture> PhotoDragController::GetResultTexture() const {
    if (_picture.IsEmpty()) return {};
    const engine::Vec2i size(_bound.Size());
    // Takes a point from the parent's space, where the frame lies, to the photo's own, which
    // undoes its move, turn and scale.
    const engine::Mat4 toPhoto = glm::inverse(Owner()->LocalToWorld()) * Owner()->Parent()->LocalToWorld();
    return ImageBake::Sample(_picture, _bound.Min(), size, toPhoto)
        .picture.Scaled(glm::max(size / kReduction, 1));
}

} // namespace Script
