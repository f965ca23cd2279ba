/*
 * Gives decorations their behaviour. The sign keeps its direction in its record, and a tap on the
 * rotation tool advances the record and turns the content to match. Twinkle hands its settings and
 * container to the effect manager.
 */
#include "objects/logic/Decorations.h"

#include "objects/model/records/TriggerRecords.h"
#include "physics/EffectManager.h"
#include "physics/settings/BeatSettings.h"

namespace Script {

DecoDirection::DecoDirection(Ptr<DecoDirectionData> data) : Decoration(data) {
    // Throws for a direction that does not exist, before anything has been built.
    data->GetAngle();
}

void DecoDirection::ContentUpdated() {
    Decoration::ContentUpdated();
    _tool.Bind(*_content, {this, &DecoDirection::OnTap});
    _tool.HangUnder(_container);
    UpdateDirection();
}

void DecoDirection::OnLocated() {
    Decoration::OnLocated();
    if (CurrentGameState() == GameStateDefine::Edit) _tool.Show(true, true);
}

void DecoDirection::UpdateDirection() const {
    _content->SetLocalEuler({0, 0, Record<DecoDirectionData>().GetAngle()});
}

void DecoDirection::OnTap() {
    // The record must advance first, because UpdateDirection reads the angle back from it.
    Record<DecoDirectionData>().IncreaceIndex();
    UpdateDirection();
}

void Twinkle::ContentUpdated() {
    Decoration::ContentUpdated();
    EffectManager::Instance().AddTwinkle(GetConfigData<PhysicsTwinkleSettings>(), _container);
}

} // namespace Script
