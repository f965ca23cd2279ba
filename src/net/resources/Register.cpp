/*
 * Adds LoadPrompt to the type registry that the caller passes in.
 */
#include "net/resources/LoadPrompt.h"

using namespace Script;

void RegisterNetResources(engine::TypeRegistry& types) { types.Add<LoadPrompt>(); }
