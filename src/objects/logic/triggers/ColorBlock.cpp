/*
 * Changes the colour of the scene as the runner passes the block's x position. RestoreToPlay arms
 * the block, which puts it on a waiting list shared by the colour blocks, and the list calls
 * CheckCrossing with the runner's position. Editing disarms it and shows its colour on a guide
 * line and a swatch instead.
 */
#include "objects/logic/triggers/ColorBlock.h"

#include "engine/render/Renderer.h"
#include "objects/logic/EditorAids.h"
#include "objects/logic/player/Player.h"
#include "objects/model/ObjectManager.h"
#include "objects/model/records/TriggerRecords.h"
#include "physics/EffectManager.h"
#include "physics/GLDraw.h"
#include "physics/RunnerPasses.h"

namespace Script {
namespace {

// Empty while there is no player, so the list has no position to compare.
std::optional<float> RunnerX() {
    const Ptr<Player> player = ObjectManager::GetInstance()->GetPlayer();
    return player ? std::optional(player->GetPosition().x) : std::nullopt;
}

RunnerPasses& Waiting() { return RunnerPasses::Of<ColorBlock>(RunnerPasses::Checked::EachFrame, &RunnerX); }

} // namespace

void ColorBlock::ApplyColor() const {
    EffectManager::ColorTo(Record<ColorBlockData>().currentColor, Record<ColorBlockData>().fadeOutLength);
}

void ColorBlock::Arm(bool armed) {
    // Arming twice would put the block on the list twice.
    if (std::exchange(_isArmed, armed) == armed) return;
    RunnerPasses& waiting = Waiting();
    if (!armed) return waiting.Forget(this);
    // The callback holds a counted reference, so the block stays alive while it waits.
    waiting.Wait(this, GetWorldPosition().x,
                 [self = Ptr<ColorBlock>(this)](float runnerX) { self->CheckCrossing(runnerX); });
}

void ColorBlock::CheckCrossing(float runnerX) {
    const float past = runnerX - GetWorldPosition().x;
    // Cleared before anything else, since Arm(true) would otherwise see no change and not wait
    // again. For a block at 10, a runner at 9 makes it wait again, one at 10.3 gets the colour,
    // and one at 14 only has the passing noted.
    _isArmed = false;
    // Moved on since it began to wait.
    if (past <= 0) return Arm(true);
    NoteChangedByPlay();
    // Any further, and the player began beyond the block.
    if (past <= 0.5f) ApplyColor();
}

void ColorBlock::EnterEditState() {
    Arm(false);
    EffectManager::StopColorAnimation();
    ShowRenderers(*_content, true);
    if (!_glDraw) _glDraw = AddGuideLine(*_container, _container, {});
    ShowColor();
}

void ColorBlock::ShowColor() const {
    const Color color = Record<ColorBlockData>().currentColor;
    if (_glDraw) _glDraw->SetColor(color);
    if (const auto swatch = _content->Find("Swatch")) swatch->GetComponent<engine::Renderer>()->color = color;
}

void ColorBlock::EnterGamePlayState() {
    Decoration::EnterGamePlayState();
    ShowRenderers(*_content, false);
}

void ColorBlock::RestoreToPlay() {
    EffectManager::StopColorAnimation();
    Arm(true);
}

void ColorBlock::OnSelected() {
    Decoration::OnSelected();
    if (_glDraw) _glDraw->SetEnabled(IsSelected());
}

void ColorBlock::EditComplete(Ptr<IPanelEditableData> data) {
    const auto edited = data.As<ColorBlockData>();
    if (!edited) return;
    auto& record = Record<ColorBlockData>();
    // The exchange keeps the replaced colour as prevColor.
    record.prevColor = std::exchange(record.currentColor, edited->currentColor);
    record.fadeOutLength = edited->fadeOutLength;
    ShowColor();
}

void ColorBlock::Destroy() {
    // Both the base and disarming may let go of a reference, and the block is still in use until
    // the end.
    const Ptr<ColorBlock> keptAlive = this;
    Decoration::Destroy();
    Arm(false);
}

} // namespace Script
