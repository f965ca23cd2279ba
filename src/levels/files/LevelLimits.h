#pragma once

#include "engine/files/Archive.h"
#include "engine/reflect/Json.h"

namespace Script {

/// How much of a level the game takes from another player. The editor makes nothing beyond them.
struct LevelLimits {
    /// A stored record: every object's kind and text, the taps and the loudness of the track.
    static constexpr engine::JsonLimits kRecord{.depth = 32, .elements = 1'000'000, .textBytes = 32 << 20};
    /// One object's own record.
    static constexpr engine::JsonLimits kObject{.depth = 16, .elements = 10'000, .textBytes = 64 << 10};
    /// All objects' records together.
    static constexpr std::size_t kObjectElements = 2'000'000;
    /// A package is at most 5 MiB, and records shrink well.
    static constexpr engine::ArchiveLimits kArchive{.totalBytes = 128 << 20, .entries = 4000};

    int columns = 3000;
    int rows = 32;

    /// One object in each cell of the widest stage.
    int Objects() const { return columns * rows; }
    /// The editor's, from the stage table.
    static LevelLimits OfTheGame();
    /// The same from the table's text, for a reader that runs without the game.
    static LevelLimits FromStageTable(std::string_view table);
};

} // namespace Script
