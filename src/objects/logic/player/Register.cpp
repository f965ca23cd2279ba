/*
 * Makes ChangeClothes known to the engine's type registry.
 */
#include "objects/logic/player/ChangeClothes.h"

void RegisterObjectsLogicPlayer(engine::TypeRegistry& types) { types.Add<Script::ChangeClothes>(); }
