#include "net/resources/LoadingManagerBase.h"

#include "shell/game/GameVersion.h"

namespace Script {

LoadingManagerBase::LoadingManagerBase() { GameVersion::ParseVersion(); }

} // namespace Script
