#include "LevelsAtTheBounds.h"

#include "content_editors/CustomBackgroundData.h"
#include "content_editors/backgrounds/BackgroundImportView.h"
#include "content_editors/backgrounds/BackgroundSettingPanel.h"
#include "content_editors/backgrounds/CustomBackgroundItem.h"
#include "content_editors/composite/ZemBlockPanel.h"
#include "core/events/UICoreEvent.h"
#include "core/events/UIEventDispatcher.h"
#include "core/objects/ObjectHolder.h"
#include "editor/EditingGame.h"
#include "editor/handles/MultipleDraw.h"
#include "engine/files/Files.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "levels/files/LevelLimits.h"
#include "objects/logic/looks/ZemBlock.h"
#include "objects/model/records/BlockRecords.h"
#include "objects/model/records/TriggerRecords.h"
#include "shell/ui/UIModule.h"

namespace Script::bounds {

using engine::Json;

Ptr<EditObject> Put(int srcId, Vec2 cell) {
    const Vec3 centre(cell + 0.5f, 0);
    const Ptr<EditObject> object = EditAction::CreateObject(srcId, centre);
    // What held its cells of its layer gives way to it.
    ObjectHolder::Objects covered = GameApplication::Current().GetObjectHolder()->GetCoverObjects(object);
    covered.Remove(Ptr<CoreObject>(object));
    if (!covered.empty()) EditAction::RemoveObjects(covered);
    EditAction::MoveObject(object, centre);
    return object;
}

void Sweep(int srcId, const std::vector<Vec2>& cells, List<ObjectSaveData>& records) {
    const Ptr<EditObject> object = Put(srcId, cells.front());
    for (const Vec2& cell : cells) {
        EditAction::MoveObject(object, Vec3(cell + 0.5f, 0));
        records.push_back({object->GetSrcId(), object->GetDataString()});
    }
    records.pop_back();
}

int DrawTheLargestTerraces() {
    const Vec2 largest = LevelLimits::OfTheGame().largestSizes.At(kTerrace);
    const Ptr<EditObject> pattern = Put(kTerrace, {kFirstColumn, kLowestRow});
    const Json plain = Json::Parse(pattern->GetDataString());
    EditAction::RemoveObjects({pattern});
    int drawn = 0;
    for (int column = kFirstColumn; column < kColumns; column += static_cast<int>(largest.x))
        for (int row = kLowestRow; row < kLowestRow + kRows; row += static_cast<int>(largest.y)) {
            const Vec2 corner(column, row);
            const Vec2 size = glm::min(largest, Vec2(kColumns - column, kLowestRow + kRows - row));
            // Stretched as the bar editor leaves it: a cell beyond the first for each column and row.
            Json stretched = plain;
            stretched.Set("Column", size.x - 1);
            stretched.Set("Row", size.y - 1);
            MultipleDraw library({{kTerrace, stretched.Dump()}});
            const Vec2 point = EditingGame::OnScreen(corner + size / 2.0f);
            if (!library.Create(point)) return drawn;
            library.Locate(point);
            ++drawn;
        }
    return drawn;
}

std::filesystem::path FlatPicture(const std::filesystem::path& folder, engine::Vec2i size) {
    const std::filesystem::path file = folder / "dusk.png";
    engine::Files::Replace(file, engine::Picture(size, {40, 50, 90, 255}).EncodePng());
    return file;
}

void ImportBackdrop(EditingGame& game, const std::filesystem::path& file) {
    UIEventDispatcher::GetInstance()->Dispatch(
        UICoreEvent(UICoreEvent::OPEN, typeid(BackgroundSettingPanel)));
    game.Run(0.5);
    const Ref<BackgroundImportView> import =
        UIEventDispatcher::GetInstance()->GetPanel<BackgroundSettingPanel>()->ImportView;
    import->Show();
    import->LoadByReadFile(file.string());
    game.WaitUntil("the preview is read", [&] { return import->SaveBtn->IsInteractable(); });
    import->SaveBtn->onClick();
    game.Click("Alert/ReturnBtn");
    game.Levels().ChangeBackground(CustomBackgroundItem::kSourceId,
                                   CustomBackgroundData::Read()->Datas.back());
    game.Press(engine::Key::Escape);
}

int FillWithPieces(EditingGame& game, const Ptr<ZemBlock>& block) {
    RequireModule<UIModule>().ShowEditPanel(ObjectType::ZemBlock, block.Get());
    game.Run(0.5);
    const Rect area = engine::RectTransform::Of(*game.Find("ZemBlockPanel/editArea"))->ScreenRect();
    game.ClickAt(area.Center());
    const Ref<engine::Button> duplicate = game.Find("DuplicateBtn")->GetComponent<engine::Button>();
    // Far more than a block takes.
    for (int tries = 0, before = 0; tries < 2000 && block->GetInnerCount() != before; ++tries) {
        before = block->GetInnerCount();
        duplicate->onClick();
    }
    game.Run(0.1);
    if (!game.ShowsText("This level is full"))
        throw std::logic_error(
            fmt::format("the composite block took every piece: {}", block->GetInnerCount()));
    game.Click("ZemBlockPanel/SaveBtn");
    return block->GetInnerCount();
}

int DrawFullCompositesUntilFull(EditingGame& game, std::span<const Vec2> cells) {
    const Ptr<ZemBlock> block = Put(kComposite, cells.front()).Cast<ZemBlock>();
    FillWithPieces(game, block);
    game.Run(2);
    MultipleDraw library(BlockRecords{{kComposite, block->GetDataString()}});
    int drawn = 0;
    for (const Vec2& where : cells.subspan(1)) {
        if (!library.Create(game.OnScreen(where))) break;
        library.Locate(game.OnScreen(where));
        ++drawn;
    }
    game.Run(0.1);
    if (!game.ShowsText("This level is full")) throw std::logic_error("the level took every copy");
    return drawn;
}

int DrawFullCompositesUntilFull(EditingGame& game, Vec2 first, Vec2 step) {
    std::vector<Vec2> line;
    for (int at = 0; at < kColumns; ++at) line.push_back(first + static_cast<float>(at) * step);
    return DrawFullCompositesUntilFull(game, line);
}

/// The pieces of a composite block as full as an object's texts may be.
constexpr std::int64_t kMostPieces = LevelLimits::kTextBytesOfAnObject / LevelLimits::kTextBytesOfAPiece;

int CompositesOfTheMostPieces() {
    return static_cast<int>((LevelLimits::kPieceCells + kMostPieces - 1) / kMostPieces);
}

/// A letter of the four bytes that a letter takes at most.
constexpr std::string_view kClef = "\U0001D11E";

std::string MostThatThePanelTakes() {
    std::string words;
    for (int letter = 1; letter <= TextBlockData::kLinesWidth; ++letter) {
        words += kClef;
        if (letter % TextBlockData::kLineWidth == 0 && letter < TextBlockData::kLinesWidth) words += '\n';
    }
    return words;
}

List<ObjectSaveData> CostliestRecords() {
    const LevelLimits limits = LevelLimits::OfTheGame();
    std::vector<Vec2> cells;
    for (int column = kFirstColumn; column < kColumns; ++column)
        for (int row = kLowestRow; row < kLowestRow + kRows; ++row) cells.emplace_back(column, row);
    // The blocks' layer is covered with the fewest objects that cover it, each of which the game builds of
    // a piece for each cell, as the editor's fullest stage of blocks has them.
    const auto terraces = static_cast<std::size_t>(DrawTheLargestTerraces());
    List<ObjectSaveData> terraced;
    List<Ptr<CoreObject>> drawn;
    for (const Ptr<EditObject>& object : ObjectManager::GetInstance()->GetEditObjects())
        if (object->GetSrcId() == kTerrace) {
            terraced.push_back({kTerrace, object->GetDataString()});
            drawn.push_back(object);
        }
    EditAction::RemoveObjects(drawn);
    // Pieces are held by as few blocks as hold as many as a level takes.
    const auto composites = static_cast<std::size_t>(CompositesOfTheMostPieces());
    const std::size_t behind =
        static_cast<std::size_t>(limits.Objects()) - cells.size() - composites - terraces;
    // In the order in which the editor's fullest stage of blocks is drawn. Each sweep leaves its object where
    // it ended, taken from the level once its records are.
    List<ObjectSaveData> records;
    for (const auto& [source, count] :
         {std::pair{kText, cells.size()}, {kComposite, composites}, {kTerrace, 0}, {kBackText, behind}}) {
        if (source == kTerrace) {
            records.insert(records.end(), terraced.begin(), terraced.end());
            continue;
        }
        std::vector<Vec2> swept(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(count));
        swept.push_back(swept.back());
        Sweep(source, swept, records);
        List<Ptr<CoreObject>> left;
        for (const Ptr<EditObject>& object : ObjectManager::GetInstance()->GetEditObjects())
            if (object->GetSrcId() == source) left.push_back(object);
        EditAction::RemoveObjects(left);
    }
    std::vector<Json> objects;
    std::int64_t textBytes = 0, pieceCells = 0;
    const std::string words = MostThatThePanelTakes();
    const auto say = [](Json& object, const std::string& words) {
        object.Set("BlockText", words);
        object.Set("SingleLine", false);
        object.Set("FontSize", TextBlockData::kLargestLines);
    };
    for (const ObjectSaveData& record : records) {
        Json& object = objects.emplace_back(Json::Parse(record.ObjectData));
        // Each its own, as the editor numbers the objects that it makes: a sweep's records share theirs.
        object.Set("OriId", static_cast<int>(objects.size()));
        // The text blocks on the stage show the most that their panel writes, and those behind have their
        // words erased, as a player's are who makes room for more: the game shows a text of its own there.
        if (record.SrcId == kText) say(object, words);
        if (record.SrcId == kBackText) object.Set("BlockText", "");
        // A pad of zeros in what room the record's kind leaves it: a pad is a value of its own, and its name
        // a text that no kind reads. The words below change no value.
        const std::int64_t room =
            limits.ValuesOfARecord(record.SrcId, limits.CellsOfARecord(record.SrcId, object)) -
            static_cast<std::int64_t>(object.Values());
        if (room < 0) throw std::logic_error("an object holds more values than one of its kind may");
        if (room > 0) object.Set("Pad", Json::Array(static_cast<std::size_t>(room - 1), Json(0)));
        textBytes += limits.CostOfTexts(record.SrcId, object).textBytes;
        pieceCells += limits.CostOfTexts(record.SrcId, object).pieceCells;
    }
    std::int64_t moreText = LevelLimits::kTextBytes - textBytes;
    std::int64_t morePieces = LevelLimits::kPieceCells - pieceCells;
    // The pieces first, as far as the blocks and the level take them; the texts that they leave go to the
    // text blocks behind, each as full as its panel writes, the last as far as the level's bound.
    for (std::size_t at = 0; at < objects.size() && moreText > 0; ++at) {
        const int source = records[at].SrcId;
        Json& object = objects[at];
        const std::int64_t before = limits.CostOfTexts(source, object).textBytes;
        if (source == kComposite) {
            // The piece that a new block starts with, duplicated in the block's editor as many times as they
            // take it, each copy beside the last.
            Json::Array pieces = Json::Parse(object["json"].AsString()).AsArray();
            const auto more = std::min({kMostPieces - std::ssize(pieces),
                                        (moreText - 1) / LevelLimits::kTextBytesOfAPiece, morePieces});
            for (std::int64_t copy = 0; copy < more; ++copy)
                pieces.emplace_back(engine::ToJsonText(
                    ZemBlockPanel::CopyBeside(engine::FromJsonText<PieceData>(pieces.back().AsString()))));
            object.Set("json", Json(pieces).Dump());
            morePieces -= more;
        } else if (source == kBackText) {
            const auto room = static_cast<std::size_t>(moreText);
            if (room >= words.size()) {
                say(object, words);
            } else {
                // As many clefs as the room holds, and line ends for the bytes that a clef would pass.
                std::string some;
                for (std::size_t clef = 0; clef < room / kClef.size(); ++clef) some += kClef;
                say(object, some + std::string(room % kClef.size(), '\n'));
            }
        }
        moreText -= limits.CostOfTexts(source, object).textBytes - before;
    }
    if (moreText != 0) throw std::logic_error("the objects do not hold the level's texts");
    if (morePieces != 0) throw std::logic_error("the composite blocks do not hold the level's pieces");
    for (std::size_t at = 0; at < objects.size(); ++at)
        if (limits.ValuesOfARecord(records[at].SrcId,
                                   limits.CellsOfARecord(records[at].SrcId, objects[at])) !=
            static_cast<std::int64_t>(objects[at].Values()))
            throw std::logic_error("the words changed the values of an object");
    for (std::size_t at = 0; at < objects.size(); ++at) records[at].ObjectData = objects[at].Dump();
    return records;
}

List<ObjectSaveData> RecordsThatStoreAllTheyMay() {
    List<ObjectSaveData> records;
    Sweep(kComposite, {Vec2(kFirstColumn, kLowestRow), Vec2(kFirstColumn, kLowestRow)}, records);
    EditAction::RemoveObjects({ObjectManager::GetInstance()->GetEditObjects().back()});
    const Json empty = Json::Parse(records.front().ObjectData);
    records.clear();
    // A piece that the game cannot read, and so does not build, of quotes and letters, in a block on a cell
    // of its own in a row of the stage, each cell's place written in as many bytes.
    const auto saying = [&](std::int64_t quotes, std::int64_t letters, int cell = 0) {
        Json record = empty;
        const std::string piece = std::string(static_cast<std::size_t>(quotes), '"') +
                                  std::string(static_cast<std::size_t>(letters), 'a');
        record.Set("json", Json(Json::Array{Json(piece)}).Dump());
        record.Set("Position", Json::Members{{"x", 1000.5 + cell}, {"y", 20.5}, {"z", 0}});
        return ObjectSaveData{kComposite, record.Dump()};
    };
    const auto stored = [](const ObjectSaveData& record) {
        return LevelLimits::StoredBytesOf(record.SrcId, record.ObjectData);
    };
    // A quote is written as two characters in the pieces, as four in a record and as eight in the stage's
    // record.
    const std::int64_t bare = stored(saying(0, 0)), ofAQuote = stored(saying(1, 0)) - bare;
    // As many as an object's texts hold: the pieces' own brackets and quotes take six bytes of them.
    const std::int64_t fullQuotes = (LevelLimits::kTextBytesOfAnObject - 6) / 2;
    std::int64_t room = LevelLimits::kStoredBytes;
    for (; room >= stored(saying(fullQuotes, 0)); room -= stored(records.back()))
        records.push_back(saying(fullQuotes, 0, records.Count()));
    const std::int64_t quotes = (room - bare) / ofAQuote;
    records.push_back(saying(quotes, room - bare - quotes * ofAQuote, records.Count()));
    if (stored(records.back()) != room) throw std::logic_error("the last record does not fill what is left");
    return records;
}

} // namespace Script::bounds
