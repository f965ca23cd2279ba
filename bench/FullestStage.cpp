#include "FullestStage.h"

#include "core/objects/ObjectHolder.h"
#include "editor/EditingGame.h"
#include "editor/handles/SingleDraw.h"
#include "editor/palette/CustomLibraryHandle.h"
#include "editor/state/LevelRoom.h"
#include "editor/state/StateParams.h"
#include "engine/files/Files.h"
#include "engine/render/Picture.h"
#include "levels/files/LevelLimits.h"
#include "levels/files/LocalLevelHandler.h"
#include "objects/logic/looks/GroupBlock.h"
#include "objects/logic/looks/ZemBlock.h"
#include "objects/model/ObjectInterfaces.h"
#include "objects/model/records/BlockRecords.h"
#include "objects/model/records/TriggerRecords.h"
#include "shell/storage/GroupBlockUserData.h"
#include "shell/storage/LocalStorageFileName.h"
#include "shell/storage/LocalStorageManager.h"
#include "support/LevelsAtTheBounds.h"

#include <climits>

namespace bench {
namespace {

using namespace Script;

/// The stage's rows above the ground start here, and its first columns are left to the runner's start.
constexpr int kFirstColumn = bounds::kFirstColumn, kFirstRow = bounds::kLowestRow;
constexpr int kStone = EditingGame::kBlock, kGrass = 20, kText = 90, kBackText = 91;
constexpr int kPictureSource = 702, kPictureCells = 4;
/// The largest square picture that a level may hold.
engine::Vec2i LargestPicture() {
    const int side = static_cast<int>(std::sqrt(static_cast<double>(LevelLimits::kPicturePixels)));
    return {side, side};
}

/// The library frames a group of at most this many cells a side.
constexpr int kGroupSide = 20;
/// Where the composite blocks that hold a level's pieces go on the stages of groups and pictures: above the
/// groups.
constexpr Vec2 kFirstComposite(400, kFirstRow + kGroupSide + 4), kCompositeStep(3, 0);

/// The editor's stage, as wide and high as the editor's limits make it.
struct Extent {
    int columns;
    int rows;
};

Extent StageExtent() {
    const LevelLimits limits = LevelLimits::OfTheGame();
    return {limits.columns, limits.rows - kFirstRow};
}

/// Places one object of a cell as a stroke of the pencil does; false when the editor refuses it.
bool Draw(int source, Vec2 cell) {
    SingleDraw pencil(source);
    const Vec2 point = EditingGame::OnScreen(cell + 0.5f);
    if (!pencil.Create(point)) return false;
    pencil.Locate(point);
    return true;
}

/// An object of that source on the square of cells from that corner, or null.
Ptr<EditObject> ObjectAt(int source, Vec2 corner, int side = 1) {
    const ObjectHolder& holder = *GameApplication::Current().ObjectHolder();
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y)
            for (const ObjectHolder::Slot& slot : holder.GetObjectAtRefGrid(corner + Vec2(x, y)))
                if (slot.object->GetSrcId() == source) return slot.object.Cast<EditObject>();
    return nullptr;
}

/// A composite block on the square of cells from that corner, or null.
Ptr<ZemBlock> CompositeAt(Vec2 corner, int side = 1) {
    return ObjectAt(bounds::kComposite, corner, side).Cast<ZemBlock>();
}

bool HoldsAComposite(Vec2 corner, int side) { return static_cast<bool>(CompositeAt(corner, side)); }

/// The stage's cells that players place on, a column after another from the first.
std::vector<Vec2> TheCells() {
    const Extent stage = StageExtent();
    std::vector<Vec2> cells;
    for (int column = kFirstColumn; column < stage.columns; ++column)
        for (int row = kFirstRow; row < kFirstRow + stage.rows; ++row) cells.emplace_back(column, row);
    return cells;
}

/// Draws objects of that source on the stage's cells in turn, but those of its layer that an object holds,
/// which a stroke would replace, until there are that many or the editor refuses one; says whether it
/// refused.
bool DrawOnTheCells(int source, int most = INT_MAX) {
    const int layer = LevelLimits::OfTheGame().LayerOf(source).value();
    const ObjectHolder& holder = *GameApplication::Current().ObjectHolder();
    int drawn = 0;
    for (const Vec2& cell : TheCells()) {
        if (drawn == most) return false;
        if (holder.HasObjectAtRefGrid(cell, layer)) continue;
        if (!Draw(source, cell)) return true;
        ++drawn;
    }
    return false;
}

/// A text block on each of the stage's cells, each with the most that its panel takes at the largest size of
/// several lines: a text block costs the player's game more than a stone does, and the editor lets a player
/// draw one on every cell.
void DrawTheTextBlocks() {
    DrawOnTheCells(kText);
    const std::string words = bounds::MostThatThePanelTakes();
    for (const Ptr<EditObject>& object : ObjectManager::GetInstance()->GetEditObjects())
        if (object->GetSrcId() == kText) {
            // As the panel keeps what a player types.
            auto& record = object->Record<TextBlockData>();
            record.BlockText = words;
            record.SingleLine = false;
            record.FontSize = TextBlockData::kLargestLines;
            object->NotePlacesChanged();
        }
}

/// Over the text blocks, the composite blocks and the terraces drawn before, text blocks of the layer behind
/// them with the most that their panel takes, as far as the level's texts take them, and then with their
/// words erased, as a player erases them to make room for more, on each cell that is free; then a block in
/// each cell that is free, then grass and texts over them, as far as the editor lets a player go.
void FillWithBlocks() {
    const std::string words = bounds::MostThatThePanelTakes();
    bool full = false;
    for (const Vec2& cell : TheCells()) {
        if (!Draw(kBackText, cell)) return;
        const Ptr<EditObject> drawn = ObjectAt(kBackText, cell);
        auto& record = drawn->Record<TextBlockData>();
        // As the panel takes what a player types, or says that the level is full.
        full = full || !LevelRoom::HasRoomForText(*drawn, "BlockText", record.BlockText, words);
        if (full) {
            record.BlockText = "";
        } else {
            record.BlockText = words;
            record.SingleLine = false;
            record.FontSize = TextBlockData::kLargestLines;
        }
        drawn->NotePlacesChanged();
    }
    for (const int source : {kStone, kGrass, kText, kBackText})
        if (DrawOnTheCells(source)) return;
}

/// Each of the player's own picture, of the largest size that the palette offers.
void FillWithPictures() {
    const std::string picture(32, 'f');
    const std::filesystem::path file =
        LocalStorageManager::GetInstance()->GetUserCustomImagePath(picture + ".qvt");
    std::filesystem::create_directories(file.parent_path());
    engine::Picture drawn({256, 256}, {40, 120, 90, 255});
    for (int y = 0; y < drawn.Height(); ++y)
        for (int x = y % 32; x < drawn.Width(); x += 32) drawn.At(x, y) = {230, 200, 80, 255};
    engine::Files::Replace(file, drawn.EncodePng());

    const Extent stage = StageExtent();
    for (int column = kFirstColumn; column + kPictureCells <= stage.columns; column += kPictureCells)
        for (int row = kFirstRow; row + kPictureCells <= kFirstRow + stage.rows; row += kPictureCells) {
            const Vec2 corner(column, row);
            // The composite blocks drawn before keep their cells.
            if (HoldsAComposite(corner, kPictureCells)) continue;
            const Ptr<EditObject> object = EditAction::CreateObject(kPictureSource, Vec3(corner, 0));
            if (!object) throw std::runtime_error(fmt::format("the editor put no picture at {}", corner.x));
            object.Cast<ICustomSkinBlock>()->SetCustomData(picture, Vec2(kPictureCells));
            EditAction::MoveObject(object, {corner + Vec2(object->GetHalfSize()), 0});
        }
}

/// The library's largest group, a box of blocks, grass and texts on each layer of it, placed with the
/// group tool along the stage until the editor refuses one more.
void FillWithGroups(EditingGame& game) {
    List<Ptr<EditObject>> members;
    for (const int source : {kStone, kGrass, kText, kBackText})
        for (int x = 0; x < kGroupSide; ++x)
            for (int y = 0; y < kGroupSide; ++y) {
                const Vec3 centre(Vec2(kFirstColumn + x, kFirstRow + y) + 0.5f, 0);
                const Ptr<EditObject> member = EditAction::CreateObject(source, centre);
                EditAction::MoveObject(member, centre);
                members.push_back(member);
            }
    EditAction::SelectObject(members);
    CustomLibraryHandle::Create();
    EditAction::ClearSelect();
    List<Ptr<CoreObject>> framed(members.begin(), members.end());
    EditAction::RemoveObjects(framed);
    game.Run(0.5);
    const auto library = LocalStorageManager::GetInstance()->GetUserData<GroupBlockUserData>(
        LocalStorageFileName::GroupBlockDataFile);
    if (!library || library->GroupItemList.empty()) throw std::runtime_error("the library framed no group");
    const BlockRecords box = library->GroupItemList.back()->BlockList;

    const Extent stage = StageExtent();
    for (int column = kFirstColumn; column + kGroupSide <= stage.columns; column += kGroupSide) {
        GroupDraw tool(box);
        const Vec2 point = EditingGame::OnScreen(Vec2(column, kFirstRow) + kGroupSide / 2.0f);
        if (!tool.Create(point)) return;
        tool.Locate(point);
    }
}

} // namespace

