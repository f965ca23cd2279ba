/*
 * Connects objects that hurt, or that react to being hit, with their physics items. Damager passes
 * edit and play on to its item, and in a played level lets visibility start and stop both
 * animation and item. AttackEffectBlock turns its collider into a trigger and replays its
 * particles on damage.
 */
#include "objects/logic/Damager.h"

#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "objects/model/ViewComponents.h"
#include "physics/PhysicsNames.h"
#include "physics/items/PhysicsItemAttackEffect.h"
#include "physics/items/PhysicsItemDamager.h"
#include "shell/ui/FrameAnimation.h"

namespace Script {

void Damager::ContentUpdated() {
    CollidableObject::ContentUpdated();
    AddItem();
    _collider = _item->boxCollider;
    UpdateCollider();
}

void Damager::OnLocated() {
    CollidableObject::OnLocated();
    if (_item && CurrentGameState() == GameStateDefine::Edit) _item->SetStartPosition(_container->Position());
}

void Damager::EnterEditState() { _item->OnEnterEditState(); }
void Damager::EnterPlayState() { _item->OnEnterPlayState(); }

void Damager::EnterGamePlayState() {
    CollidableObject::EnterGamePlayState();
    // One controller is enough for each object. Content without a frame animation gets none, which
    // is why OnVisible can use the animation unchecked.
    if (_viewController || !_content->GetComponent<SpriteFrameAnimation>()) return;
    _viewController = _content->AddComponent<ObjectViewController>();
    _viewController->OnVisibleEvent += {this, &Damager::OnVisible};
}

void Damager::OnVisible(bool visible) {
    if (!_content) return;
    const auto animation = _content->GetComponent<SpriteFrameAnimation>();
    animation->SetEnabled(visible);
    visible ? animation->Play() : animation->Stop();
    visible ? _item->OnVisible() : _item->OnInvisible();
}

void AttackEffectBlock::ContentUpdated() {
    CollidableObject::ContentUpdated();
    // Leaving here when AddItem returns false keeps the damage handler from being subscribed
    // again.
    if (!AddItem()) return;
    MakeTriggerForTheRunner(*_collider, true);
    _item->isDamageable = true;
    _item->takeDamage += {this, &AttackEffectBlock::OnDamage};
}

void AttackEffectBlock::OnDamage() {
    constexpr float kShortestInterval = 0.4f;
    // Hits within 0.4 seconds of the last effect are dropped and do not extend the wait: after an
    // effect at 1.0, a hit at 1.3 is ignored and one at 1.5 plays.
    if (engine::Time::Now() - _lastTime < kShortestInterval) return;
    _lastTime = engine::Time::Now();
    for (const auto& particles : _container->GetComponentsInChildren<engine::ParticleSystem>())
        particles->Restart(engine::Reach::Self);
}

} // namespace Script
