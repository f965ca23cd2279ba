#pragma once

#include "levels/RemoteLevelInfo.h"
#include "levels/files/LevelInfo.h"
#include "levels/files/RemoteLevelHandler.h"

namespace Script {

RemoteLevelHandler& RemoteLevels();
/// The record in the level's folder. Null unless the level is on this device, and whole.
Ptr<LevelInfo> ReadDownloadedLevel(const RemoteLevelInfo& level);
/// Whether its music is built in, in the music store or in the cache.
bool LevelMusicExist(const LevelInfo& level);

} // namespace Script
