#include "editor/properties/lights/CustomBlockPanel.h"
#include "editor/properties/lights/SuperContinuousBlockPanel.h"

void RegisterEditorPropertiesLights(engine::TypeRegistry& types) {
    using namespace Script;
    types.Add<NumberRow, CustomBlockInput, CustomBlockPanel>();
    types.Add<BlinkGroup, SuperContinuousBlockPanel, MobileSuperContinuousBlockPanel>();
}
