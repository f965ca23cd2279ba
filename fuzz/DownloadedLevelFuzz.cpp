// A level package as it arrives from a server, which may be another player's computer: the whole way that
// the game takes with it, from unpacking it to playing it for a moment. Whatever it holds, it ends in a
// refusal or in a level, never in a crash, a hang or gigabytes taken.

#include "QuietLog.h"
#include "engine/base/SanitizerOptions.h"
#include "levels/files/RemoteLevelHandler.h"
#include "levels/play/LevelPlayRemoteTrick.h"
#include "support/LevelGame.h"

#include <cstdlib>

namespace {

using namespace Script;

LevelDriver& Game() {
    static LevelDriver* const game = new LevelDriver;
    return *game;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LevelDriver& game = Game();
    RemoteLevelHandler& remote = *LevelDriver::Levels().GetHandler<RemoteLevelHandler>(LevelType::Remote);
    const bool isTaken = remote.SaveRemoteLevel("9", std::span(data, size), true);
    // What the game refuses, it keeps no file of.
    if (isTaken == (remote.RefusalOf("9") != nullptr) || remote.IsLevelDirectoryExist("9") != isTaken)
        std::abort();
    if (!isTaken) return 0;
    const auto listed = Make<RemoteLevelInfo>();
    listed->id = 9;
    LevelDriver::Levels().PlayLevel(LevelType::Remote, "9", Make<LevelPlayRemoteTrick>(listed));
    game.Frames(20);
    if (LevelDriver::Levels().IsLevelStarted) game.Run(0.5);
    LevelDriver::Levels().QuitLevel();
    game.Frames(3);
    remote.DeleteLevel("9");
    return 0;
}
