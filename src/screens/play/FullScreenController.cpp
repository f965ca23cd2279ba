/*
 * Splits the screen into two touch halves and raises jump or attack events for them, swapping the
 * hint pictures while a finger is down. The idle pictures are saved at creation and put back on
 * release or when the pointer leaves.
 */
#include "screens/play/FullScreenController.h"

#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "shell/game/PlayerControlModule.h"

namespace Script {
namespace {

// The middle belongs to the right half: on a width of 1920, x = 960 jumps and x = 959 attacks.
bool IsOnRightHalf(const engine::PointerEvent& event) {
    return event.position.x >= engine::Display::Size().x * 0.5f;
}

} // namespace

void FullScreenController::Describe(engine::Type<FullScreenController>& type) {
    type.Field("attack", &FullScreenController::attack)
        .Field("jump", &FullScreenController::jump)
        .Field("attackDown", &FullScreenController::attackDown)
        .Field("jumpDown", &FullScreenController::jumpDown);
}

void FullScreenController::OnCreated() {
    // Must be read before the first press, which overwrites the images' sprites.
    _jumpUp = jump->GetSprite();
    _attackUp = attack->GetSprite();
}

void FullScreenController::Register() { RequireModule<PlayerControlModule>().Register(this); }

void FullScreenController::JumpUp() {
    // Cleared before the event goes out, so a listener that reads the flag finds the jump over.
    IsJumpDown = false;
    ReleaseJumpEvent();
}

void FullScreenController::OnPointerDown(engine::PointerEvent& event) {
    if (IsOnRightHalf(event)) {
        IsJumpDown = true;
        jump->SetSprite(jumpDown);
        PressJumpEvent();
    } else {
        attack->SetSprite(attackDown);
        PressAttackEvent();
    }
}

void FullScreenController::OnPointerUp(engine::PointerEvent& event) {
    if (!IsOnRightHalf(event)) ReleaseAttackEvent();
    OnPointerExit(event);
    JumpUp();
}

void FullScreenController::OnPointerExit(engine::PointerEvent&) {
    // Both hints are restored, so it need not be known which one was pressed.
    jump->SetSprite(_jumpUp);
    attack->SetSprite(_attackUp);
}

} // namespace Script
