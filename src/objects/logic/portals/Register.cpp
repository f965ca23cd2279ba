/*
 * Makes the portal plate, its progress bar and the screen mask known to the type registry.
 */
#include "objects/logic/portals/PortalInfo.h"
#include "objects/logic/portals/PortalMask.h"

void RegisterObjectsLogicPortals(engine::TypeRegistry& types) {
    types.Add<Script::PortalInfo, Script::PortalProgressBar, Script::PortalMask>();
}
