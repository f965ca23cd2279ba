#include "LevelsAtTheBounds.h"

#include "content_editors/CustomBackgroundData.h"
#include "content_editors/backgrounds/BackgroundImportView.h"
#include "content_editors/backgrounds/BackgroundSettingPanel.h"
#include "content_editors/backgrounds/CustomBackgroundItem.h"
#include "core/events/UICoreEvent.h"
#include "core/events/UIEventDispatcher.h"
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

List<ObjectSaveData> CostliestRecords(Texts texts) {
    const LevelLimits limits = LevelLimits::OfTheGame();
    std::vector<Vec2> cells;
    for (int column = 0; column < kColumns; ++column)
        for (int row = kLowestRow; row < kLowestRow + kRows; ++row) cells.emplace_back(column, row);
    List<ObjectSaveData> records;
    // Pieces are held by as few blocks as hold as many as a level takes.
    const std::size_t composites =
        texts == Texts::InPieces ? static_cast<std::size_t>(CompositesOfTheMostPieces()) : 0;
    const std::size_t others = static_cast<std::size_t>(limits.Objects()) - cells.size() - composites;
    // Each sweep leaves its object where it ended, taken from the level once its records are.
    for (const auto& [source, count] :
         {std::pair{kBlock, cells.size()}, {kComposite, composites}, {kText, others}}) {
        if (count == 0) continue;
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
    // The blocks are long enough to cover together every cell that a level's objects may.
    std::int64_t otherCells = 0;
    for (const ObjectSaveData& record : records)
        if (record.SrcId != kBlock) {
            const Vec2 size = limits.sourceSizes.ValueOr(record.SrcId, Vec2(1));
            otherCells += static_cast<std::int64_t>(size.x * size.y);
        }
    const std::int64_t blocks = std::ssize(cells), blockCells = limits.Cells() - otherCells;
    std::int64_t block = 0;
    for (const ObjectSaveData& record : records) {
        Json& object = objects.emplace_back(Json::Parse(record.ObjectData));
        if (record.SrcId == kBlock)
            object.Set("Length", blockCells / blocks + (block++ < blockCells % blocks ? 1 : 0) - 1);
        // Each shows as much as a text block may, however long the texts below make some of them.
        if (record.SrcId == kText) {
            object.Set("BlockText", std::string(kLongestWords));
            object.Set("FontSize", TextBlockData::kLargestOneLine);
        }
        textBytes += limits.CostOfTexts(record.SrcId, object).textBytes;
        pieceCells += limits.CostOfTexts(record.SrcId, object).pieceCells;
    }
    std::int64_t moreText = LevelLimits::kTextBytes - textBytes;
    std::int64_t morePieces = LevelLimits::kPieceCells - pieceCells;
    for (std::size_t at = 0; at < objects.size() && moreText > 0; ++at) {
        Json& object = objects[at];
        const std::int64_t before = limits.CostOfTexts(records[at].SrcId, object).textBytes;
        if (records[at].SrcId == kComposite) {
            // The piece that a new block starts with, a cell, as many times as the block and the level take
            // it; the texts that they leave go to the text blocks.
            Json::Array pieces = Json::Parse(object["json"].AsString()).AsArray();
            const auto more = std::min({kMostPieces - std::ssize(pieces),
                                        (moreText - 1) / LevelLimits::kTextBytesOfAPiece, morePieces});
            pieces.resize(pieces.size() + static_cast<std::size_t>(more), pieces.front());
            object.Set("json", Json(pieces).Dump());
            morePieces -= more;
        } else if (records[at].SrcId == kText) {
            std::string text = object["BlockText"].AsString();
            text.append(
                static_cast<std::size_t>(std::min(moreText, LevelLimits::kTextBytesOfAnObject - before)),
                'a');
            object.Set("BlockText", text);
        }
        moreText -= limits.CostOfTexts(records[at].SrcId, object).textBytes - before;
    }
    if (moreText != 0) throw std::logic_error("the objects do not hold the level's texts");
    if (texts == Texts::InPieces && morePieces != 0)
        throw std::logic_error("the composite blocks do not hold the level's pieces");
    // Pads of zeros, each a value of its own beside its zeros, as many as each object may hold or as the
    // records may take as they are stored: a zero and its comma are two bytes, a pad's name and brackets
    // some ten in the stage's record.
    std::int64_t moreStored = LevelLimits::kStoredBytes;
    for (std::size_t at = 0; at < objects.size(); ++at)
        moreStored -= LevelLimits::StoredBytesOf(records[at].SrcId, objects[at].Dump());
    constexpr std::int64_t kBytesOfAPad = 16, kBytesOfAZero = 2;
    std::int64_t left = (moreStored - kBytesOfAPad * std::ssize(objects)) / kBytesOfAZero;
    if (left < 0) throw std::logic_error("the records leave no room for pads");
    for (std::size_t at = 0; at < objects.size(); ++at) {
        const int source = records[at].SrcId;
        const std::int64_t room = limits.ValuesOfARecord(source, limits.CellsOfARecord(source, objects[at])) -
                                  static_cast<std::int64_t>(objects[at].Values());
        if (room < 0) throw std::logic_error("an object holds more values than one of its kind may");
        // The pad is a value of its own.
        if (room == 0) continue;
        const std::int64_t zeros = std::min(room - 1, left);
        objects[at].Set("Pad", Json::Array(static_cast<std::size_t>(zeros), Json(0)));
        left -= zeros;
    }
    // The records as they are stored reach their bound too, with pads of longer numbers: a zero of a pad
    // made a one and nine zeros takes nine bytes more.
    moreStored = LevelLimits::kStoredBytes;
    for (std::size_t at = 0; at < objects.size(); ++at)
        moreStored -= LevelLimits::StoredBytesOf(records[at].SrcId, objects[at].Dump());
    if (moreStored < 0) throw std::logic_error("the records take more than they may as they are stored");
    for (std::size_t at = 0; at < objects.size() && moreStored > 0; ++at) {
        if (!objects[at].Find("Pad")) continue;
        Json::Array pad = objects[at]["Pad"].AsArray();
        for (std::size_t zero = 0; zero < pad.size() && moreStored > 0; ++zero) {
            std::int64_t number = 1;
            for (int digit = 0; digit < 9 && moreStored > 0; ++digit, --moreStored) number *= 10;
            pad[zero] = Json(number);
        }
        objects[at].Set("Pad", std::move(pad));
    }
    if (moreStored != 0) throw std::logic_error("the pads do not hold the records' bytes");
    for (std::size_t at = 0; at < objects.size(); ++at) records[at].ObjectData = objects[at].Dump();
    return records;
}

} // namespace Script::bounds
