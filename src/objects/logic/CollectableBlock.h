#pragma once

#include "objects/model/Block.h"

namespace engine {
class SpriteRenderer;
}

namespace Script {

struct PhysicsCollectableBlockSetting;

/// A block that the pickaxe digs out. It leaves a block to carry away.
class CollectableBlock : public Block,
                         public IRestorable,
                         public IReviveRestore,
                         public IAttackable,
                         public ILootable {
public:
    using Block::Block;

    /// It was placed during play, and leaves the level for good when it breaks.
    void MarkAsDynamicCreated() { _isDynamicCreated = true; }

    void BeAttack(float value) override;
    Bounds GetHitBounds() const override { return {GetWorldPosition(), GetHalfSize()}; }
    List<LootData> GetLootData() const override;
    void RestoreToEdit() override { Mend(false); }
    void RestoreToPlay() override { Mend(true); }

protected:
    void InitContainer() override;
    void ContentUpdated() override;

private:
    void UpdateSkin();
    void Break();
    void Mend(bool solid);

    Ptr<PhysicsCollectableBlockSetting> _settings;
    Ref<engine::SpriteRenderer> _skin;
    float _hp = 0;
    bool _isDynamicCreated = false;
};

} // namespace Script