std::string_view NameOf(StageKind kind) {
    switch (kind) {
    case StageKind::Blocks: return "blocks";
    case StageKind::Pictures: return "pictures";
    case StageKind::Groups: return "groups";
    case StageKind::Costliest: return "costliest";
    }
    return {};
}

std::optional<StageKind> StageNamed(std::string_view name) {
    for (const StageKind kind :
         {StageKind::Blocks, StageKind::Pictures, StageKind::Groups, StageKind::Costliest})
        if (NameOf(kind) == name) return kind;
    return std::nullopt;
}

std::string FigureOf(StageKind kind, std::string_view which) {
    if (kind == StageKind::Costliest) return fmt::format("costliest level {}", which);
    return fmt::format("fullest stage of {} {}", NameOf(kind), which);
}

int BuiltObjects() {
    int built = 0;
    for (const Ptr<EditObject>& object : ObjectManager::GetInstance()->GetEditObjects()) {
        const Ptr<GroupBlock> group = object.As<GroupBlock>();
        built += group ? group->Members().Count() : 1;
    }
    return built;
}

FullestStage MakeFullestStage(StageKind kind, const std::filesystem::path& into) {
    EditingGame game;
    // As many pieces as a level takes are within any player's reach, whatever the stage holds, in the
    // editor's composite blocks, with a few hundred bytes of text each: drawn before the blocks, which fill
    // the level's objects, and after the pictures and the groups, whose own texts the level's take in.
    const auto drawThePieces = [&](std::span<const Vec2> cells) {
        const int copies = bounds::DrawFullCompositesUntilFull(game, cells);
        // What is left, less than a copy takes, goes to one more block, filled piece by piece.
        const auto last = static_cast<std::size_t>(copies) + 1;
        if (last < cells.size() && Draw(bounds::kComposite, cells[last]))
            bounds::FillWithPieces(game, CompositeAt(cells[last]));
    };
    // Where the groups and the pictures leave room for them; the blocks' stage has them on its first cells,
    // in the player's first view, as the costliest level that the game reads has them.
    std::vector<Vec2> beyond;
    for (Vec2 where = kFirstComposite; where.x < StageExtent().columns; where += kCompositeStep)
        beyond.push_back(where);
    List<ObjectSaveData> added;
    switch (kind) {
    case StageKind::Blocks:
        DrawTheTextBlocks();
        drawThePieces(TheCells());
        bounds::DrawTheLargestTerraces();
        FillWithBlocks();
        break;
    case StageKind::Pictures:
        FillWithPictures();
        drawThePieces(beyond);
        break;
    case StageKind::Groups:
        FillWithGroups(game);
        drawThePieces(beyond);
        break;
    case StageKind::Costliest: added = bounds::CostliestRecords(); break;
    }
    // So is the largest backdrop that the editor's import takes.
    const std::filesystem::path picture = bounds::FlatPicture(into, LargestPicture());
    bounds::ImportBackdrop(game, picture);
    std::filesystem::remove(picture);
    game.Run(1);
    if (!game.Levels().SaveLevel()) throw std::runtime_error("the editor could not save the level");
    const std::string id = game.Levels().GetCurrentLevelId();
    FullestStage stage{.folder = into / id,
                       .objects = ObjectManager::GetInstance()->GetEditObjectCount(),
                       .built = BuiltObjects()};
    if (!added.empty()) {
        LocalLevelHandler& own = *game.Levels().GetLocalLevelHandler();
        const Ptr<LevelStageData> saved = own.GetLevelStageData(id);
        saved->ObjectDataList.insert(saved->ObjectDataList.end(), added.begin(), added.end());
        if (!own.SaveLevelFile(LevelFileName::kStage, id, saved))
            throw std::runtime_error("the level's records could not be saved");
        stage.objects += static_cast<int>(added.size());
        stage.built += static_cast<int>(added.size());
    }
    const LevelLimits limits = LevelLimits::OfTheGame();
    const auto textsOf = [&](const Ptr<EditObject>& object) {
        return limits.CostOfTexts(object->GetSrcId(), engine::Json::Parse(object->GetDataString())).textBytes;
    };
    for (const Ptr<EditObject>& object : ObjectManager::GetInstance()->GetEditObjects())
        if (const Ptr<GroupBlock> group = object.As<GroupBlock>())
            for (const Ptr<EditObject>& member : group->Members()) stage.textBytes += textsOf(member);
        else
            stage.textBytes += textsOf(object);
    for (const ObjectSaveData& record : added)
        stage.textBytes += limits.CostOfTexts(record.SrcId, engine::Json::Parse(record.ObjectData)).textBytes;
    std::filesystem::copy(game.Levels().GetLocalLevelHandler()->GetLevelDirectoryPath(id), stage.folder,
                          std::filesystem::copy_options::recursive);
    return stage;
}

std::string InstallLevel(const std::filesystem::path& folder) {
    LocalLevelHandler& own = *LevelManager::GetInstance()->GetLocalLevelHandler();
    const std::string id = folder.filename().string();
    std::filesystem::copy(folder, own.GetLevelDirectoryPath(id), std::filesystem::copy_options::recursive);
    own.AddLevelInfo(own.GetLevelDataFromFileName<LevelInfo>(id, LevelFileName::kInfo));
    return id;
}

} // namespace bench
