/*
 * Wears a block down under attack until it breaks and drops its loot. BeAttack lowers _hp, then
 * either picks a sprite for the share that remains or calls Break. A block that belongs to the
 * level is only hidden and taken off the grid, so Mend can bring it back.
 */
#include "objects/logic/CollectableBlock.h"

#include "core/application/GameApplication.h"
#include "core/objects/ObjectHolder.h"
#include "economy/rewards/LootData.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/model/ObjectManager.h"
#include "objects/model/ViewComponents.h"
#include "physics/settings/BlockSettings.h"

namespace Script {

void CollectableBlock::InitContainer() {
    Block::InitContainer();
    _container->AddComponent<AttackCheckComponent>()->Init(this);
}

void CollectableBlock::ContentUpdated() {
    Block::ContentUpdated();
    _settings = GetConfigData<PhysicsCollectableBlockSetting>();
    _skin = _content->GetComponent<engine::SpriteRenderer>();
    _hp = _settings->HP;
}

void CollectableBlock::BeAttack(float value) {
    NoteChangedByPlay();
    // Defence is taken off the hit first, and neither step falls below zero. With 10 points and a
    // defence of 2, a hit of 5 leaves 7, while a hit of 1 leaves 10.
    _hp = std::max(0.0f, _hp - std::max(0.0f, value - _settings->Def));
    _hp > 0 ? UpdateSkin() : Break();
}

void CollectableBlock::UpdateSkin() {
    const List<float>& thresholds = _settings->PercentList;
    // The first threshold below the remaining share gives the stage, so the list has to descend
    // for the stage to rise with damage. With 0.7, 0.3, 0 a share of 0.5 gives stage 1 and a share
    // of 0.2 gives stage 2.
    const auto below =
        std::ranges::find_if(thresholds, [this](float threshold) { return threshold < _hp / _settings->HP; });
    const int stage = below == thresholds.end() ? 0 : static_cast<int>(below - thresholds.begin());
    // The stage is capped because the sprite list may be shorter than the threshold list.
    _skin->SetSprite(_settings->EffectList[std::min(stage, _settings->EffectList.Count() - 1)]);
}

void CollectableBlock::Break() {
    _skin->SetEnabled(false);
    _collider->SetEnabled(false);
    if (const auto debris = _content->GetComponentInChildren<engine::ParticleSystem>()) debris->Play();
    LootEvent(this);
    if (_isDynamicCreated)
        ObjectManager::GetInstance()->RemoveObject(this);
    else
        _gameApplication->GetObjectHolder()->RemoveGridLocation(this);
}

List<LootData> CollectableBlock::GetLootData() const {
    constexpr int kBlockItem = 5;
    return {{.LootId = kBlockItem, .Type = LootType::GameItem, .Count = 1, .Position = GetWorldPosition()}};
}

void CollectableBlock::Mend(bool solid) {
    _hp = _settings->HP;
    _skin->SetEnabled(true);
    _skin->SetSprite(_settings->EffectList[0]);
    _collider->SetEnabled(solid);
    // Puts back the grid entry that Break took away.
    if (!_isDynamicCreated) _gameApplication->GetObjectHolder()->AddGridLocation(this);
}

} // namespace Script
