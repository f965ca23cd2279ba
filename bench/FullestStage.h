#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bench {

/// What fills a stage to the editor's limits; and the costliest level that the game reads from another
/// player, at the reader's bounds with its texts in pieces as far as a level takes them, which no editor
/// makes.
enum class StageKind { Blocks, Pictures, Groups, Costliest };

std::string_view NameOf(StageKind kind);
/// The kind that `NameOf` calls so, if any.
std::optional<StageKind> StageNamed(std::string_view name);

/// The name of one figure of that level among the process figures: "fullest stage of blocks peak MB".
std::string FigureOf(StageKind kind, std::string_view which);

/// A level of one kind that fills the stage as far as the editor lets a player fill it, made with the
/// editor's own tools and saved as the editor saves it, with as many pieces of composite blocks as a level
/// holds, the texts that the stage leaves room for, and the largest backdrop that the editor's import takes.
/// The costliest level adds its records to a saved one.
struct FullestStage {
    /// The saved level's folder, copied out of the game that made it.
    std::filesystem::path folder;
    /// The objects of its list, and what they are made of once built: a group's members count as its own.
    int objects = 0;
    int built = 0;
    /// The bytes of the texts that its objects hold, as the reader counts them.
    std::int64_t textBytes = 0;
};

/// Makes it in a new game, and copies its folder into `into`.
FullestStage MakeFullestStage(StageKind kind, const std::filesystem::path& into);

/// Adds the copied folder to the present guest's own levels, under its own id, which it returns.
std::string InstallLevel(const std::filesystem::path& folder);

/// The objects of the level that is open, counted as `FullestStage::built` counts them.
int BuiltObjects();

} // namespace bench
