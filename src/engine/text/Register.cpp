/*
 * Adds `Localize` to the type registry that the caller passes in.
 */
#include "engine/text/Localize.h"

void RegisterEngineText(engine::TypeRegistry& types) { types.Add<engine::Localize>(); }
