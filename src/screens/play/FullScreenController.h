#pragma once

#include "engine/ui/PointerEvent.h"
#include "shell/game/IPlayerController.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace Script {

/// The whole screen as a source of input: a press on the right half jumps, one on the left half attacks.
class FullScreenController : public engine::Component,
                             public IPlayerController,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IPointerExitHandler {
public:
    /// The hints, and what they show while pressed.
    Ref<engine::Image> attack, jump;
    Ptr<engine::Sprite> attackDown, jumpDown;
    bool IsJumpDown = false;

    static void Describe(engine::Type<FullScreenController>& type);
    ControlMode GetControlMode() const override { return ControlMode::MobileFullScreen; }
    void Register();
    void JumpUp();

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnPointerExit(engine::PointerEvent& event) override;

protected:
    void OnCreated() override;

private:
    Ptr<engine::Sprite> _attackUp, _jumpUp;
};

} // namespace Script
