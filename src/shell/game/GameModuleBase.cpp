/*
 * Runs a module's OnInited until one call has finished, then skips it.
 */
#include "shell/game/GameModuleBase.h"

namespace Script {

GameModuleBase* GameModuleBase::Init() {
    if (!_inited) OnInited();
    _inited = true;
    return this;
}

} // namespace Script
