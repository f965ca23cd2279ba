/*
 * Adds the light property panels, with the NumberRow and BlinkGroup components they refer to, to
 * the engine's type registry.
 */
#include "editor/properties/lights/CustomSymbolBlockPanel.h"
#include "editor/properties/lights/SuperContinuousBlockPanel.h"

void RegisterEditorPropertiesLights(engine::TypeRegistry& types) {
    using namespace Script;
    types.Add<NumberRow, CustomBlockInput, CustomBlockPanel, CustomSymbolBlockPanel>();
    types.Add<BlinkGroup, SuperContinuousBlockPanel, MobileSuperContinuousBlockPanel>();
}
