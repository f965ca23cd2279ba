/*
 * Adds the loading screens, their alert and the update panel to the type registry in a single
 * call.
 */
#include "net/resources/screens/EditLoadingPanel.h"
#include "net/resources/screens/LoadingAlert.h"
#include "net/resources/screens/LoadingPanel.h"
#include "net/resources/screens/MobileLoadingPanel.h"
#include "net/resources/screens/MobileUpdatePanel.h"

using namespace Script;

void RegisterNetResourcesScreens(engine::TypeRegistry& types) {
    types.Add<EditLoadingPanel, LoadingAlert, LoadingPanel, MobileLoadingPanel, MobileUpdatePanel>();
}
