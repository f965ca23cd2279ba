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

} // namespace Script
