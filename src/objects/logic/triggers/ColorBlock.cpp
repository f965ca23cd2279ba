#include "objects/logic/triggers/ColorBlock.h"

#include "core/timers/Timer.h"
#include "engine/render/Renderer.h"
#include "objects/logic/EditorAids.h"
#include "objects/logic/player/Player.h"
#include "objects/model/ObjectManager.h"
#include "objects/model/records/TriggerRecords.h"
#include "physics/EffectManager.h"
#include "physics/GLDraw.h"

namespace Script {

void ColorBlock::ApplyColor() const {
    EffectManager::ColorTo(Record<ColorBlockData>().currentColor, Record<ColorBlockData>().fadeOutLength);
}

void ColorBlock::Arm(bool armed) {
    if (std::exchange(_isArmed, armed) == armed) return;
    const Timer::Handler check(this, &ColorBlock::CheckCrossing);
    armed ? Timer::AddUpdateEvent(check) : Timer::RemoveUpdateEvent(check);
}

void ColorBlock::CheckCrossing() {
    if (!_isArmed) return;
    const float past = ObjectManager::GetInstance()->GetPlayer()->GetPosition().x - GetWorldPosition().x;
    if (past <= 0) return;
    NoteChangedByPlay();
    Arm(false);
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
    record.prevColor = std::exchange(record.currentColor, edited->currentColor);
    record.fadeOutLength = edited->fadeOutLength;
    ShowColor();
}

void ColorBlock::Destroy() {
    const Ptr<ColorBlock> keptAlive = this;
    Decoration::Destroy();
    Arm(false);
}

} // namespace Script
