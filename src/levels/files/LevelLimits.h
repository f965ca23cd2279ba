#pragma once

#include "engine/base/Map.h"
#include "engine/base/Math.h"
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
    /// The stage's layers, in each of which a cell holds one object.
    int layers = 5;
    /// In cells, by source id, for the kinds whose size is their source's.
    engine::Map<int, engine::Vec2> sourceSizes;

    /// One object in each cell of the widest stage.
    int Objects() const { return columns * rows; }
    /// The cells that a level's objects and group members cover together: each layer of each cell of the
    /// widest stage taken by an object, and once more by a group, which gathers members of every layer into
    /// its own.
    std::int64_t Cells() const { return std::int64_t{Objects()} * layers * 2; }
    /// The editor's, from its tables.
    static LevelLimits OfTheGame();
    /// The same from the tables' text, for a reader that runs without the game.
    static LevelLimits FromTables(std::string_view stageTable, std::string_view resourceTable);
};

} // namespace Script
