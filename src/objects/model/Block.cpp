/*
 * Makes blocks frictionless ground that is solid only in play, and the level's end a tagged
 * trigger zone.
 */
#include "objects/model/Block.h"

#include "engine/physics/Physics.h"
#include "physics/PhysicsNames.h"

namespace Script {

void Block::InitContainer() {
    CollidableObject::InitContainer();
    _container->SetLayer(engine::Layers::Named(PhysicsLayer::Ground));
}

void Block::ContentUpdated() {
    CollidableObject::ContentUpdated();
    // Needs no null check: this class keeps the default that has the base create a missing
    // collider.
    _collider->friction = 0;
}

void Block::EnterEditState() { _collider->SetEnabled(false); }
void Block::EnterPlayState() { _collider->SetEnabled(true); }

void EndPoint::ContentUpdated() {
    CollidableObject::ContentUpdated();
    MakeTriggerForTheRunner(*_collider);
    _container->SetTag(PhysicsTag::EndPoint);
}

} // namespace Script
