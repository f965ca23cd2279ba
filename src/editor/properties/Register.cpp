/*
 * Adds the property panels to the type registry passed in, the background discoloration and text
 * block panels each together with the type of the same name prefixed Mobile.
 */
#include "editor/properties/BackgroundDiscolorationBlockPanel.h"
#include "editor/properties/CameraZoomingPanel.h"
#include "editor/properties/PositionHandlePanel.h"
#include "editor/properties/SuperSpringPanel.h"
#include "editor/properties/TextBlockSettingPanel.h"

void RegisterEditorProperties(engine::TypeRegistry& types) {
    using namespace Script;
    types.Add<BackgroundDiscolorationBlockPanel, MobileBackgroundDiscolorationBlockPanel>();
    types.Add<TextBlockSettingPanel, MobileTextBlockSettingPanel>();
    types.Add<CameraZoomingPanel, PositionHandlePanel, SuperSpringPanel>();
}
