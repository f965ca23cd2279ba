#pragma once

#include "core/Prelude.h"

namespace Script {

enum class LootType { GameItem };

/// Something that an object drops.
struct LootData {
    int LootId = 0;
    LootType Type = LootType::GameItem;
    int Count = 0;
    Vec2 Position;
};

/// An item that a broken object can drop.
class ILootItem {
public:
    virtual ~ILootItem() = default;
    virtual void SetLootData(const LootData& data) = 0;
    virtual const LootData& GetLootData() const = 0;
    /// Puts it into the level.
    virtual void Create() = 0;
};

} // namespace Script
