#pragma once

#include "engine/base/List.h"
#include "engine/base/Math.h"
#include "engine/base/Ptr.h"
#include "levels/files/LevelRecords.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Script {

class EditObject;
class EditingGame;
class ZemBlock;

/// Levels at the game's bounds, made in a game with a level open in the editor.
namespace bounds {

constexpr int kBlock = 1, kTerrace = 44, kText = 90, kBackText = 91, kComposite = 720;
/// The editor's stage: every column, and the rows above the ground.
constexpr int kColumns = 3000, kLowestRow = 2, kRows = 30;
/// The first columns, where the runner starts, are left to it on the fullest stages.
constexpr int kFirstColumn = 10;

/// Places an object of one cell as a stroke of the pencil does.
Ptr<EditObject> Put(int srcId, Vec2 cell);

/// Moves one object of the source over the cells in turn, and takes its record in each as the editor's save
/// takes it. The object itself stays in the last.
void Sweep(int srcId, const std::vector<Vec2>& cells, List<ObjectSaveData>& records);

/// The editor's largest terraces side by side over the stage's cells from the first column, each drawn from
/// the library as a player draws one that they have stretched and framed; those of the last columns and
/// rows are as large as the stage leaves them. Stops where the editor refuses one, and says how many it drew.
int DrawTheLargestTerraces();

/// A picture of one colour, which packs into few bytes however large it is.
std::filesystem::path FlatPicture(const std::filesystem::path& folder, engine::Vec2i size);

/// Through the background screen's import, saved and chosen for the level.
void ImportBackdrop(EditingGame& game, const std::filesystem::path& file);

/// Duplicates a piece of the composite block in its editor until the editor says that the level is full,
/// then saves the block. Says how many pieces it holds.
int FillWithPieces(EditingGame& game, const Ptr<ZemBlock>& block);

/// A composite block at that cell that holds as many pieces as the editor lets it, then copies of it drawn
/// from the library a step apart until the editor says that the level is full. Says how many copies it drew
/// beside the first.
int DrawFullCompositesUntilFull(EditingGame& game, Vec2 first, Vec2 step);
/// The same on those cells in turn, the first holding the block that the others copy.
int DrawFullCompositesUntilFull(EditingGame& game, std::span<const Vec2> cells);

/// The most that a text block's panel takes: its three lines of letters one wide, each letter of the four
/// bytes that a letter takes at most, here the treble clef.
std::string MostThatThePanelTakes();

/// The fewest composite blocks that hold as many pieces as a level takes, each block as full as it may be.
int CompositesOfTheMostPieces();

/// Records of objects at the reader's bounds, as no editor makes them: the editor's largest terraces over the
/// blocks' layer, a text block on each cell that players place on beyond the runner's first columns, showing
/// the most that its panel writes (a text block costs the player's game more than a stone does), composite
/// blocks of the most pieces that a level takes, and text blocks of the layer behind for the level's other
/// objects, with words as far as the level's bound on texts and erased beyond it; and as many values as a
/// record of each kind may hold. The objects that it sweeps are taken from the level again.
List<ObjectSaveData> CostliestRecords();

/// Records of composite blocks whose pieces, of quotes and letters within what an object's texts may hold,
/// make the records take as they are stored all that they may, to the byte.
List<ObjectSaveData> RecordsThatStoreAllTheyMay();

} // namespace bounds
} // namespace Script
