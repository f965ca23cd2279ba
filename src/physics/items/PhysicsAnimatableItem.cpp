/*
 * Notes where the item stood on entering play, and on entering edit stops the clip and puts the
 * item back there, forgetting the note.
 */
#include "physics/items/PhysicsAnimatableItem.h"

namespace Script {

void PhysicsAnimatableItem::HandleOnEnterPlayState() {
    if (!_motion.HasClip()) return;
    if (!_startPosition) _startPosition = Owner()->Position();
    // Entering play again while the clip runs rewinds the item.
    if (!_motion.IsPlaying()) return;
    StopAnimation();
    Owner()->SetPosition(*_startPosition);
}

void PhysicsAnimatableItem::HandleOnEnterEditState() {
    StopAnimation();
    if (const std::optional<Vec3> start = std::exchange(_startPosition, std::nullopt))
        Owner()->SetPosition(*start);
}

} // namespace Script
