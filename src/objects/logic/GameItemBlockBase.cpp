/*
 * Puts a trigger zone on the container and passes the player's entry first to the subclass hook,
 * then to the event's subscribers.
 */
#include "objects/logic/GameItemBlockBase.h"

namespace Script {

void GameItemBlockBase::ContentUpdated() {
    CollidableObject::ContentUpdated();
    // The zone outlasts replaced content; a second one would report twice.
    if (_zone) return;
    _zone = _container->AddComponent<PlayerEnterComponent>();
    _zone->PlayerEnterEvent += {this, &GameItemBlockBase::OnTaken};
    _zone->SetEnabled(false);
}

void GameItemBlockBase::OnTaken() {
    NoteChangedByPlay();
    OnDropItem();
    GetGameItemEvent(this);
}

void GameItemBlockBase::Restore(bool collectable) {
    CoreObject::SetVisible(true);
    _zone->SetEnabled(collectable);
}

void GameItemBlockBase::Destroy() {
    CollidableObject::Destroy();
    GetGameItemEvent.Clear();
}

} // namespace Script
