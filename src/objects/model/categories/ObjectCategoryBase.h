#pragma once

#include "levels/LevelManager.h"
#include "objects/model/ObjectManager.h"

namespace Script {

/// Watches the objects of one kind across the level, and does for them what none can do alone. It owns no
/// objects, and lives on for as long as the events that it has joined.
class ObjectCategoryBase : public Counted {
protected:
    /// Joins the event once, however often it is asked to.
    template <class... Args>
    static void JoinOnce(Event<Args...>& event, const std::type_identity_t<Action<Args...>>& listener) {
        if (!event.Contains(listener)) event += listener;
    }

    LevelManager& _levelManager = *LevelManager::GetInstance();
    ObjectManager& _objectManager = *ObjectManager::GetInstance();
};

} // namespace Script
