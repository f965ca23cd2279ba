// A level folder from another player, by its stage file: the records of its objects and the stage around
// them. Whatever it holds, opening and playing it for a moment ends in a level or in a refusal, never in a
// crash.

#include "QuietLog.h"
#include "engine/base/SanitizerOptions.h"
#include "engine/files/Files.h"
#include "support/LevelGame.h"

#include <cstdlib>

namespace {

using namespace Script;

LevelDriver& Game() {
    static LevelDriver* const game = [] {
        auto* driver = new LevelDriver;
        HandMadeLevel level;
        for (int column = 0; column < 8; ++column) level.Put(LevelDriver::kStone, column, 1);
        LevelDriver::Install(level);
        return driver;
    }();
    return *game;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LevelDriver& game = Game();
    const std::filesystem::path folder = LevelDriver::Local().GetLevelDirectoryPath("1");
    engine::Files::Replace(folder / LevelFileName::kStage, std::span(data, size));
    LevelDriver::Levels().PlayLevel(LevelType::Local, "1", Make<LevelPlayLocalTrick>());
    game.Frames(20);
    if (LevelDriver::Levels().IsLevelStarted) game.Run(0.5);
    LevelDriver::Levels().QuitLevel();
    game.Frames(3);
    return 0;
}
