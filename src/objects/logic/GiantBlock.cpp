/*
 * Runs the rock through a chain of events: activation starts the shudder, a timer or a direct call
 * starts the fall, and the collision ends it with a crash. The physics item does the moving, while
 * this class adds the animation, the sounds and the delay between the first two steps. Both
 * restores cancel a pending fall before they put the rock back.
 */
#include "objects/logic/GiantBlock.h"

#include "core/timers/TimerDelay.h"
#include "engine/render/ParticleSystem.h"
#include "levels/play/LevelTime.h"
#include "physics/items/PhysicsItemGiantRock.h"

namespace Script {

void GiantBlock::ContentUpdated() {
    CollidableObject::ContentUpdated();
    if (AddItem()) {
        _item->ResizeCollider(_collidableObjectData->ColliderSize, _collidableObjectData->ColliderCenter);
        _item->onActivate += {this, &GiantBlock::OnActivate};
        _item->onCollided += {this, &GiantBlock::OnCollided};
    }
    _item->SetEnabled(false);
    LoadSound(BlockAudioEvent::Down);
    LoadSound(BlockAudioEvent::Falling);
}

void GiantBlock::EnterEditState() { _item->SetEnabled(false); }
void GiantBlock::EnterPlayState() { _item->SetEnabled(true); }

void GiantBlock::RestoreToEdit() {
    CancelMove();
    _item->SetEnabled(false);
    UpdateTransform();
    SetAnimatorState(kResting);
}

void GiantBlock::RestoreToPlay() {
    // Takes the editor's way back first, so the rock is at its starting place and at rest before
    // its physics is switched on.
    RestoreToEdit();
    _item->SetEnabled(true);
}

void GiantBlock::Destroy() {
    // The timer calls back into this object, so it is cancelled before the teardown.
    CancelMove();
    CollidableObject::Destroy();
}

void GiantBlock::OnActivate() {
    NoteChangedByPlay();
    SetAnimatorState(kShuddering);
    _triggeredFrame = LevelTime::GetFixedCountSinceStart();
    const float delay = _item->physicsGiantRockSettings->startDelay;
    // With no delay the shuddering look is replaced by the moving one in the same call.
    if (delay <= 0) return Move();
    _pendingMove = Make<TimerDelay>(delay, Action<>(this, &GiantBlock::Move), false);
    _pendingMove->Start();
}

void GiantBlock::CancelMove() {
    if (const Ptr<TimerDelay> pending = std::exchange(_pendingMove, nullptr)) pending->Reset(0, {});
}

void GiantBlock::Move() {
    PlaySound(BlockAudioEvent::Falling);
    _item->Move();
    SetAnimatorState(kMoving);
}

void GiantBlock::OnCollided() {
    // The crash effect is optional: content without a "boom" child still gets the resting look and
    // the sound.
    if (const Ref<SceneObject> boom = _content->Find("boom"))
        boom->GetComponent<engine::ParticleSystem>()->Play();
    SetAnimatorState(kResting);
    PlaySound(BlockAudioEvent::Down);
}

} // namespace Script
