/*
 * Registers the activity component types with the engine; a new one belongs here too.
 */
#include "economy/activity/ActivityPanel.h"

void RegisterEconomyActivity(engine::TypeRegistry& types) {
    using namespace Script;
    types.Add<LoginItem, LoginRewardPanel, MysticalRewardPanel, ActivityPanel, ActivityRewardItem,
              ActivityRewardPanel>();
}
