/*
 * Adds the adventure screens and their card to the type registry.
 */
#include "economy/adventure/AdventureItem.h"
#include "economy/adventure/AdventureLevelPanel.h"
#include "economy/adventure/BuyStaminaPanel.h"
#include "economy/adventure/LevelUpPanel.h"

// A new component of this group has to be added to this list to be registered with the others.
void RegisterEconomyAdventure(engine::TypeRegistry& types) {
    using namespace Script;
    types.Add<AdventureItem, AdventureLevelPanel, BuyStaminaPanel, LevelUpPanel>();
}
