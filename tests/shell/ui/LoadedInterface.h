#pragma once

#include "shell/StartedGame.h"
#include "shell/ui/UIModule.h"

namespace Script {

/// The real program with every UI element loaded, and whatever start-up put on the screen taken off it.
class LoadedInterface : public StartedGame {
public:
    LoadedInterface();

    UIModule& ui = RequireModule<UIModule>();
};

} // namespace Script
