#pragma once

#include "engine/base/List.h"
#include "engine/base/Math.h"
#include "engine/base/Ptr.h"
#include "levels/files/LevelRecords.h"

#include <filesystem>
#include <vector>

namespace Script {

class EditObject;
class EditingGame;

/// Levels at the game's bounds, made in a game with a level open in the editor.
namespace bounds {

constexpr int kBlock = 1, kText = 90;
/// The editor's stage: every column, and the rows above the ground.
constexpr int kColumns = 3000, kLowestRow = 2, kRows = 30;

/// Places an object of one cell as a stroke of the pencil does.
Ptr<EditObject> Put(int srcId, Vec2 cell);

/// Moves one object of the source over the cells in turn, and takes its record in each as the editor's save
/// takes it. The object itself stays in the last.
void Sweep(int srcId, const std::vector<Vec2>& cells, List<ObjectSaveData>& records);

/// A picture of one colour, which packs into few bytes however large it is.
std::filesystem::path FlatPicture(const std::filesystem::path& folder, engine::Vec2i size);

/// Through the background screen's import, saved and chosen for the level.
void ImportBackdrop(EditingGame& game, const std::filesystem::path& file);

/// Records of objects at every bound of the reader at once, as no editor makes them: an object on each cell
/// that players place on, long enough between them to cover every cell that a level's objects may, holding
/// between them as many values as the objects may, and texts up to the level's bound in text blocks that each
/// hold as much as one object may. The objects that it sweeps are taken from the level again.
List<ObjectSaveData> CostliestRecords();

} // namespace bounds
} // namespace Script
