/*
 * Links two death events of the physics item to the enemy's animation and renderers. A strike
 * plays "hit" and leaves the enemy visible; a stamp plays "die" and hides it once that state's
 * length has passed. Entering edit or play mode goes through ResetToIdle, which calls off a
 * pending hide and shows the enemy again.
 */
#include "objects/logic/Enemy.h"

#include "core/application/GameApplication.h"
#include "engine/anim/Animator.h"
#include "engine/render/Renderer.h"
#include "physics/items/PhysicsItemEnemy.h"

namespace Script {

void Enemy::ContentUpdated() {
    CollidableObject::ContentUpdated();
    if (AddItem()) {
        _item->onMeleeToDeath += {this, &Enemy::OnStruck};
        _item->onStampToDeath += {this, &Enemy::OnStamped};
    }
    InitCollider(_item->boxCollider);
    _item->SetEnabled(false);
    _item->SetOriginPosition(_container->Position());
    _animator = _content->GetComponentInChildren<engine::Animator>();
    ResetToIdle();
}

void Enemy::OnLocated() {
    CollidableObject::OnLocated();
    if (_item) _item->SetOriginPosition(_container->Position());
}

void Enemy::EnterEditState() {
    _item->SetEnabled(false);
    ResetToIdle();
    _item->HandleOnEnterEditState();
}

void Enemy::EnterPlayState() {
    _item->SetEnabled(true);
    ResetToIdle();
    _item->HandleOnEnterPlayState();
}

void Enemy::RestoreToPlay() {
    _item->SetEnabled(true);
    _item->RestoreToPlay();
    EnterPlayState();
}

void Enemy::Destroy() {
    _disappearing.Stop();
    CollidableObject::Destroy();
}

void Enemy::OnStruck() {
    NoteChangedByPlay();
    if (_animator) _animator->Play("hit");
}

void Enemy::OnStamped() {
    NoteChangedByPlay();
    // With no "die" animation to wait for, the enemy vanishes at once.
    if (!_animator) return Disappear();
    _animator->Play("die");
    // A second stamp replaces the wait of the first, so one pending hide is left at most.
    _disappearing.Stop();
    _disappearing = _gameApplication->GetTaskExecutor()->StartTask(DisappearWhenFlat());
}

Task Enemy::DisappearWhenFlat() {
    co_await engine::Seconds(_animator->StateLength());
    Disappear();
}

void Enemy::ResetToIdle() {
    if (_animator) _animator->Play("idle");
    // A wait left over from the last run would hide the enemy again after Appear has shown it.
    _disappearing.Stop();
    Appear();
}

void Enemy::ShowRenderers(bool shown) {
    if (!_content) return;
    for (const auto& renderer : _content->GetComponentsInChildren<engine::Renderer>(engine::Among::All))
        renderer->SetEnabled(shown);
}

} // namespace Script
