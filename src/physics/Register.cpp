/*
 * Registers the two drawable guide types, not their shared base.
 */
#include "physics/GLDraw.h"

using namespace Script;

void RegisterPhysics(engine::TypeRegistry& types) { types.Add<GLDraw, GLDrawQuad>(); }
