/*
 * Lets a bullet damage the item it enters, show a hit effect and hide, which frees it for reuse.
 * The container and the effect copies belong to the run's `BulletWorld`; copies are grouped by
 * their template, so bullets with the same effect share them.
 */
#include "physics/bullets/BulletComponent.h"

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "physics/PhysicsItemBase.h"
#include "physics/PhysicsNames.h"

namespace Script {

namespace {

struct BulletWorld {
    Ref<SceneObject> container = SceneObject::Create("BulletContainer");
    Map<Ref<SceneObject>, List<Ref<SceneObject>>> effectsPool;
};

} // namespace

Ref<SceneObject> BulletComponent::BulletContainer() { return engine::RunState<BulletWorld>().container; }

void BulletComponent::OnAttached() { Owner()->SetLayer(engine::Layers::Named(PhysicsLayer::Bullet)); }

void BulletComponent::OnTriggerEnter(engine::Collider& other) {
    const auto item = other.Owner()->GetComponentInParent<PhysicsItemBase>();
    // The damage attempt comes last because it changes the item. A bullet already hidden by a hit
    // is ruled out first, so it can't strike twice in one flight.
    if (!Owner()->IsActiveSelf() || !item || IsSensor(other) || !item->TryTakeDamage(teamId, 1)) return;
    PlayHitEffect();
    Owner()->SetActive(false);
}

void BulletComponent::PlayHitEffect() {
    if (!_hitEffect) return;
    List<Ref<SceneObject>>& copies = engine::RunState<BulletWorld>().effectsPool.GetOrAdd(_hitEffect);
    Ref<SceneObject> effect = copies.Find([](const Ref<SceneObject>& copy) { return !copy->IsActiveSelf(); });
    if (!effect) effect = copies.emplace_back(engine::Instantiate(_hitEffect, BulletContainer()));

    effect->SetPosition(Owner()->Position());
    effect->SetActive(true);
    const auto particles = effect->GetComponent<engine::ParticleSystem>();
    // An inactive copy counts as free above; without this, each hit would add another.
    particles->deactivateWhenDone = true;
    particles->Restart();
}

} // namespace Script
