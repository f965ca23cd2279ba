/*
 * Shows a coloured picture that stands still in the editor and may turn and blink in play. Rest
 * puts the record's colour and angle on the renderer and the rotation component, and the other
 * methods start from that state. On entering play a blinking block either queues a flash with the
 * player or joins a blink driver shared with blocks of equal settings.
 */
#include "objects/logic/lights/CustomBlock.h"

#include "engine/render/Renderer.h"
#include "objects/logic/EditorAids.h"
#include "objects/model/records/BlockRecords.h"
#include "physics/blink/PhysicsIndependentBlink.h"
#include "physics/items/PhysicsRotate.h"
#include "physics/player/PlayerController.h"

namespace Script {

void CustomBlock::ContentUpdated() {
    Decoration::ContentUpdated();
    _target = _content->Find("target")->GetComponent<engine::Renderer>();
    // The renderer must be found first, since an override of AddRotationComponent may place the
    // component on it.
    _physicsRotate = AddRotationComponent();
    _physicsRotate->SetMeshRenderer(_target);
    ShowHandleIcon(*_content, false);
    Rest();
}

Ref<PhysicsRotate> CustomBlock::AddRotationComponent() {
    return _container->GetOrAddComponent<PhysicsRotate>();
}

void CustomBlock::Rest() const {
    const auto& data = Record<CustomBlockData>();
    _target->colorOverride = data.color;
    _physicsRotate->speed = 0;
    _physicsRotate->direction = data.isRight ? RotateDirection::Right : RotateDirection::Left;
    _physicsRotate->SetAngle(data.angle);
    _physicsRotate->SetEnabled(false);
}

void CustomBlock::EnterPlayState() {
    const auto& data = Record<CustomBlockData>();
    // Starts from the record's angle and colour before any motion is switched on.
    Rest();
    // enableBlink governs both kinds; the collide setting only chooses between them, so a block
    // never does both.
    if (data.enableBlink) data.enableCollideBlink ? QueueFlash() : JoinBlink();
    _physicsRotate->speed = data.enableRotate ? data.rotateSpeed : 0;
    // The component runs only for a speed above zero; the turning side comes from the direction
    // set in Rest.
    _physicsRotate->SetEnabled(_physicsRotate->speed > 0);
}

void CustomBlock::QueueFlash() const {
    const auto& data = Record<CustomBlockData>();
    const auto flash = Make<BlinkData>();
    // The offset moves the point of the flash along x only: a picture at x 20 with an offset of -3
    // flashes at 17.
    flash->position = _target->Owner()->Position() + Vec3(data.collideXOffset, 0, 0);
    flash->duration = data.collideBlinkDuration;
    flash->defaultColor = data.color;
    flash->startColor = WithBrightness(data.color, data.blinkMinValue);
    flash->endColor = WithBrightness(data.color, data.blinkMaxValue);
    flash->meshRenderer = _target;
    PlayerController::Instance()->AddBlinkItem(flash);
}

void CustomBlock::JoinBlink() const {
    const auto& data = Record<CustomBlockData>();
    BlinkCacheData blink;
    blink.color = data.color;
    blink.enableAudioBlink = data.enableAudioBlink;
    blink.blinkMinValue = data.blinkMinValue;
    blink.blinkMaxValue = data.blinkMaxValue;
    blink.blinkDuration = data.blinkDuration;
    blink.blinkDelay = data.blinkDelay;
    blink.blinkStartOffset = data.blinkStartOffset;

    // Blocks of equal settings share one driver, and so blink in step.
    const std::string rhythm = data.enableAudioBlink ? "music"
                                                     : fmt::format("{} {} {}", data.blinkDuration,
                                                                   data.blinkDelay, data.blinkStartOffset);
    // The key holds everything that changes the look or the timing. A duration of 1.5, a delay of
    // 0.25 and an offset of 0.5 end it with "1.5 0.25 0.5". Blocks that follow the music end it
    // with "music", so they share a driver even if their timings differ. A new blink setting must
    // go into the key, or blocks that differ in it would share one.
    const Color color = data.color;
    PhysicsIndependentBlink::AddOrCreate(fmt::format("custom {} {} {} {} {} {} {}", color.r, color.g, color.b,
                                                     color.a, data.blinkMinValue, data.blinkMaxValue, rhythm),
                                         blink, _target);
}

void CustomBlock::RestoreToEdit() {
    // Drivers are shared, so they are cleared as a whole and not for this block alone. Rest comes
    // after, to put back the plain colour.
    PhysicsIndependentBlink::Clear();
    Rest();
}

} // namespace Script
