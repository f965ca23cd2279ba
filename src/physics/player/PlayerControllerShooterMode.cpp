/*
 * Moves the player in shooter levels by pointer and by a steady advance. While the left button is
 * held, each update applies the pointer's movement first and the advance second. Both go through
 * MoveInShooterMode, which checks ground and screen edges and can refuse one axis while allowing
 * the other.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "physics/PhysicsNames.h"
#include "physics/player/PlayerController.h"
#include "shell/ui/PromptText.h"

namespace Script {
namespace {

/// Long enough to read before the first foe arrives.
constexpr float kSteerHintSeconds = 3;

} // namespace

using engine::Camera, engine::Input, engine::MouseButton;

// The mode config must be a PhysicsShooterModeSettings whenever this is called, since the result
// of the cast is dereferenced at once.
const PhysicsShooterModeSettings& PlayerController::ShooterModeSettings() const {
    return *_settings->modeConfig.Cast<PhysicsShooterModeSettings>();
}

void PlayerController::SetAsSpaceShooterMode() {
    _boxCollider->SetEnabled(false);
    _rigidbody->SetLocks(kSlidingRigidbodyConstraints);
    isShootout = true;
    GunFire();
    // Nothing else in the level says that the pointer steers.
    PromptText::ShowWithKey("shooter_steer_hint", PromptTextPosition::Up, kSteerHintSeconds);
}

void PlayerController::HandleOnShooterModeUpdate() {
    if (_isPaused) {
        // Dropping the touch keeps pointer movement during a pause from shifting the player
        // afterwards; a new press records a new starting point.
        _isTouched = false;
        return;
    }
    if (_isTouched) HandleOnTouchMoved();
    if (Input::WasPressed(MouseButton::Left)) {
        _prevTouchPosition = Input::PointerPosition();
        _isTouched = true;
    }
    if (Input::WasReleased(MouseButton::Left)) _isTouched = false;

    const Vec3 advance{engine::Time::Delta() * _speed, 0, 0};
    MoveInShooterMode(Position() + advance, engine::Normalized(advance));
}

void PlayerController::HandleOnTouchMoved() {
    if (Input::Touches().size() > 1) return;
    const Vec3 delta(Input::PointerPosition() - std::exchange(_prevTouchPosition, Input::PointerPosition()),
                     0);
    if (delta == Vec3()) return;
    const Camera& camera = *Camera::Main();
    const Vec2 target = camera.ScreenToWorld(camera.WorldToScreen(Position()) + delta);
    MoveInShooterMode({target, Position().z}, engine::Normalized(delta));
}

void PlayerController::MoveInShooterMode(Vec3 target, Vec3 direction) {
    const PhysicsShooterModeSettings& settings = ShooterModeSettings();
    const Camera& camera = *Camera::Main();
    const Vec2 screen = camera.PixelSize();
    const Vec3 position = Position();
    const Bounds box{target + Vec3(settings.boxColliderCenter, 0), Vec3(settings.boxColliderSize, 1) * 0.5f};

    // Ground counts only if its owner lies ahead. Moving right from x 10, an owner at 12 gives 2
    // and blocks, while one at 8 gives -2 and lets the player move away.
    bool refuseX = std::ranges::any_of(OverlapBox(box, _ground), [&](const Ref<engine::Collider>& collider) {
        return (collider->Owner()->Position().x - position.x) * direction.x > 0;
    });
    refuseX |=
        direction.x > 0 && camera.WorldToScreen(target + Vec3(settings.marginRight, 0, 0)).x > screen.x;
    refuseX |= direction.x < 0 && camera.WorldToScreen(target - Vec3(settings.marginLeft, 0, 0)).x < 0;

    // Half the width and nearly flat, this box finds ground above or below without catching on
    // walls at the sides.
    const Bounds blade{box.center, {box.extents.x * 0.5f, 0.1f, box.extents.z}};
    bool refuseY =
        direction.y != 0 && !BoxCast(blade, kUp * engine::Sign(direction.y), box.extents.y, _ground).empty();
    refuseY |= direction.y > 0 && camera.WorldToScreen(position + kUp * settings.marginTop).y > screen.y;
    refuseY |= direction.y < 0 && camera.WorldToScreen(position - kUp * settings.marginBottom).y < 0;

    Owner()->SetPosition({refuseX ? position.x : target.x, refuseY ? position.y : target.y, target.z});
}

} // namespace Script
