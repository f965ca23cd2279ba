#include "screens/StartGamePanel.h"

using namespace Script;

void RegisterScreens(engine::TypeRegistry& types) { types.Add<StartGamePanel>(); }
