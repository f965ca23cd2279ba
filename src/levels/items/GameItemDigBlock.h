#pragma once

#include "economy/rewards/LootData.h"
#include "levels/items/IGameItem.h"

namespace ZemCore {
class ILoader;
}

namespace Script {

/// An item that lies in the level by itself, rather than as a level object.
class GameItemBase : public Counted, public IGameItem {
public:
    Event<Ptr<GameItemBase>> DestroyEvent;

    virtual void Destroy();

protected:
    void DispatchEvent() { GetGameItemEvent(this); }
};

/// What is left of a block that has been dug out. It falls, and the player picks it up by coming near.
class GameItemDigBlock : public GameItemBase, public ILootItem {
public:
    static constexpr int kItemId = 5;

    int GetItemId() const override { return kItemId; }
    void SetLootData(const LootData& data) override { _lootData = data; }
    const LootData& GetLootData() const override { return _lootData; }
    void Create() override;
    void Destroy() override;

private:
    void LoadComplete(ILoader& job);
    void OnVisible(bool visible);
    void CheckInRange();
    void OnPlayerEnter();

    LootData _lootData;
    Ref<SceneObject> _entity;
};

} // namespace Script
