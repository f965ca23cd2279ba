#include "LevelsAtTheBounds.h"

#include "content_editors/CustomBackgroundData.h"
#include "content_editors/backgrounds/BackgroundImportView.h"
#include "content_editors/backgrounds/BackgroundSettingPanel.h"
#include "content_editors/backgrounds/CustomBackgroundItem.h"
#include "core/events/UICoreEvent.h"
#include "core/events/UIEventDispatcher.h"
#include "editor/EditingGame.h"
#include "engine/files/Files.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "levels/files/LevelLimits.h"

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

List<ObjectSaveData> CostliestRecords() {
    const LevelLimits limits = LevelLimits::OfTheGame();
    std::vector<Vec2> cells;
    for (int column = 0; column < kColumns; ++column)
        for (int row = kLowestRow; row < kLowestRow + kRows; ++row) cells.emplace_back(column, row);
    List<ObjectSaveData> records;
    const std::size_t texts = static_cast<std::size_t>(limits.Objects()) - cells.size();
    // Each sweep leaves its object where it ended, taken from the level once its records are.
    for (const auto& [source, count] : {std::pair{kBlock, cells.size()}, {kText, texts}}) {
        std::vector<Vec2> swept(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(count));
        swept.push_back(swept.back());
        Sweep(source, swept, records);
        List<Ptr<CoreObject>> left;
        for (const Ptr<EditObject>& object : ObjectManager::GetInstance()->GetEditObjects())
            if (object->GetSrcId() == source) left.push_back(object);
        EditAction::RemoveObjects(left);
    }
    std::vector<Json> objects;
    std::int64_t values = 0, textBytes = 0;
    const auto count = [](const Json& json) {
        std::int64_t counted = 0;
        std::vector<const Json*> open{&json};
        while (!open.empty()) {
            const Json& value = *open.back();
            open.pop_back();
            ++counted;
            if (value.IsArray())
                for (const Json& item : value.AsArray()) open.push_back(&item);
            else if (value.IsObject())
                for (const auto& member : value.AsObject()) open.push_back(&member.second);
        }
        return counted;
    };
    // The blocks are long enough to cover together every cell that a level's objects may.
    const Vec2 textSize = limits.sourceSizes.ValueOr(kText, Vec2(1));
    const std::int64_t blocks = std::ssize(cells),
                       blockCells =
                           limits.Cells() - static_cast<std::int64_t>(texts * textSize.x * textSize.y);
    std::int64_t block = 0;
    for (const ObjectSaveData& record : records) {
        Json& object = objects.emplace_back(Json::Parse(record.ObjectData));
        if (record.SrcId == kBlock)
            object.Set("Length", blockCells / blocks + (block++ < blockCells % blocks ? 1 : 0) - 1);
        values += count(object);
        textBytes += limits.TextBytesOf(record.SrcId, object);
    }
    // Each pad of zeros is a value of its own beside its zeros.
    std::int64_t left = limits.ObjectValues() - values - std::ssize(objects);
    const std::int64_t share = left / std::ssize(objects);
    std::int64_t moreText = LevelLimits::kTextBytes - textBytes;
    for (std::size_t at = 0; at < objects.size(); ++at) {
        const std::int64_t zeros = at + 1 < objects.size() ? share : left;
        objects[at].Set("Pad", Json::Array(static_cast<std::size_t>(zeros), Json(0)));
        left -= zeros;
        if (records[at].SrcId != kText || moreText == 0) continue;
        std::string text = objects[at]["BlockText"].AsString();
        const std::int64_t added =
            std::min(moreText, LevelLimits::kTextBytesOfAnObject - limits.TextBytesOf(kText, objects[at]));
        text.append(static_cast<std::size_t>(added), 'a');
        objects[at].Set("BlockText", text);
        moreText -= added;
    }
    if (moreText != 0) throw std::logic_error("the text blocks do not hold the level's texts");
    // The records as they are stored reach their bound too, with pads of longer numbers: a zero of a pad
    // made a one and nine zeros takes nine bytes more.
    std::int64_t moreStored = LevelLimits::kStoredBytes;
    for (std::size_t at = 0; at < objects.size(); ++at)
        moreStored -= LevelLimits::StoredBytesOf(records[at].SrcId, objects[at].Dump());
    if (moreStored < 0) throw std::logic_error("the records take more than they may as they are stored");
    for (std::size_t at = 0; at < objects.size() && moreStored > 0; ++at) {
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
