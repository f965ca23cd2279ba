// A level package as it arrives from a server, which may be another player's computer: the whole way that
// the game takes with it, from unpacking it to playing it for a moment. Whatever it holds, it ends in a
// refusal or in a level, never in a crash, a hang or gigabytes taken.
//
// An input that starts with "PK" is the package itself. Any other is its files, each a name and a content
// that end with a zero byte, which are packed first: a change inside a packed file would only break the
// archive's checksum, and the records behind it would go untried.

#include "QuietLog.h"
#include "engine/base/SanitizerOptions.h"
#include "engine/files/Archive.h"
#include "levels/files/RemoteLevelHandler.h"
#include "levels/play/LevelPlayRemoteTrick.h"
#include "support/LevelGame.h"

#include <cstdlib>

namespace {

using namespace Script;

engine::Bytes PackageOf(std::span<const std::uint8_t> input) {
    if (input.size() >= 2 && input[0] == 'P' && input[1] == 'K') return {input.begin(), input.end()};
    List<engine::Archive::Entry> files;
    std::string_view rest = engine::AsText(input);
    while (!rest.empty()) {
        const std::string_view name = rest.substr(0, rest.find('\0'));
        rest.remove_prefix(std::min(rest.size(), name.size() + 1));
        const std::string_view content = rest.substr(0, rest.find('\0'));
        rest.remove_prefix(std::min(rest.size(), content.size() + 1));
        // The packer refuses what a package from outside may hold anyway: an empty or a doubled name.
        if (name.empty() || std::ranges::find(files, name, &engine::Archive::Entry::name) != files.end())
            continue;
        files.push_back({std::string(name), engine::Bytes(content.begin(), content.end())});
    }
    try {
        return engine::Archive::Pack(files);
    } catch (const engine::Error&) {
        return {};
    }
}

LevelDriver& Game() {
    static LevelDriver* const game = new LevelDriver;
    return *game;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LevelDriver& game = Game();
    RemoteLevelHandler& remote = *LevelDriver::Levels().GetHandler<RemoteLevelHandler>(LevelType::Remote);
    const engine::Bytes package = PackageOf(std::span(data, size));
    const bool isTaken = remote.SaveRemoteLevel("9", package, true);
    // What the game refuses, it keeps no file of; and it takes every package that a server would.
    if ((isTaken && remote.RefusalOf("9")) || remote.IsLevelDirectoryExist("9") != isTaken) std::abort();
    // Each refusal says why, in words that a peer's game can tell its player.
    if (!isTaken) {
        const std::optional<LevelRefusal> refusal =
            CheckUploadedLevel(package, LevelLimits::OfTheGame()).refusal;
        if (!refusal || !refusal->over || !WhatIsOver::FromNamed(refusal->over->Named())) std::abort();
    }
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
