#pragma once

#include "core/Prelude.h"

namespace ZemCore {
class CoreObject;
}

namespace Script {

/// Lets the player spend a dug block by touching a free place. The blocks so placed last for one run.
class GamePlayEditor : public Counted {
public:
    GamePlayEditor();

    void OnDown(Vec2 point);
    static bool HasBlocks();
    /// The first is the lowest of the four cells that the block would take, the second their centre.
    static bool CanLocate(Vec2 cell, Vec2 gridPosition);
    void ClearList();

private:
    List<Ptr<CoreObject>> _list;
};

} // namespace Script
