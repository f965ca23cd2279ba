#include "screens/debug/DebugPanel.h"
#include "screens/debug/LookAt.h"

using namespace Script;

void RegisterScreensDebug(engine::TypeRegistry& types) { types.Add<DebugPanel, LookAt>(); }
