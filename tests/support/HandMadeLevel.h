#pragma once

#include "engine/base/Math.h"
#include "engine/reflect/Json.h"

#include <filesystem>

/// Writes a level's folder without the game's help, as another program would.
struct HandMadeLevel {
    std::string name = "Run";
    int mode = 0;
    int length = 60;
    int background = 100;
    engine::Vec2 start{0, 2};
    float musicStart = 0;
    /// The default track's, unless it is set.
    std::string musicMd5;
    /// The file of a backdrop of the player's own, in place of `background`.
    engine::Bytes backdrop;

    /// An object with its centre there. `fields` are further members of its record.
    HandMadeLevel& Place(int srcId, engine::Vec2 center, std::string_view fields = "{}");
    /// One that fills a cell.
    HandMadeLevel& Put(int srcId, int column, int row) {
        return Place(srcId, engine::Vec2(column, row) + 0.5f);
    }
    /// The level's id is the folder's name.
    void WriteTo(const std::filesystem::path& folder) const;

    engine::Json::Array objects;
};
