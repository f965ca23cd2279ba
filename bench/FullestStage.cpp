#include "FullestStage.h"

#include "editor/EditingGame.h"
#include "editor/state/StateParams.h"
#include "engine/files/Files.h"
#include "engine/render/Picture.h"
#include "levels/files/LocalLevelHandler.h"
#include "objects/logic/looks/GroupBlock.h"
#include "objects/model/ObjectInterfaces.h"
#include "objects/model/records/BlockRecords.h"
#include "shell/storage/LocalStorageManager.h"

namespace bench {
namespace {

using namespace Script;

/// The stage's own limits: its widest length, and the rows above the ground that a player builds in. The
/// first columns are left to the runner's start.
constexpr int kFirstColumn = 10, kLastColumn = 3000, kFirstRow = 2, kRows = 28;
constexpr int kStone = EditingGame::kBlock, kPictureSource = 702, kPictureCells = 4;
/// A group as large as its record may be: a box of blocks the height of the stage.
constexpr int kGroupColumns = 8;

Ptr<EditObject> Place(int source, Vec2 corner) {
    const Ptr<EditObject> object = EditAction::CreateObject(source, Vec3(corner, 0));
    if (!object) throw std::runtime_error(fmt::format("the editor put no {} at {}", source, corner.x));
    return object;
}

void PutOnItsCorner(const Ptr<EditObject>& object, Vec2 corner) {
    EditAction::MoveObject(object, {corner + Vec2(object->GetHalfSize()), 0});
}

void FillWithBlocks() {
    for (int column = kFirstColumn; column < kLastColumn; ++column)
        for (int row = kFirstRow; row < kFirstRow + kRows; ++row) {
            const Vec2 corner(column, row);
            PutOnItsCorner(Place(kStone, corner), corner);
        }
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

    for (int column = kFirstColumn; column + kPictureCells <= kLastColumn; column += kPictureCells)
        for (int row = kFirstRow; row + kPictureCells <= kFirstRow + kRows; row += kPictureCells) {
            const Vec2 corner(column, row);
            const Ptr<EditObject> object = Place(kPictureSource, corner);
            object.Cast<ICustomSkinBlock>()->SetCustomData(picture, Vec2(kPictureCells));
            PutOnItsCorner(object, corner);
        }
}

/// Boxes of blocks, each made a group as the group tool makes one of a library's box.
void FillWithGroups() {
    BlockRecords members;
    List<Ptr<CoreObject>> placed;
    for (int column = 0; column < kGroupColumns; ++column)
        for (int row = kFirstRow; row < kFirstRow + kRows; ++row) {
            const Vec2 corner(kFirstColumn + column, row);
            const Ptr<EditObject> block = Place(kStone, corner);
            PutOnItsCorner(block, corner);
            members.push_back({kStone, block->GetDataString()});
            placed.push_back(block);
        }
    EditAction::RemoveObjects(placed);
    const std::string text = engine::ToJsonText(members);
    for (int column = kFirstColumn; column + kGroupColumns <= kLastColumn; column += kGroupColumns) {
        const auto record = Make<GroupBlockData>();
        record->BlockGroupData = text;
        const Vec2 corner(column, kFirstRow);
        record->Position = {corner + Vec2(kGroupColumns, kRows) / 2.0f, 0};
        PutOnItsCorner(EditAction::CreateObject(GroupBlockData::kSrcId, record), corner);
    }
}

} // namespace

std::string_view NameOf(StageKind kind) {
    switch (kind) {
    case StageKind::Blocks: return "blocks";
    case StageKind::Pictures: return "pictures";
    case StageKind::Groups: return "groups";
    }
    return {};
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
    switch (kind) {
    case StageKind::Blocks: FillWithBlocks(); break;
    case StageKind::Pictures: FillWithPictures(); break;
    case StageKind::Groups: FillWithGroups(); break;
    }
    game.Run(1);
    if (!game.Levels().SaveLevel()) throw std::runtime_error("the editor could not save the level");
    const std::string id = game.Levels().GetCurrentLevelId();
    FullestStage stage{.folder = into / id,
                       .objects = ObjectManager::GetInstance()->GetEditObjectCount(),
                       .built = BuiltObjects()};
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
