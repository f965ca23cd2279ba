/*
 * Adds the revive prompt, ReviveLogic, to the engine's type registry.
 */
#include "screens/revive/ReviveLogic.h"

void RegisterScreensRevive(engine::TypeRegistry& types) { types.Add<Script::ReviveLogic>(); }
