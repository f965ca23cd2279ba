#pragma once

#include "core/utils/Containers.h"
#include "engine/files/Archive.h"
#include "levels/files/LevelLimits.h"
#include "levels/files/LevelRecords.h"

#include <span>
#include <stop_token>

namespace Script {

/// Why the game will not open a level, as a term for the player, and what in it was wrong, for the log.
struct LevelRefusal {
    std::string term;
    std::string detail;
    /// What the detail says, where a level's records say it: the reasons of `CheckLevel`, which a level
    /// opened in the editor may give, are told to the player too.
    std::optional<WhatIsOver> over;

    /// For the player, in the language of the moment: what is over, or else the term's words.
    std::string InWords() const;
    /// The same as a whole: the term's words, and then what is over, if the reader found it.
    std::string Told() const;
};

/// The records of a level package, read as the game reads them.
struct LevelPackage {
    Ptr<LevelInfo> info;
    Ptr<LevelStageData> stage;
    Ptr<LevelPlayerData> player;
    /// Every entry, by its name in the package.
    List<engine::Archive::Entry> entries;

    bool Holds(std::string_view name) const;
};

/// Why the game refuses a package whose archive that error keeps from being read, of that many bytes: it
/// is past a bound of `LevelLimits::kArchive`, names a file out of its folder, or is no whole zip archive.
/// Usable on any thread.
LevelRefusal RefusalOfArchive(const engine::Error& error, std::size_t bytes);

/// Reads a level package from another player, every entry of it, and refuses what the game could not open
/// whole or would take too much to: a damaged archive, a name that is doubled or is not written plainly, a
/// record of the wrong kind, a number that is not finite (a group member's too), what `CheckLevel` refuses,
/// or a track with an odd name.
/// Usable on any thread.
std::variant<LevelPackage, LevelRefusal> ReadLevelPackage(std::span<const std::uint8_t> package,
                                                          const LevelLimits& limits);

/// What of that a level's records show once they are read, wherever they come from: more objects, values,
/// columns or covered cells than the editor makes, group members counted as objects; a start or an end off
/// the stage; or a runner that would leave it. An object whose own numbers are not finite is left for the
/// object reader to drop.
std::optional<LevelRefusal> CheckLevel(const LevelStageData& stage, const LevelPlayerData& player,
                                       const LevelLimits& limits);

/// What `CheckLevel` reads of a stage: its objects' records, its end and its start.
struct StageToCheck {
    std::span<const ObjectSaveData> objects;
    int maxRightColumn = 0;
    Vec2 bornPoint{};
};
/// What a check that may be told to stop makes of a level.
struct LevelCheck {
    /// False for a check that stopped before it had read every record, which says nothing of the level: it
    /// neither passes nor is refused.
    bool isEnded = false;
    std::optional<LevelRefusal> refusal;

    bool Passes() const { return isEnded && !refusal; }
};
/// The same of records that another thread holds, beside the end and the start as they were read. It stops
/// between two records, or two of a group's members, once `stop` is asked. Usable on any thread.
LevelCheck CheckLevel(const StageToCheck& stage, const LevelPlayerData& player, const LevelLimits& limits,
                      std::stop_token stop);

/// What of that a group of these members shows, each member a source id and its record, as a level that held
/// it would be read: its record as the editor's group tool writes it, within an object's, and its members
/// as the group's. For a group from another player, or one kept before the present bounds. Usable on any
/// thread.
std::optional<LevelRefusal> CheckGroup(const List<UTuple<int, std::string>>& members,
                                       const LevelLimits& limits);

/// What a server's upload check makes of a package: why the game would refuse it, for the server's log and
/// the uploader, or else the md5 of its track when that is neither built in nor in the package, so that the
/// server must hold it. Usable on any thread.
struct UploadedLevelCheck {
    std::optional<LevelRefusal> refusal;
    std::string uploadedTrack;
    /// The name of the built-in track that it plays, which must be one of the game's own.
    std::string builtInTrack;
};
UploadedLevelCheck CheckUploadedLevel(std::span<const std::uint8_t> package, const LevelLimits& limits);

} // namespace Script
