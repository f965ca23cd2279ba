#pragma once

#include "core/Prelude.h"

namespace Script {

/// Something in a level that the player can pick up as an item.
class IGameItem {
public:
    virtual ~IGameItem() = default;

    /// It has been picked up.
    Event<Ptr<IGameItem>> GetGameItemEvent;

    /// Its row in the table of in-level items.
    virtual int GetItemId() const = 0;
};

} // namespace Script
