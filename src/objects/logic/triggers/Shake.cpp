/*
 * Arms a camera shake while a level is played and hides its marker there. The physics component
 * sits on the container and the visible marker is the content, so hiding one leaves the other
 * working. The component is off from its creation until play begins.
 */
#include "objects/logic/triggers/Shake.h"

#include "objects/logic/EditorAids.h"
#include "physics/EffectManager.h"
#include "physics/GLDraw.h"
#include "physics/items/PhysicsItemShake.h"
#include "physics/settings/TriggerSettings.h"

namespace Script {

void Shake::ContentUpdated() {
    Decoration::ContentUpdated();
    if (!_physicsItemShake) {
        _physicsItemShake = _container->GetOrAddComponent<PhysicsItemShake>();
        // Subscribed only when the component is first set, so a later content update adds no
        // second handler.
        _physicsItemShake->onShake += {this, [this] { NoteChangedByPlay(); }};
    }
    _physicsItemShake->SetSettings(GetConfigData<PhysicsShakeSettings>());
    _physicsItemShake->SetEnabled(false);
}

void Shake::EnterEditState() {
    RestoreToEdit();
    // Switching the component off is not relied on to end a shake already running.
    EffectManager::StopShake();
    if (!_glDrawer) _glDrawer = AddGuideLine(*_content, _content, Color::White());
}

void Shake::EnterPlayState() { _physicsItemShake->SetEnabled(true); }

void Shake::EnterGamePlayState() {
    Decoration::EnterGamePlayState();
    _content->SetActive(false);
}

void Shake::RestoreToEdit() { _physicsItemShake->SetEnabled(false); }

void Shake::OnSelected() {
    Decoration::OnSelected();
    if (_glDrawer) _glDrawer->SetEnabled(IsSelected());
}

} // namespace Script
