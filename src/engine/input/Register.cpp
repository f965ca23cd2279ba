/*
 * Adds the gesture recognizer to the registry that it is given.
 */
#include "engine/input/GestureRecognizer.h"

void RegisterEngineInput(engine::TypeRegistry& types) { types.Add<engine::GestureRecognizer>(); }
