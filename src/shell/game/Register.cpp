/*
 * Makes Launcher known to the engine's type registry.
 */
#include "shell/game/Launcher.h"

void RegisterShellGame(engine::TypeRegistry& types) {
    using namespace Script;
    types.Add<Launcher>();
}
