#include "content_editors/CustomBackgroundData.h"
#include "content_editors/backgrounds/BackgroundImportView.h"
#include "content_editors/backgrounds/BackgroundSettingPanel.h"
#include "content_editors/backgrounds/CustomBackgroundItem.h"
#include "core/events/UICoreEvent.h"
#include "core/events/UIEventDispatcher.h"
#include "core/objects/ObjectHolder.h"
#include "economy/player_shop/PlayerShopDownloader.h"
#include "economy/player_shop/PlayerShopSellSetting.h"
#include "editor/EditingGame.h"
#include "editor/handles/MultipleDraw.h"
#include "editor/handles/SingleDraw.h"
#include "editor/palette/CustomLibraryHandle.h"
#include "editor/state/LevelRoom.h"
#include "engine/files/Archive.h"
#include "engine/files/Files.h"
#include "engine/render/Picture.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "levels/files/LevelLimits.h"
#include "levels/files/LevelPackage.h"
#include "levels/files/LevelSourceHandler.h"
#include "levels/files/LocalLevelHandler.h"
#include "levels/files/RemoteLevelHandler.h"
#include "levels/play/LevelPlayLocalTrick.h"
#include "net/protocol/NetManager.h"
#include "net/protocol/Uploader.h"
#include "objects/logic/looks/GroupBlock.h"
#include "objects/logic/looks/ZemBlock.h"
#include "objects/logic/portals/Portal.h"
#include "objects/model/records/BlockRecords.h"
#include "objects/model/records/TriggerRecords.h"
#include "shell/storage/GroupBlockUserData.h"
#include "shell/storage/LocalStorageFileName.h"
#include "shell/storage/LocalStorageManager.h"
#include "shell/storage/PlayerShopUserData.h"
#include "shell/ui/UIModule.h"
#include "support/HostilePackages.h"
#include "support/LevelsAtTheBounds.h"
#include "support/OnlineSteps.h"
#include "support/TempFolder.h"

#include <set>

