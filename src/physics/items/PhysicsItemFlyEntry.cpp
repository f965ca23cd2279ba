/*
 * Starts the player's flight on entry, while the sound, the event and the hiding of the model wait
 * for a Reset before they can happen again.
 */
#include "physics/items/PhysicsItemFlyEntry.h"

#include "audio/AudioManager.h"
#include "core/objects/CoreObject.h"
#include "physics/PhysicsNames.h"
#include "physics/player/PlayerController.h"

namespace Script {

void PhysicsItemFlyEntry::OnAttached() {
    boxCollider = Owner()->AddComponent<engine::BoxCollider>();
    MakeTriggerForTheRunner(*boxCollider);
}

void PhysicsItemFlyEntry::Init(CoreObject* coreObject) {
    PhysicsItemBase::Init(coreObject);
    AudioManager::GetInstance()->LoadBlockEffect(coreObject->GetSrcId(), BlockAudioEvent::Enter);
}

void PhysicsItemFlyEntry::OnTriggerEnter(engine::Collider& other) {
    if (!IsEnabled() || !IsPlayer(other)) return;
    PlayerController::Instance()->StartFly();
    // Flight has already been started above, so an entry that is taken still lets the player fly
    // and only the feedback is held back.
    if (_isTaken) return;
    AudioManager::GetInstance()->PlayBlockEffect(_coreObject->GetSrcId(), BlockAudioEvent::Enter);
    ShowPieces(false);
    TriggeredEvent();
}

void PhysicsItemFlyEntry::ShowPieces(bool shown) {
    _isTaken = !shown;
    for (const Ref<SceneObject>& piece : _body->Children()) piece->SetActive(shown);
}

} // namespace Script
