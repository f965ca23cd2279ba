#include "core/utils/InputClear.h"

void RegisterCoreUtils(engine::TypeRegistry& types) { types.Add<ZemCore::InputClear>(); }