namespace Script {
namespace {

using engine::Json;
using namespace bounds;

constexpr int kGrass = 20, kBackText = 91, kPortal = 70;

/// A square of each kind that can be grouped, one on each layer, with its lower left cell there.
List<Ptr<EditObject>> PutSquares(Vec2 corner, int side) {
    List<Ptr<EditObject>> placed;
    for (const int source : {kBlock, kGrass, kText, kBackText})
        for (int x = 0; x < side; ++x)
            for (int y = 0; y < side; ++y) placed.push_back(Put(source, corner + Vec2(x, y)));
    return placed;
}

/// As the property panel leaves it.
void Say(const Ptr<EditObject>& textBlock, const std::string& text) {
    textBlock->Record<TextBlockData>().BlockText = text;
}

/// Frames the objects and adds them to the library as one group, whose members' records it gives.
BlockRecords AddToTheLibrary(const List<Ptr<EditObject>>& members) {
    EditAction::SelectObject(members);
    CustomLibraryHandle::Create();
    EditAction::ClearSelect();
    return LocalStorageManager::GetInstance()
        ->GetUserData<GroupBlockUserData>(LocalStorageFileName::GroupBlockDataFile)
        ->GroupItemList.back()
        ->BlockList;
}

/// The same, and places that group with the group tool.
void PlaceAsGroup(EditingGame& game, const List<Ptr<EditObject>>& members, Vec2 where) {
    GroupDraw tool(AddToTheLibrary(members));
    ASSERT_TRUE(tool.Create(game.OnScreen(where)));
    tool.Locate(game.OnScreen(where));
}

/// What the built-in server answers to an upload of the package and its picture, as the upload screen sends
/// them.
std::int64_t Upload(EditingGame& game, const Bytes& package, const Bytes& thumbnail) {
    std::optional<std::int64_t> code;
    NetManager::GetInstance()
        ->SendUploadRequest(
            "game/addEditGame",
            {{"file_game_asset", {"level", package}}, {"file_game_image_l", {"thumb", thumbnail}}},
            {{"gameName", "Run"}, {"levelmode", "0"}})
        ->UploadCompleteEvent +=
        [&](const Bytes& reply) { code = Json::Parse(engine::AsText(reply))["errCode"].AsInt(); };
    game.WaitUntil("the server has answered", [&] { return code.has_value(); }, 120);
    return *code;
}

/// The objects of the open level, group members included.
std::size_t CountObjects() {
    std::size_t count = 0;
    for (const Ptr<EditObject>& object : ObjectManager::GetInstance()->GetEditObjects()) {
        const auto group = object.As<GroupBlock>();
        count += group ? group->Members().size() : 1;
    }
    return count;
}

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kIsSanitized = true;
#else
constexpr bool kIsSanitized = false;
#endif

struct OwnWork {
    std::string what;
    LevelMode mode = LevelMode::Parkour;
    std::function<void(EditingGame&)> make;
    /// Records to add to the saved stage, as the editor's save writes them: making each of the 96,000 objects
    /// of the fullest stage would take half a minute.
    std::shared_ptr<List<ObjectSaveData>> fill;
    /// Done in the editor once the level is opened again, and saved after.
    std::function<void(EditingGame&)> reopened;
    /// A level near the bounds, which the sanitizers' unoptimised build takes past a test's time.
    bool isFull = false;
};

/// The objects of the open level that are of the source.
List<Ptr<EditObject>> ObjectsOf(int srcId) {
    List<Ptr<EditObject>> objects;
    for (const Ptr<EditObject>& object : ObjectManager::GetInstance()->GetEditObjects())
        if (object->GetSrcId() == srcId) objects.push_back(object);
    return objects;
}

/// Copies it as the tool bar's button does, and expects no copy to be offered.
void Paste(const Ptr<EditObject>& object) {
    EditAction::SelectObject(object);
    EditingGame::Raise(CopyPasteEvent(CopyPasteEvent::CopyPaste));
    EXPECT_NE(GameStateEdit::CurrentState(), OperationStateDefine::CopyPaste);
    EditAction::ClearAll();
}

/// Each way of adding to a level that holds as much as a level may is refused with a word to the player, and
/// erasing makes room again.
void AddToAFullLevel(EditingGame& game) {
    const std::size_t full = CountObjects();
    ASSERT_EQ(full, LevelLimits::OfTheGame().Objects()) << "the level is at the bound";
    // A cell whose block has no decoration over it.
    const Vec2 free = game.OnScreen({100.5f, 10.5f});
    const Ptr<EditObject> grass = ObjectsOf(kGrass).front();
    const BlockRecords records{{kGrass, grass->GetDataString()}};
    const auto isRefused = [&](std::string_view how, const std::function<void()>& add) {
        SCOPED_TRACE(how);
        game.Run(2);
        const std::size_t before = CountObjects();
        add();
        game.Run(0.1);
        EXPECT_TRUE(game.ShowsText("This level is full"));
        EXPECT_EQ(CountObjects(), before);
    };

    SingleDraw pencil(kGrass);
    isRefused("drawn", [&] { EXPECT_FALSE(pencil.Create(free)); });
    MultipleDraw library(records);
    isRefused("drawn from the library", [&] { EXPECT_FALSE(library.Create(free)); });
    GroupDraw group(records);
    isRefused("drawn as a group", [&] { EXPECT_FALSE(group.Create(free)); });
    isRefused("pasted", [&] { Paste(grass); });

    EditAction::RemoveObject(grass);
    SingleDraw portals(kPortal);
    isRefused("a portal, which brings its partner", [&] { EXPECT_FALSE(portals.Create(free)); });
    ASSERT_TRUE(pencil.Create(free)) << "erasing one makes room for one";
    pencil.Locate(free);
    EXPECT_EQ(CountObjects(), full);

    const List<Ptr<EditObject>> grasses = ObjectsOf(kGrass);
    for (int erased = 0; erased < 4; ++erased) EditAction::RemoveObject(grasses[erased]);
    const Vec2 gate = game.OnScreen({200.5f, 10.5f});
    ASSERT_TRUE(portals.Create(gate));
    portals.Locate(gate);
    for (int column = 300; CountObjects() + 1 < full; ++column) Put(kGrass, Vec2(column, 10));
    const List<Ptr<EditObject>> gates = ObjectsOf(kPortal);
    const Ptr<EditObject> first = *std::ranges::find_if(gates, [](const Ptr<EditObject>& portal) {
        return portal.Cast<Portal>()->Pairing().PairFlag == PortalPair::A;
    });
    isRefused("a pasted portal, which brings a partner of its own", [&] { Paste(first); });
    Put(kGrass, {299, 10});
    EXPECT_EQ(CountObjects(), full);

    // A stroke that paints over what is there replaces it, which takes no more room.
    const auto grassAt = [](Vec2 centre) {
        const List<Ptr<EditObject>> all = ObjectsOf(kGrass);
        const auto found = std::ranges::find_if(
            all, [&](const Ptr<EditObject>& object) { return Vec2(object->GetCenterPoint()) == centre; });
        return found == all.end() ? Ptr<EditObject>() : *found;
    };
    const Vec2 start = EditingGame::CentresOf(kGrass).front(), over = start + Vec2(1, 0);
    const Ptr<EditObject> covered = grassAt(over);
    ASSERT_TRUE(covered) << "the fill puts grass on neighbouring cells";
    EditAction::RemoveObject(grassAt(start));
    SingleDraw brush(kGrass);
    ASSERT_TRUE(brush.Create(game.OnScreen(start)));
    brush.Locate(game.OnScreen(start));
    ASSERT_EQ(CountObjects(), full);
    brush.DragDraw(game.OnScreen(over));
    const Ptr<EditObject> painted = grassAt(over);
    EXPECT_TRUE(painted && painted != covered) << "the grass that was painted over is replaced";
    EXPECT_EQ(CountObjects(), full);
}

/// Places what the tool draws at each place in turn, as long as the level takes it, and says how many.
int DrawUntilFull(EditingGame& game, IDrawBlock& tool, Vec2 first, Vec2 step) {
    int placed = 0;
    for (Vec2 where = first; tool.Create(game.OnScreen(where)); where += step, ++placed)
        tool.Locate(game.OnScreen(where));
    game.Run(0.1);
    EXPECT_TRUE(game.ShowsText("This level is full"));
    return placed;
}

/// Frames the library's largest group and places it with the group tool until the room check stops it. Says
/// how many it placed, and how many the level's bound on objects would take.
std::pair<int, int> PlaceTheLargestGroupUntilFull(EditingGame& game) {
    const List<Ptr<EditObject>> members = PutSquares({10, 4}, 20);
    for (const Ptr<EditObject>& member : members)
        if (member->GetSrcId() == kText || member->GetSrcId() == kBackText)
            Say(member, "A long way over the marsh, the lantern still burns");
    GroupDraw tool(AddToTheLibrary(members));
    const int placed = DrawUntilFull(game, tool, {40, 14}, {21, 0});
    const int each = static_cast<int>(members.Count()) + 1;
    const int before = static_cast<int>(CountObjects()) - placed * each;
    return {placed, (LevelLimits::OfTheGame().Objects() - before) / each};
}

/// What the texts of the objects cost, as their records say; a group's are its members'.
LevelCost TextsOf(const std::ranges::input_range auto& objects, const LevelLimits& limits) {
    LevelCost texts;
    for (const Ptr<EditObject>& object : objects)
        if (const auto group = object.As<GroupBlock>())
            texts += TextsOf(group->Members(), limits);
        else
            texts += limits.CostOfTexts(object->GetSrcId(), Json::Parse(object->GetDataString()));
    return texts;
}

LevelCost CostOfTheLevelsTexts() {
    return TextsOf(ObjectManager::GetInstance()->GetEditObjects(), LevelLimits::OfTheGame());
}

std::int64_t TextsOfTheLevel() { return CostOfTheLevelsTexts().textBytes; }

/// A composite block that holds as much as an object may, there, drawn from the library along the row until
/// the level is full. Says how many it drew, and how many the level's bounds on texts and on pieces would
/// take.
std::pair<int, int> DrawTheLargestCompositeUntilFull(EditingGame& game, Vec2 first = {10, 8}) {
    const int drawn = DrawFullCompositesUntilFull(game, first, {3, 0});
    EXPECT_TRUE(game.ShowsText("This level is full"));
    const Ptr<ZemBlock> block = ObjectsOf(kComposite).front().Cast<ZemBlock>();
    EXPECT_GT(block->GetInnerCount(), 100);
    const LevelCost each =
        LevelLimits::OfTheGame().CostOfTexts(kComposite, Json::Parse(block->GetDataString()));
    EXPECT_LE(each.textBytes, LevelLimits::kTextBytesOfAnObject);
    EXPECT_GT(each.textBytes, LevelLimits::kTextBytesOfAnObject * 9 / 10);
    EXPECT_EQ(each.pieceCells, block->GetInnerCount());
    LevelCost before = CostOfTheLevelsTexts();
    before.textBytes -= drawn * each.textBytes;
    before.pieceCells -= drawn * each.pieceCells;
    return {drawn,
            static_cast<int>(std::min((LevelLimits::kTextBytes - before.textBytes) / each.textBytes,
                                      (LevelLimits::kPieceCells - before.pieceCells) / each.pieceCells))};
}

/// Types the words into the text block's panel as a player does, and expects the level to have no room for
/// them: the editor says so and the block does not keep them.
void TypeAndExpectTheLevelFull(EditingGame& game, const Ptr<EditObject>& sign, const std::string& typed) {
    RequireModule<UIModule>().ShowEditPanel(ObjectType::TextBlock, sign.Cast<IPanelEditableObject>().Get());
    game.Run(2);
    game.TypeInto("textInputField", typed);
    game.Run(0.1);
    EXPECT_TRUE(game.ShowsText("This level is full"));
    game.Click("TextPanel/closeBtn");
    EXPECT_NE(sign->Record<TextBlockData>().BlockText, typed);
}

/// The records of the open level as the stage's record stores them, written as the editor's save writes them.
std::int64_t StoredOfTheLevel() {
    std::int64_t stored = 0;
    for (const Ptr<EditObject>& object : ObjectManager::GetInstance()->GetEditObjects())
        stored += LevelLimits::StoredBytesOf(object->GetSrcId(), object->GetDataString());
    return stored;
}

/// Words of quotes, which take the most bytes as they are stored, as many as the panel writes on one line or
/// on several.
std::string Quotes(int letters, bool severalLines) {
    std::string words;
    for (int letter = 1; letter <= letters; ++letter) {
        words += '"';
        if (severalLines && letter % TextBlockData::kLineWidth == 0 && letter < letters) words += '\n';
    }
    return words;
}

void SayOnLines(const Ptr<EditObject>& textBlock, const std::string& text) {
    Say(textBlock, text);
    textBlock->Record<TextBlockData>().SingleLine = false;
}

/// Frames the objects as one group of the library, takes them from the stage, and places the group with the
/// group tool from there a step apart as often as the level takes it. Says how many it placed.
int PlaceAsGroupUntilFull(EditingGame& game, const List<Ptr<EditObject>>& members, Vec2 first, Vec2 step) {
    GroupDraw tool(AddToTheLibrary(members));
    EditAction::RemoveObjects(List<Ptr<CoreObject>>(members.begin(), members.end()));
    return DrawUntilFull(game, tool, first, step);
}

/// In a level of the composite blocks that hold all its pieces, and the library's largest group whose text
/// blocks say as many quotes as their panel writes, placed until the records as they are stored fill the
/// level, then groups of one such text block, then the words of text blocks on the stage, a byte short of
/// the bound: a quote typed into a text block, which takes four bytes there, is refused.
void TypeAQuoteIntoALevelThatStoresAllItMay(EditingGame& game) {
    const auto [drawn, boundsTake] = DrawTheLargestCompositeUntilFull(game, {6, 27});
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(drawn, boundsTake);
    // Text blocks on the stage whose words a player has erased, to be written last.
    List<Ptr<EditObject>> texts;
    for (int column = 10; column < 40; ++column) {
        texts.push_back(Put(kText, Vec2(column, 2)));
        Say(texts.back(), "");
    }
    const std::string most = Quotes(TextBlockData::kLinesWidth, true);
    const List<Ptr<EditObject>> members = PutSquares({10, 4}, 20);
    for (const Ptr<EditObject>& member : members)
        if (member->GetSrcId() == kText || member->GetSrcId() == kBackText) SayOnLines(member, most);
    PlaceAsGroupUntilFull(game, members, {40, 14}, {21, 0});
    EXPECT_LE(CountObjects() + members.Count() + 1, LevelLimits::OfTheGame().Objects())
        << "the records as they are stored fill the level before its objects do";
    const Ptr<EditObject> alone = Put(kText, {40, 2});
    SayOnLines(alone, most);
    PlaceAsGroupUntilFull(game, {alone}, {40.5f, 2.5f}, {1, 0});
    const Ptr<EditObject> sign = texts[0];
    Say(sign, "Marsh");
    for (const Ptr<EditObject>& text : texts) text->NotePlacesChanged();
    std::int64_t room = LevelLimits::kStoredBytes - 1 - StoredOfTheLevel();
    ASSERT_GE(room, 0);
    // Quotes on one line, and letters for the bytes that a quote would pass.
    for (std::size_t next = 1; room > 0; ++next) {
        ASSERT_LT(next, texts.size()) << "the level's text blocks hold too little to fill it";
        const auto quotes = static_cast<int>(std::min<std::int64_t>(room / 4, TextBlockData::kLineWidth));
        const auto letters = static_cast<int>(room - 4 * quotes);
        const bool fits = letters < 4 && quotes + letters <= TextBlockData::kLineWidth;
        Say(texts[next],
            Quotes(quotes, false) + std::string(fits ? static_cast<std::size_t>(letters) : 0, 'a'));
        room -= 4 * quotes + (fits ? letters : 0);
    }
    ASSERT_EQ(StoredOfTheLevel(), LevelLimits::kStoredBytes - 1);
    ASSERT_LE(CostOfTheLevelsTexts().textBytes, LevelLimits::kTextBytes);

    TypeAndExpectTheLevelFull(game, sign, "Marsh\"");
    EXPECT_LE(StoredOfTheLevel(), LevelLimits::kStoredBytes);
}

/// Each kind of which a level holds only so many, drawn with the pencil along the row until it stops with the
/// drawing tool's words. Expects each kind's count to be the table's. The editor groups none of them.
void DrawEachLimitedKindToItsCount(EditingGame& game) {
    const LevelLimits limits = LevelLimits::OfTheGame();
    const std::string words = engine::Localization::Translate("edit_block_max_count");
    float column = 40;
    for (const auto& [srcId, most] : limits.limitCounts) {
        SCOPED_TRACE(srcId);
        const float step = limits.largestSizes.ValueOr(srcId, Vec2(1)).x + 1;
        SingleDraw pencil(srcId);
        game.Run(2);
        for (int drawn = 0; drawn <= most; ++drawn, column += step) {
            const Vec2 at = game.OnScreen({column + 0.5f, 10.5f});
            if (!pencil.Create(at)) break;
            pencil.Locate(at);
        }
        game.Run(0.1);
        EXPECT_TRUE(game.ShowsText(words));
        EXPECT_EQ(ObjectManager::GetInstance()->GetCurrentObjectCountById(srcId), most);
        column += 4;
    }
}

/// Everything that a player can make with the editor and the imports, each at their limits.
std::vector<OwnWork> OwnWorks(const std::filesystem::path& scratch) {
    const auto fill = std::make_shared<List<ObjectSaveData>>();
    const auto costliest = std::make_shared<List<ObjectSaveData>>();
    std::vector<OwnWork> works{
        {.what = "the fullest stage, a block in each cell and decorations over them up to the bound",
         .make =
             [fill](EditingGame&) {
                 std::vector<Vec2> cells;
                 for (int column = 0; column < kColumns; ++column)
                     for (int row = kLowestRow; row < kLowestRow + kRows; ++row)
                         cells.emplace_back(column, row);
                 Sweep(kBlock, cells, *fill);
                 // Each other layer takes its share of what the bound leaves.
                 const std::size_t share = (LevelLimits::OfTheGame().Objects() - cells.size()) / 3;
                 cells.resize(share);
                 for (const int source : {kGrass, kText, kBackText}) Sweep(source, cells, *fill);
             },
         .fill = fill,
         .reopened = AddToAFullLevel,
         .isFull = true},
        {.what = "the largest group of the library, placed twice",
         .make =
             [](EditingGame& game) {
                 const List<Ptr<EditObject>> members = PutSquares({10, 4}, 20);
                 for (const Ptr<EditObject>& member : members)
                     if (member->GetSrcId() == kText || member->GetSrcId() == kBackText)
                         Say(member, "A long way over the marsh, the lantern still burns");
                 PlaceAsGroup(game, members, {50, 14});
                 PlaceAsGroup(game, members, {80, 14});
             }},
        {.what = "each kind of which a level holds only so many, at its count",
         .make = DrawEachLimitedKindToItsCount},
        {.what = "the largest backdrop that the import takes",
         .make = [scratch](EditingGame& game) { ImportBackdrop(game, FlatPicture(scratch, {4096, 4096})); }},
        {.what = "the largest group of the library, placed as often as the level takes it",
         .make =
             [](EditingGame& game) {
                 const auto [placed, objectsTake] = PlaceTheLargestGroupUntilFull(game);
                 EXPECT_EQ(placed, objectsTake);
             },
         .isFull = true},
        {.what =
             "composite blocks holding the level's pieces, and the largest group of the library, its texts "
             "saying quotes, placed until its records as they are stored fill the level",
         .make = [](EditingGame& game) { TypeAQuoteIntoALevelThatStoresAllItMay(game); },
         .isFull = true},
        {.what = "a composite block of as many pieces as it takes, drawn from the library until the level is "
                 "full",
         .make =
             [](EditingGame& game) {
                 const auto [drawn, boundsTake] = DrawTheLargestCompositeUntilFull(game);
                 EXPECT_EQ(drawn, boundsTake);
             },
         .isFull = true},
        {.what =
             "the costliest level that the reader takes, at each of its bounds, with the largest backdrop",
         .make =
             [scratch, costliest](EditingGame& game) {
                 ImportBackdrop(game, FlatPicture(scratch, {4096, 4096}));
                 *costliest = CostliestRecords();
             },
         .fill = costliest,
         .isFull = true},
    };
    for (const char* word : {"Infinity", "NaN", "-inf", "1e999"})
        works.push_back(
            {.what = fmt::format("every text saying {}", word), .make = [word](EditingGame& game) {
                 const Ptr<LevelInfo> info = game.Levels().GetCurrentLevelInfo();
                 info->Name = word;
                 info->Desc = word;
                 game.Levels().SaveInfo(info);
                 for (const int source : {kText, kBackText}) Say(Put(source, {12, 6}), word);
                 const Ptr<EditObject> grouped = Put(kText, {14, 6});
                 Say(grouped, word);
                 PlaceAsGroup(game, {grouped}, {20, 8});
             }});
    for (const LevelMode mode : {LevelMode::Parkour, LevelMode::Free, LevelMode::Shooter})
        works.push_back({.what = fmt::format("the runner of mode {}", static_cast<int>(mode)),
                         .mode = mode,
                         .make = [](EditingGame&) { Put(kBlock, {12, 2}); }});
    return works;
}

/// How many things a player can make that the table holds, a test of its own each.
constexpr std::size_t kOwnWorks = 15;

/// One row of the table: each is a test of its own, with a test's time to itself.
class OwnWorkRow : public testing::TestWithParam<std::size_t> {};

TEST_P(OwnWorkRow, WhatAPlayerMakesAtTheEditorsLimitsIsSavedOpenedUploadedDownloadedAndStarted) {
    engine::test::TempFolder scratch;
    const std::vector<OwnWork> works = OwnWorks(scratch.Path());
    ASSERT_EQ(works.size(), kOwnWorks) << "the rows are counted where the suite is made";
    const OwnWork& work = works[GetParam()];
    SCOPED_TRACE(work.what);
    // Unoptimised and watched by the sanitizers, the fullest stage takes its build past a test's time; the
    // optimised build takes it whole, and the sanitizers see the same code on the other rows.
    if (work.isFull && kIsSanitized) GTEST_SKIP() << "the fullest stages are left to the optimised build";
    EditingGame game(work.mode);
    work.make(game);
    std::size_t made = CountObjects();
    const std::string id = game.Levels().GetCurrentLevelId();
    ASSERT_TRUE(game.Levels().SaveLevel());
    if (work.fill) {
        LocalLevelHandler& own = *game.Levels().GetLocalLevelHandler();
        const Ptr<LevelStageData> stage = own.GetLevelStageData(id);
        stage->ObjectDataList.insert(stage->ObjectDataList.end(), work.fill->begin(), work.fill->end());
        ASSERT_TRUE(own.SaveLevelFile(LevelFileName::kStage, id, stage));
        made += work.fill->size();
    }

    game.Restart().EnterAsGuest();
    game.Open([&] { game.Levels().EditLevel(id); });
    EXPECT_EQ(CountObjects(), made) << "opened again";
    if (work.reopened) {
        work.reopened(game);
        ASSERT_TRUE(game.Levels().SaveLevel());
    }
    game.Restart().EnterAsGuest();

    const LocalLevelHandler& own = *game.Levels().GetLocalLevelHandler();
    const Bytes package = own.GetLevelBytes(id).value();
    const Bytes thumbnail = engine::Files::Read(std::filesystem::path(own.GetLevelDirectoryPath(id)) /
                                                "image" / LevelFileName::kLargeThumb)
                                .value_or(Bytes());
    EXPECT_EQ(Upload(game, package, thumbnail), 0) << game.LogText();

    RemoteLevelHandler& remote = *game.Levels().GetHandler<RemoteLevelHandler>(LevelType::Remote);
    ASSERT_TRUE(remote.SaveRemoteLevel("9", package, true)) << game.LogText();
    EXPECT_FALSE(remote.RefusalOf("9"));
    game.Levels().PlayLevel(LevelType::Remote, "9", Make<LevelPlayLocalTrick>());
    game.WaitUntil("the level has started", [&] { return game.Levels().IsLevelStarted; }, 240);
    EXPECT_EQ(CountObjects(), made) << "started";
    EXPECT_EQ(game.LogText().find("dropped an object"), std::string::npos) << game.LogText();
}

INSTANTIATE_TEST_SUITE_P(OwnWork, OwnWorkRow, testing::Range<std::size_t>(0, kOwnWorks));

TEST(OwnWork, AGroupWhoseMembersTogetherPassAnObjectsBoundIsNeitherKeptNorPlaced) {
    if (kIsSanitized) GTEST_SKIP() << "the fullest stages are left to the optimised build";
    EditingGame game(LevelMode::Parkour);
    const Ptr<ZemBlock> block = Put(kComposite, {10, 8}).Cast<ZemBlock>();
    EXPECT_GT(FillWithPieces(game, block), 100);
    const std::string record = block->GetDataString();
    List<Ptr<EditObject>> members{block};
    MultipleDraw library(BlockRecords{{kComposite, record}});
    // Within the 20 cells a side that a group may span.
    for (int at = 1; members.size() * record.size() <= LevelLimits::kObject.textBytes; ++at) {
        const Vec2 where(10 + 3 * (at % 5), 8 + 3 * (at / 5));
        ASSERT_TRUE(library.Create(game.OnScreen(where)));
        library.Locate(game.OnScreen(where));
        members.push_back(ObjectsOf(kComposite).back());
    }
    const std::size_t made = CountObjects();
    const auto kept = [] {
        return LocalStorageManager::GetInstance()
            ->GetUserData<GroupBlockUserData>(LocalStorageFileName::GroupBlockDataFile)
            ->GroupItemList.Count();
    };
    const int before = kept();
    game.Run(2);
    EditAction::SelectObject(members);
    CustomLibraryHandle::Create();
    EditAction::ClearSelect();
    game.Run(0.1);
    EXPECT_TRUE(game.ShowsText(engine::Localization::Translate("group_block_too_large")));
    EXPECT_EQ(kept(), before) << "the library would keep a group that no level takes";

    // Nor is such a group placed, as a library of an earlier game may hold it.
    BlockRecords records;
    for (const Ptr<EditObject>& member : members)
        records.push_back({member->GetSrcId(), member->GetDataString()});
    GroupDraw tool(records);
    game.Run(2);
    EXPECT_FALSE(tool.Create(game.OnScreen({40, 14})));
    game.Run(0.1);
    EXPECT_TRUE(game.ShowsText("This level is full"));
    EXPECT_EQ(CountObjects(), made);

    // What is placed opens again.
    const std::string id = game.Levels().GetCurrentLevelId();
    ASSERT_TRUE(game.Levels().SaveLevel());
    game.Restart().EnterAsGuest();
    game.Open([&] { game.Levels().EditLevel(id); });
    EXPECT_EQ(CountObjects(), made);
}

TEST(OwnWork, WordsThatWouldPassTheLevelsBoundForTextsAreNeitherDrawnNorTyped) {
    if (kIsSanitized) GTEST_SKIP() << "the fullest stages are left to the optimised build";
    EditingGame game(LevelMode::Parkour);
    DrawTheLargestCompositeUntilFull(game);
    // The level's texts a byte short of the bound.
    const Ptr<EditObject> sign = Put(kText, {12, 4}), filler = Put(kText, {12, 6});
    Say(filler,
        filler->Record<TextBlockData>().BlockText +
            std::string(static_cast<std::size_t>(LevelLimits::kTextBytes - 1 - TextsOfTheLevel()), 'a'));
    filler->NotePlacesChanged();
    const std::size_t made = CountObjects();

    SingleDraw pencil(kText);
    game.Run(2);
    EXPECT_FALSE(pencil.Create(game.OnScreen({14.5f, 4.5f}))) << "a text block comes with words of its own";
    game.Run(0.1);
    EXPECT_TRUE(game.ShowsText("This level is full"));
    EXPECT_EQ(CountObjects(), made);

    TypeAndExpectTheLevelFull(game, sign, sign->Record<TextBlockData>().BlockText + " over the marsh");
    EXPECT_LE(TextsOfTheLevel(), LevelLimits::kTextBytes) << "what the field kept of the typing";
}

/// The house's level with these objects on its stage.
Bytes WithObjects(const List<ObjectSaveData>& objects) {
    List<engine::Archive::Entry> entries = engine::Archive::Read(PlayableLevelPackage());
    const auto stage = std::ranges::find(entries, LevelFileName::kStage, &engine::Archive::Entry::name);
    Json record = Json::Parse(engine::AsText(stage->bytes));
    Json::Array list;
    for (const ObjectSaveData& object : objects)
        list.push_back(
            Json::Members{{"SrcId", object.SrcId}, {"ObjectData", std::string(object.ObjectData)}});
    record.Set("ObjectDataList", std::move(list));
    const std::string text = record.Dump();
    stage->bytes.assign(text.begin(), text.end());
    return engine::Archive::Pack(entries);
}

TEST(OwnWork, TheCostliestLevelThatTheReaderTakesIsUploadedAndOneMoreOfAnythingIsRefused) {
    if (kIsSanitized) GTEST_SKIP() << "the fullest stages are left to the optimised build";
    EditingGame game(LevelMode::Parkour);
    const List<ObjectSaveData> costliest = CostliestRecords();
    const LevelLimits limits = LevelLimits::OfTheGame();
    const auto changed = [&](std::size_t at, const std::function<void(Json&)>& change) {
        List<ObjectSaveData> objects = costliest;
        Json record = Json::Parse(objects[at].ObjectData);
        change(record);
        objects[at].ObjectData = record.Dump();
        return objects;
    };
    const auto longer = [](Json& record) { record.Set("BlockText", record["BlockText"].AsString() + "a"); };
    // In a member that no kind has, named with no text, which the level's texts have no room for: an empty
    // list is one value.
    const auto aValueMore = [](Json& record) { record.Set("", Json::Array()); };
    List<ObjectSaveData> oneMore = costliest;
    oneMore.push_back(costliest.back());
    // Text blocks on each cell, each as full as its panel writes, then composite blocks, then terraces over
    // the blocks' layer, then text blocks of the layer behind, the last of them with their words erased.
    const std::size_t firstText = 0;
    const std::size_t lastText = firstText + static_cast<std::size_t>((kColumns - kFirstColumn) * kRows) - 1;
    ASSERT_EQ(costliest[lastText].SrcId, kText);
    ASSERT_EQ(costliest[lastText + 1].SrcId, kComposite);
    const auto terrace = static_cast<std::size_t>(
        std::ranges::find(costliest, kTerrace, &ObjectSaveData::SrcId) - costliest.begin());
    ASSERT_LT(terrace, costliest.size());
    ASSERT_EQ(Json::Parse(costliest.back().ObjectData)["BlockText"].AsString(), "");
    const auto wider = [](Json& record) { record.Set("Column", record["Column"].AsInt() + 1); };
    // The terraces leave the runner's first columns; stones in place of text blocks behind fill them, and
    // one more lies above them.
    List<ObjectSaveData> aStoneMore = costliest;
    for (int stone = 0; stone <= kFirstColumn * kRows; ++stone)
        aStoneMore.end()[stone - kFirstColumn * kRows - 1] = ObjectSaveData{
            kBlock, fmt::format(R"({{"SrcId":1,"Position":{{"x":{},"y":{},"z":0}}}})",
                                stone % kFirstColumn + 0.5, kLowestRow + stone / kFirstColumn + 0.5)};
    const List<ObjectSaveData> stonesToTheBound(aStoneMore.begin(), aStoneMore.end() - 1);
    // Each kind that a level holds only so many of at its count, in the place of text blocks behind whose
    // words are erased. All of them share the terraces' layer: each stands on the stage in a box of its own
    // that holds the largest of them, from the runner's first columns on, and the terraces on those boxes
    // make way for them.
    constexpr int kBox = 3;
    List<ObjectSaveData> atTheCounts = costliest;
    std::size_t first = atTheCounts.size();
    std::set<std::pair<int, int>> boxed;
    for (const auto& [srcId, most] : limits.limitCounts)
        for (int count = 0; count < most; ++count) {
            ASSERT_EQ(limits.LayerOf(srcId), limits.LayerOf(kTerrace));
            const auto place = static_cast<int>(atTheCounts.size() - first);
            const Vec2 corner(place / (kRows / kBox) * kBox, kLowestRow + place % (kRows / kBox) * kBox);
            const Vec2 size =
                limits.ExtentOf(srcId, Json::Parse(fmt::format(R"({{"SrcId":{}}})", srcId))).box;
            ASSERT_LE(std::max(size.x, size.y), kBox);
            const Vec2 centre = corner + size * 0.5f;
            atTheCounts[--first] = {srcId, fmt::format(R"({{"SrcId":{},"Position":{{"x":{},"y":{},"z":0}}}})",
                                                       srcId, centre.x, centre.y)};
            for (int x = 0; x < kBox; ++x)
                for (int y = 0; y < kBox; ++y)
                    boxed.emplace(static_cast<int>(corner.x) + x, static_cast<int>(corner.y) + y);
        }
    ASSERT_EQ(Json::Parse(atTheCounts[first - 1].ObjectData)["BlockText"].AsString(), "")
        << "only text blocks whose words are erased are replaced";
    for (std::size_t at = 0; at < first;)
        if (atTheCounts[at].SrcId == kTerrace &&
            std::ranges::any_of(Json::Parse(atTheCounts[at].ObjectData)["LocationPoints"].AsArray(),
                                [&](const Json& cell) {
                                    return boxed.contains({static_cast<int>(cell["x"].AsDouble()),
                                                           static_cast<int>(cell["y"].AsDouble())});
                                })) {
            atTheCounts.erase(atTheCounts.begin() + static_cast<std::ptrdiff_t>(at));
            --first;
        } else {
            ++at;
        }
    List<ObjectSaveData> aKindMore = atTheCounts;
    aKindMore[first - 1] = atTheCounts[first];
    const int kind = atTheCounts[first].SrcId;
    const std::string kindMore =
        fmt::format("more than {} objects of kind {}", limits.limitCounts.At(kind), kind);
    const struct {
        const char* what;
        List<ObjectSaveData> objects;
        std::string refusal;
    } rows[] = {
        {"nothing", costliest, ""},
        {"a value of a terrace", changed(terrace, aValueMore), "values"},
        {"a terrace a cell wider", changed(terrace, wider), "the editor makes one of at most"},
        {"a value of a text block", changed(firstText, aValueMore), "values"},
        {"a value of a composite block", changed(lastText + 1, aValueMore), "values"},
        {"a value of a text block behind", changed(costliest.size() - 1, aValueMore), "values"},
        {"a letter more than the panel writes", changed(firstText, longer), "that its panel writes"},
        {"stones over the rest of the terraces' layer", stonesToTheBound, ""},
        {"a stone more on the terraces' layer", aStoneMore, "cells of a layer"},
        {"a byte of the level's texts", changed(costliest.size() - 1, longer), "texts take more"},
        {"an object", oneMore, "objects"},
        {"each kind of which a level holds only so many at its count", atTheCounts, ""},
        {"one more of such a kind", aKindMore, kindMore},
    };
    const auto expect = [&](const List<ObjectSaveData>& objects, const std::string& refusal) {
        const std::optional<LevelRefusal> refused = CheckUploadedLevel(WithObjects(objects), limits).refusal;
        if (refusal.empty())
            EXPECT_FALSE(refused) << refused->detail;
        else
            EXPECT_THAT(refused ? refused->detail : "", testing::HasSubstr(refusal));
    };
    for (const auto& [what, objects, refusal] : rows) {
        SCOPED_TRACE(what);
        expect(objects, refusal);
    }
    // What the records take as they are stored is at its bound in a level of its own: the texts' bound
    // leaves it short in the costliest.
    SCOPED_TRACE("storing all they may");
    List<ObjectSaveData> stored = RecordsThatStoreAllTheyMay();
    expect(stored, "");
    Json last = Json::Parse(stored.back().ObjectData);
    Json::Array pieces = Json::Parse(last["json"].AsString()).AsArray();
    pieces.back() = Json(pieces.back().AsString() + "a");
    last.Set("json", Json(pieces).Dump());
    stored.back().ObjectData = last.Dump();
    expect(stored, "as they are stored");
}

TEST(OwnWork, EachWayOfAddingStopsAtAKindsCountWithTheDrawingToolsWords) {
    EditingGame game(LevelMode::Parkour);
    constexpr int kTurret = 620;
    const LevelLimits limits = LevelLimits::OfTheGame();
    const int most = limits.limitCounts.At(kTurret);
    const std::string words = engine::Localization::Translate("edit_block_max_count");
    const float step = limits.largestSizes.ValueOr(kTurret, Vec2(1)).x + 1;
    List<Ptr<EditObject>> turrets;
    for (float column = 12; turrets.Count() < most; column += step)
        turrets.push_back(Put(kTurret, {column, 10}));
    ASSERT_EQ(ObjectManager::GetInstance()->GetCurrentObjectCountById(kTurret), most);
    const Ptr<EditObject> first = turrets.front();
    const auto isStopped = [&](std::string_view how, const std::function<void()>& add) {
        SCOPED_TRACE(how);
        game.Run(2);
        ASSERT_FALSE(game.ShowsText(words));
        const std::size_t before = CountObjects();
        add();
        game.Run(0.1);
        EXPECT_TRUE(game.ShowsText(words));
        EXPECT_EQ(CountObjects(), before);
        EXPECT_NE(GameStateEdit::CurrentState(), OperationStateDefine::CopyPaste);
    };
    const Vec2 free = game.OnScreen({250.5f, 10.5f});
    SingleDraw pencil(kTurret);
    isStopped("drawn", [&] { EXPECT_FALSE(pencil.Create(free)); });
    isStopped("pasted", [&] { Paste(first); });
    isStopped("copied with the key", [&] {
        EditAction::SelectObject(first);
        game.Press(engine::Key::Q);
        EditAction::ClearAll();
    });
    const UTuple<int, std::string> one{kTurret, first->GetDataString()};
    MultipleDraw library({one});
    isStopped("drawn from the library", [&] { EXPECT_FALSE(library.Create(free)); });
    // The shop's groups are drawn as the library's are. The editor groups no kind of which a level holds
    // only so many, but a group from another player's game may hold one.
    MultipleDraw shop({{kBlock, R"({"SrcId":1})"}, one});
    isStopped("drawn from the shop", [&] { EXPECT_FALSE(shop.Create(free)); });
    GroupDraw grouped({{kBlock, R"({"SrcId":1})"}, one});
    isStopped("drawn as a group", [&] { EXPECT_FALSE(grouped.Create(free)); });

    EditAction::RemoveObject(first);
    EXPECT_TRUE(library.Create(free)) << "erasing one makes room for one";
}

TEST(OwnWork, AKindInAGroupAtAnyDepthIsCountedAsTheReaderCountsIt) {
    EditingGame game(LevelMode::Parkour);
    constexpr int kMireKing = 641;
    const LevelLimits limits = LevelLimits::OfTheGame();
    const int most = limits.limitCounts.At(kMireKing);
    const ObjectManager& objects = *ObjectManager::GetInstance();
    for (int boss = 1; boss < most; ++boss) Put(kMireKing, {20.0f * boss, 10});
    const auto groupOf = [](const BlockRecords& members) {
        return Json(Json::Members{{"SrcId", GroupBlockData::kSrcId},
                                  {"BlockGroupData", engine::ToJsonText(members)}})
            .Dump();
    };
    // A boss in a group in a group, as another player's level or goods may hold it.
    const BlockRecords twoDeep{{GroupBlockData::kSrcId, groupOf({{kMireKing, R"({"SrcId":641})"}})}};
    const auto outer = engine::FromJsonText<Ptr<GroupBlockData>>(groupOf(twoDeep));
    outer->Position = {80.5f, 10.5f, 0};
    const Ptr<EditObject> group = EditAction::CreateObject(GroupBlockData::kSrcId, outer);
    ASSERT_TRUE(group);
    EXPECT_EQ(objects.GetCurrentObjectCountById(kMireKing), most);
    EXPECT_FALSE(LevelRoom::TakesAnotherOf(kMireKing));
    SingleDraw pencil(kMireKing);
    EXPECT_FALSE(pencil.Create(game.OnScreen({120.5f, 10.5f}))) << "the drawing tool stops at the count";
    EditAction::RemoveObject(group);
    EXPECT_EQ(objects.GetCurrentObjectCountById(kMireKing), most - 1);
    EXPECT_TRUE(LevelRoom::TakesAnotherOf(kMireKing));
}

TEST(OwnWork, AGroupKeptInTheLibraryBeforeThePresentBoundsIsNotPlacedAndSaysWhy) {
    EditingGame game(LevelMode::Parkour);
    const Ptr<EditObject> sign = Put(kText, {10, 4});
    Json wordy = Json::Parse(sign->GetDataString());
    wordy.Set("BlockText", std::string(TextBlockData::kLinesWidth + 1, 'a'));
    const Ptr<EditObject> composite = Put(kComposite, {14, 4});
    Json crowded = Json::Parse(composite->GetDataString());
    const auto mostPieces =
        static_cast<std::size_t>(LevelLimits::kTextBytesOfAnObject / LevelLimits::kTextBytesOfAPiece);
    crowded.Set("json", Json(Json::Array(mostPieces + 1, Json(std::string("{}")))).Dump());
    EditAction::RemoveObjects({sign, composite});
    // Kept as a version with wider bounds kept them: a text block saying a letter more than its panel now
    // writes, and a composite block of a piece more than a block now holds.
    LocalStorageManager& storage = *LocalStorageManager::GetInstance();
    const auto library = storage.GetUserData<GroupBlockUserData>(LocalStorageFileName::GroupBlockDataFile);
    for (const auto& [srcId, record] : {std::pair{kText, wordy}, {kComposite, crowded}}) {
        const auto kept = Make<GroupBlockUserDataItem>();
        kept->BlockList = {{srcId, record.Dump()}, {kBlock, R"({"SrcId":1})"}};
        library->GroupItemList.push_back(kept);
    }
    storage.SaveUserData(LocalStorageFileName::GroupBlockDataFile, library);

    const std::string words = engine::Localization::Translate("group_block_beyond_bounds");
    const Vec2 free = game.OnScreen({40.5f, 10.5f});
    const auto read = storage.GetUserData<GroupBlockUserData>(LocalStorageFileName::GroupBlockDataFile);
    // After the library's first groups.
    ASSERT_GE(read->GroupItemList.Count(), 2);
    for (auto kept = read->GroupItemList.end() - 2; kept != read->GroupItemList.end(); ++kept) {
        SCOPED_TRACE((*kept)->BlockList.front().Item1);
        game.Run(2);
        ASSERT_FALSE(game.ShowsText(words));
        const std::size_t before = CountObjects();
        MultipleDraw tool((*kept)->BlockList);
        EXPECT_FALSE(tool.Create(free));
        game.Run(0.1);
        EXPECT_TRUE(game.ShowsText(words));
        EXPECT_EQ(CountObjects(), before) << "nothing of it is built";
    }
}

TEST(OwnWork, GoodsAtEveryBoundOfAGroupGoOnSaleAreDownloadedAndPlaced) {
    EditingGame game(LevelMode::Parkour);
    const LevelLimits limits = LevelLimits::OfTheGame();
    // The library's largest group.
    const List<Ptr<EditObject>> squares = PutSquares({10, 4}, 20);
    const BlockRecords largest = AddToTheLibrary(squares);
    EditAction::RemoveObjects({squares.begin(), squares.end()});
    // Each kind that a level holds only so many of, as many as the new level leaves room for, each as the
    // editor makes it, on a cell of its own. A portal's partner is made as it is placed, so it is left out.
    BlockRecords kinds;
    float column = 10;
    for (const auto& [srcId, most] : limits.limitCounts) {
        if (srcId == kPortal) continue;
        const float step = limits.largestSizes.ValueOr(srcId, Vec2(1)).x + 1;
        const int room = most - ObjectManager::GetInstance()->GetCurrentObjectCountById(srcId);
        for (int count = 0; count < room; ++count, column += step) {
            const Ptr<EditObject> made = Put(srcId, {column, 10});
            kinds.push_back({srcId, made->GetDataString()});
            EditAction::RemoveObject(made);
        }
    }
    const Ptr<EditObject> sign = Put(kText, {10, 4});
    Say(sign, MostThatThePanelTakes());
    const BlockRecords words{{kText, sign->GetDataString()}};
    EditAction::RemoveObject(sign);
    const Bytes package = GoodsPackage({largest, kinds, words});

    // On sale at the game's own server, which reads them as the game does.
    std::optional<Json> reply;
    NetManager::GetInstance()
        ->SendUploadRequest(PlayerShopSellSetting::kUploadPath,
                            {{"file_resource_asset", {"group_data", package}},
                             {"file_resource_image_l", {"icon_data", Bytes{'[', ']'}}}},
                            {{"price", "0"},
                             {"playerShopLock", "False"},
                             {"priceType", "2"},
                             {"description", ""},
                             {"resourceName", "Goods"},
                             {"version", ""}})
        ->UploadCompleteEvent += [&](const Bytes& answer) { reply = Json::Parse(engine::AsText(answer)); };
    game.WaitUntil("the server has answered", [&] { return reply.has_value(); }, 60);
    ASSERT_EQ((*reply)["errCode"], "0") << game.LogText();
    Make<PlayerShopDownloader>()->Download((*reply)["resId"].AsInt(), "goods", false);
    const auto bought = [] {
        return LocalStorageManager::GetInstance()
            ->GetUserData<PlayerShopUserData>(LocalStorageFileName::PlayerShopFile)
            ->GetList();
    };
    game.WaitUntil("the goods are kept", [&] { return !bought().empty(); }, 60);
    const auto groups = bought().front()->Groups;
    ASSERT_EQ(groups.Count(), 3);
    // Each drawn as the shop's page of the palette draws it, apart from the others.
    Vec2 where{40, 20};
    for (const Ptr<PlayerShopBlockGroupsData>& group : groups) {
        const std::size_t before = CountObjects();
        MultipleDraw shop(group->BlockList);
        ASSERT_TRUE(shop.Create(game.OnScreen(where))) << group->BlockList.Count();
        shop.Locate(game.OnScreen(where));
        EXPECT_EQ(CountObjects(), before + group->BlockList.size());
        where.x += 600;
    }
    for (const auto& [srcId, most] : limits.limitCounts)
        if (srcId != kPortal)
            EXPECT_EQ(ObjectManager::GetInstance()->GetCurrentObjectCountById(srcId), most) << srcId;
}

TEST(OwnWork, AGroupThatHasBeenPlayedIsWholeWhenItsLevelIsEditedAndSavedAgain) {
    EditingGame game(LevelMode::Parkour);
    PlaceAsGroup(game, PutSquares({10, 4}, 3), {30, 10});
    const std::size_t made = CountObjects();
    const std::string id = game.Levels().GetCurrentLevelId();
    ASSERT_TRUE(game.Levels().SaveLevel());
    game.Restart().EnterAsGuest();
    for (int round = 0; round < 2; ++round) {
        game.Levels().PlayLevel(LevelType::Local, id, Make<LevelPlayLocalTrick>());
        game.WaitUntil("the level has started", [&] { return game.Levels().IsLevelStarted; });
        EXPECT_EQ(CountObjects(), made) << "played";
        game.Levels().QuitLevel();
        game.Open([&] { game.Levels().EditLevel(id); });
        EXPECT_EQ(CountObjects(), made) << "edited after a play, round " << round;
        ASSERT_TRUE(game.Levels().SaveLevel());
        game.Restart().EnterAsGuest();
    }
}

TEST(OwnWork, AGroupFromElsewhereThatHoldsAPortalIsNotPlacedAndSaysWhy) {
    EditingGame game(LevelMode::Parkour);
    // No group that the editor keeps holds a portal; one from another player's game may.
    const Ptr<EditObject> portal = Put(kPortal, {10, 4});
    const BlockRecords group{{kBlock, R"({"SrcId":1})"}, {kPortal, portal->GetDataString()}};
    EditAction::RemoveObject(portal);
    game.Run(2);
    const std::size_t before = CountObjects();
    const std::string words = engine::Localization::Translate("group_block_holds_portals");
    ASSERT_FALSE(game.ShowsText(words));
    MultipleDraw shop(group);
    EXPECT_FALSE(shop.Create(game.OnScreen({30.5f, 10.5f})));
    shop.Locate(game.OnScreen({30.5f, 10.5f}));
    game.Run(0.1);
    EXPECT_TRUE(game.ShowsText(words));
    EXPECT_EQ(CountObjects(), before) << "nothing of it is made, nor a partner for its portal";
}

TEST(OwnWork, AGroupIsPlacedWholeWhereverItIsPutOrNotAtAllWithWords) {
    EditingGame game(LevelMode::Parkour);
    const List<Ptr<EditObject>> squares = PutSquares({10, 4}, 4);
    const BlockRecords group = AddToTheLibrary(squares);
    EditAction::RemoveObjects({squares.begin(), squares.end()});
    // A wall that the group is put over, beside the cell that is pressed.
    for (float x = 31; x < 33; ++x)
        for (float y = 4; y < 13; ++y) Put(kBlock, {x, y});
    // Drawn as the library's and the shop's pages draw a group, each press after the one before it.
    PCResourceDragItemEvent request(1, true, group, {});
    request.DrawMode = BlockDrawMode::Multiple;
    EditingGame::Raise(request);
    const std::string words = engine::Localization::Translate("group_block_off_stage");
    const auto objects = [] {
        const auto listed = ObjectManager::GetInstance()->GetEditObjects();
        std::set<const EditObject*> all;
        for (const Ptr<EditObject>& object : listed) all.insert(object.Get());
        return all;
    };

    struct Press {
        std::string what;
        Vec2 where;
        bool placed;
    };
    for (const auto& [what, where, placed] : {
             Press{"in the open", {20.5f, 10.5f}, true},
             Press{"across the ground, after a group was placed", {24.5f, 2.5f}, false},
             Press{"across the stage's left edge", {0.5f, 18.5f}, false},
             Press{"over a wall", {30.5f, 8.5f}, true},
         }) {
        SCOPED_TRACE(what);
        game.Run(2);
        ASSERT_FALSE(game.ShowsText(words));
        const std::set<const EditObject*> before = objects();
        game.ClickAt(game.OnScreen(where));
        game.Run(0.2);
        std::map<int, std::pair<Vec2, Vec2>> boxes;
        int made = 0;
        for (const EditObject* object : objects())
            if (!before.contains(object)) {
                ++made;
                const Vec2 centre = object->GetCenterPoint();
                auto [box, added] = boxes.try_emplace(object->GetSrcId(), centre, centre);
                box->second = {glm::min(box->second.first, centre), glm::max(box->second.second, centre)};
            }
        EXPECT_EQ(game.ShowsText(words), !placed);
        if (!placed) {
            EXPECT_EQ(made, 0) << "nothing of it is left";
            continue;
        }
        // Laid out as it was kept: the members of each layer fill a box of 4 by 4 cells about the press.
        EXPECT_EQ(made, group.size());
        for (const int source : {kBlock, kGrass, kText, kBackText}) {
            const auto [low, high] = boxes[source];
            EXPECT_EQ(high - low, Vec2(3)) << source;
            EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs((low + high) / 2.0f - where), Vec2(1))))
                << source;
        }
    }

    // Carried from the open and let go with part of it off the stage, it is taken away as a press there
    // would be, and the player is told why as that press is told.
    for (const Vec2& letGo : {Vec2(0.5f, 18.5f), Vec2(24.5f, 2.5f)}) {
        SCOPED_TRACE(fmt::format("let go at {}, {}", letGo.x, letGo.y));
        game.Run(2);
        ASSERT_FALSE(game.ShowsText(words));
        const std::set<const EditObject*> before = objects();
        game.Drag(game.OnScreen({20.5f, 18.5f}), game.OnScreen(letGo));
        game.Run(0.2);
        EXPECT_TRUE(game.ShowsText(words));
        EXPECT_EQ(objects(), before) << "nothing of it is left";
    }

    // A tap on what stands in the open places nothing over it, and says so.
    const std::string onAnObject = engine::Localization::Translate("group_block_on_an_object");
    game.Run(2);
    const std::set<const EditObject*> before = objects();
    game.ClickAt(game.OnScreen({20.5f, 10.5f}));
    game.Run(0.2);
    EXPECT_TRUE(game.ShowsText(onAnObject));
    EXPECT_EQ(objects(), before);
}

} // namespace
} // namespace Script
