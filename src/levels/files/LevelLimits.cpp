#include "levels/files/LevelLimits.h"

#include "engine/assets/ContentContext.h"
#include "engine/base/Run.h"
#include "engine/reflect/Type.h"
#include "objects/logic/boss/AnimatorData.h"
#include "objects/logic/looks/PieceData.h"
#include "objects/model/ObjectFactory.h"
#include "objects/model/records/BlockRecords.h"
#include "objects/model/records/EditObjectData.h"
#include "objects/model/records/RoleRecords.h"
#include "objects/model/records/TriggerRecords.h"
#include "physics/settings/PlatformSettings.h"
#include "shell/config/ConfigDataName.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/tables/CustomModelListConfigData.h"
#include "shell/config/tables/EditSourceListData.h"
#include "shell/config/tables/PhysicConfigData.h"
#include "shell/config/tables/ResourcesConfigData.h"
#include "shell/config/tables/StageConfigData.h"

#include <map>
#include <set>
#include <unordered_set>

namespace Script {

using engine::Json;

namespace {

/// The members from which some kinds of object take their size, read as any of those kinds would read
/// them: what a record of a source that the game does not have would make of an object at the most.
struct SizedRecord {
    Vec2 ImageSize{0};
    int Length = 0;
    int Row = 0;
    int Column = 0;
    Vec2 StartPoint{0};
    Vec2 EndPoint{0};

    static void Describe(engine::Type<SizedRecord>& type) {
        type.Field("ImageSize", &SizedRecord::ImageSize)
            .Field("Length", &SizedRecord::Length)
            .Field("Row", &SizedRecord::Row)
            .Field("Column", &SizedRecord::Column)
            .Field("StartPoint", &SizedRecord::StartPoint)
            .Field("EndPoint", &SizedRecord::EndPoint);
    }

    /// Its source's size, or what its picture, its length or its rows and columns make it, or the line
    /// between its two ends, which covers a cell in each column or row that it crosses, whichever is the
    /// most.
    LevelLimits::Extent Extent(Vec2 sourceSize) const {
        const Vec2 span = glm::ceil(glm::abs(EndPoint - StartPoint));
        const Vec2 box = glm::ceil(
            glm::max(glm::max(glm::max(sourceSize, glm::abs(ImageSize)), glm::abs(Vec2(Length + 1.0f, 1))),
                     glm::abs(Vec2(Column + 1.0f, Row + 1.0f))));
        return {.box = glm::max(box, span + 1.0f),
                .cells = std::max(double{box.x} * box.y, double{std::max(span.x, span.y)} + 1)};
    }
};

} // namespace

struct RecordKinds {
    /// The fields of object records that the game reads as texts, which may say anything, "NaN" too.
    std::set<const engine::FieldInfo*> textFields;
    /// The field of a composite block's pieces, a list of texts, among them.
    const engine::FieldInfo* pieces = ObjectFactory::RecordTypeOf(ObjectType::ZemBlock)->FindField("json");
    /// The fields of the text blocks' words, of each kind that is one, among them too.
    std::set<const engine::FieldInfo*> words;
    /// The fields of the bosses' motions, of each kind that holds one, among them too.
    std::set<const engine::FieldInfo*> motions;
    /// What a record of each kind holds beside the places of its cells.
    std::map<const engine::TypeInfo*, std::int64_t> values;
    /// The most of them.
    std::int64_t richest = 0;

    /// A text field is found by reading a word into each field of a record of each kind: a text takes it, a
    /// number does not. A record's lists are those of its cells, and each other member is written in full
    /// however it is set: a member that is left out while unset is counted too.
    static std::shared_ptr<const RecordKinds> Find() {
        auto kinds = std::make_shared<RecordKinds>();
        engine::ReadContext plain;
        for (const auto& [name, kind] : EnumNames(ObjectType{})) {
            const engine::TypeInfo* type = ObjectFactory::RecordTypeOf(kind);
            if (!type || kinds->values.contains(type)) continue;
            const Ptr<Counted> record = engine::detail::ReadRecord(*type, Json::Members(), plain);
            void* object = dynamic_cast<void*>(record.Get());
            std::int64_t& values = kinds->values[type] = 1;
            if (dynamic_cast<const TextBlockData*>(record.Get()))
                kinds->words.insert(type->FindField("BlockText"));
            if (dynamic_cast<const BossBlockJsonData*>(record.Get()))
                kinds->motions.insert(type->FindField("json"));
            for (const engine::FieldInfo& field : type->fields) {
                values += static_cast<std::int64_t>(field.write(object).Values());
                try {
                    field.read(object, Json("a word"), plain);
                    kinds->textFields.insert(&field);
                } catch (const engine::Error&) {
                }
            }
            kinds->richest = std::max(kinds->richest, values);
        }
        return kinds;
    }
};

namespace {

/// The kinds' records as the game's own objects describe them, found once for a run.
struct KindsOfTheGame {
    std::shared_ptr<const RecordKinds> kinds = RecordKinds::Find();
};

} // namespace

struct LevelCells::Taken {
    int columns, rows;
    /// A cell of each layer of the stage.
    std::vector<bool> onTheStage;
    /// Those beyond it, by layer and cell.
    std::unordered_set<std::uint64_t> beyond;
    /// Those of the object that takes cells now.
    std::vector<std::uint64_t> ofTheObject;
};

LevelCells::LevelCells(int columns, int rows)
    : _taken(new Taken{columns,
                       rows,
                       std::vector<bool>(static_cast<std::size_t>(columns) * rows * LevelCost::kLayers),
                       {},
                       {}}) {}

LevelCells::~LevelCells() = default;

std::optional<Vec2> LevelCells::Take(int layer, std::span<const Vec2> cells) {
    Taken& taken = *_taken;
    // Cells far beyond any stage belong to objects that the game does not build.
    constexpr float kFarthest = 1 << 22;
    const auto keyOf = [&](Vec2 cell) {
        return (std::uint64_t(layer - LevelCost::kLowestLayer) << 48) |
               (std::uint64_t(static_cast<std::int64_t>(cell.x) + (1 << 23)) << 24) |
               std::uint64_t(static_cast<std::int64_t>(cell.y) + (1 << 23));
    };
    const auto cellOf = [](std::uint64_t key) {
        return Vec2(static_cast<float>(static_cast<std::int64_t>((key >> 24) & 0xFFFFFF) - (1 << 23)),
                    static_cast<float>(static_cast<std::int64_t>(key & 0xFFFFFF) - (1 << 23)));
    };
    taken.ofTheObject.clear();
    for (const Vec2& cell : cells)
        if (std::abs(cell.x) < kFarthest && std::abs(cell.y) < kFarthest)
            taken.ofTheObject.push_back(keyOf(cell));
    // A group's members of several layers share its cells.
    if (!std::ranges::is_sorted(taken.ofTheObject)) std::ranges::sort(taken.ofTheObject);
    taken.ofTheObject.erase(std::ranges::unique(taken.ofTheObject).begin(), taken.ofTheObject.end());
    std::optional<Vec2> shared;
    for (const std::uint64_t key : taken.ofTheObject) {
        const Vec2 cell = cellOf(key);
        const bool isOnTheStage = cell.x >= 0 && cell.x < static_cast<float>(taken.columns) && cell.y >= 0 &&
                                  cell.y < static_cast<float>(taken.rows) &&
                                  layer >= LevelCost::kLowestLayer &&
                                  layer < LevelCost::kLowestLayer + LevelCost::kLayers;
        bool wasTaken = false;
        if (isOnTheStage) {
            const auto index = (static_cast<std::size_t>(layer - LevelCost::kLowestLayer) * taken.rows +
                                static_cast<std::size_t>(cell.y)) *
                                   taken.columns +
                               static_cast<std::size_t>(cell.x);
            wasTaken = taken.onTheStage[index];
            taken.onTheStage[index] = true;
        } else {
            wasTaken = !taken.beyond.insert(key).second;
        }
        if (wasTaken && !shared) shared = cell;
    }
    return shared;
}

LevelCost& LevelCost::operator+=(const LevelCost& other) {
    objects += other.objects;
    cells += other.cells;
    textBytes += other.textBytes;
    storedBytes += other.storedBytes;
    pieceCells += other.pieceCells;
    for (std::size_t layer = 0; layer < layerCells.size(); ++layer)
        layerCells[layer] += other.layerCells[layer];
    for (const auto& [srcId, objects] : other.limitedKinds) limitedKinds[srcId] += objects;
    return *this;
}

LevelCost& LevelCost::operator-=(const LevelCost& other) {
    objects -= other.objects;
    cells -= other.cells;
    textBytes -= other.textBytes;
    storedBytes -= other.storedBytes;
    pieceCells -= other.pieceCells;
    for (std::size_t layer = 0; layer < layerCells.size(); ++layer)
        layerCells[layer] -= other.layerCells[layer];
    for (const auto& [srcId, objects] : other.limitedKinds)
        if ((limitedKinds[srcId] -= objects) == 0) limitedKinds.erase(srcId);
    return *this;
}

std::optional<WhatIsOver> LevelLimits::Excess(const LevelCost& cost) const {
    using Reason = WhatIsOver::Reason;
    using fmt::to_string;
    if (cost.objects > Objects()) return WhatIsOver{Reason::Objects, {"objects", to_string(Objects())}};
    if (cost.cells > Cells()) return WhatIsOver{Reason::Cells, {"cells", to_string(Cells())}};
    for (std::size_t layer = 0; layer < cost.layerCells.size(); ++layer)
        if (cost.layerCells[layer] > PlacingCells())
            return WhatIsOver{Reason::LayerCells,
                              {"layer", to_string(static_cast<int>(layer) + LevelCost::kLowestLayer), "cells",
                               to_string(PlacingCells())}};
    if (cost.textBytes > kTextBytes)
        return WhatIsOver{Reason::TextBytes,
                          {"bytes", to_string(kTextBytes), "size", WhatIsOver::SizeOf(kTextBytes)}};
    if (cost.storedBytes > kStoredBytes)
        return WhatIsOver{Reason::StoredBytes,
                          {"bytes", to_string(kStoredBytes), "size", WhatIsOver::SizeOf(kStoredBytes)}};
    if (cost.pieceCells > kPieceCells)
        return WhatIsOver{Reason::PieceCells, {"cells", to_string(kPieceCells)}};
    if (const std::optional<int> kind = KindBeyondItsCount(cost))
        return WhatIsOver{Reason::KindCount,
                          {"count", to_string(limitCounts.At(*kind)), "kind", to_string(*kind)}};
    return std::nullopt;
}

void LevelLimits::CountKind(LevelCost& cost, int srcId, std::int64_t objects) const {
    if (limitCounts.Contains(srcId)) cost.limitedKinds[srcId] += objects;
}

std::optional<int> LevelLimits::KindBeyondItsCount(const LevelCost& cost) const {
    for (const auto& [srcId, objects] : cost.limitedKinds)
        if (objects > limitCounts.ValueOr(srcId, Objects())) return srcId;
    return std::nullopt;
}

std::int64_t LevelLimits::ValuesOfARecord(int srcId, std::int64_t cells) const {
    std::int64_t own = 1;
    if (kinds) {
        const engine::TypeInfo* type = RecordTypeOf(srcId);
        const auto kind = type ? kinds->values.find(type) : kinds->values.end();
        own = kind != kinds->values.end() ? kind->second : kinds->richest;
    }
    return own + cells * kValuesOfACell;
}

LevelLimits::Extent LevelLimits::ExtentOf(int srcId, const Json& record) const {
    if (srcId == GroupBlockData::kSrcId) return {};
    const Vec2 sourceSize = sourceSizes.ValueOr(srcId, Vec2(1));
    const engine::TypeInfo* type = RecordTypeOf(srcId);
    Extent extent;
    if (!type || !record.IsObject()) {
        extent = engine::FromJson<SizedRecord>(record).Extent(sourceSize);
    } else {
        // Read as the game reads it to build it, which it does not do of a record that it cannot read.
        Ptr<EditObjectData> read;
        try {
            read = ReadObjectRecord(*type, record);
        } catch (const engine::Error&) {
            return {};
        }
        const Vec3 size = read->SizeFrom(Vec3(sourceSize, 1));
        extent.box = glm::ceil(glm::abs(Vec2(size)));
        // The kinds with two ends lie along the line between them.
        extent.cells = type->FindField("EndPoint") ? std::max(extent.box.x, extent.box.y)
                                                   : std::max(double{extent.box.x} * extent.box.y, 1.0);
        extent.corner = Vec2(read->OriginFrom(size));
        // Only a block larger than any stage has more cells than can be listed, which the count refuses.
        try {
            extent.taken = read->CellsAt(size);
        } catch (const engine::Error&) {
        }
    }
    // Beyond the bound, it is as far beyond as the count needs.
    extent.cells = std::min(extent.cells, static_cast<double>(Cells() + 1));
    return extent;
}

std::int64_t LevelLimits::CellsOfARecord(int srcId, const Json& record) const {
    return static_cast<std::int64_t>(ExtentOf(srcId, record).cells);
}

std::optional<WhatIsOver> LevelLimits::Oversize(int srcId, const Extent& extent) const {
    const Vec2* largest = largestSizes.Find(srcId);
    if (srcId == GroupBlockData::kSrcId || !largest || !RecordTypeOf(srcId) ||
        glm::all(glm::lessThanEqual(extent.box, *largest)))
        return std::nullopt;
    using fmt::to_string;
    return WhatIsOver{WhatIsOver::Reason::ObjectSize,
                      {"kind", to_string(srcId), "width", to_string(extent.box.x), "height",
                       to_string(extent.box.y), "widest", to_string(largest->x), "highest",
                       to_string(largest->y)}};
}

std::optional<WhatIsOver> LevelLimits::Unwritten(int srcId, const Json& record) const {
    const engine::TypeInfo* type = RecordTypeOf(srcId);
    if (!kinds || !type || !record.IsObject()) return std::nullopt;
    for (const auto& [member, value] : record.AsObject()) {
        if (!value.IsString()) continue;
        const engine::FieldInfo* field = type->FindField(member);
        if (kinds->words.contains(field) && !TextBlockData::IsWritten(value.AsString()))
            return WhatIsOver{
                WhatIsOver::Reason::TextBlockWords,
                {"kind", fmt::to_string(srcId), "letters", fmt::to_string(TextBlockData::kLinesWidth)}};
        if (kinds->motions.contains(field)) {
            // The boss moves as its kind does by default along a motion that it cannot read.
            std::int64_t nodes = 0;
            try {
                nodes = NodesOf(*AnimatorData::Parse(value.AsString()));
            } catch (const engine::Error&) {
            }
            if (nodes > kMotionNodes)
                return WhatIsOver{WhatIsOver::Reason::MotionNodes,
                                  {"kind", fmt::to_string(srcId), "nodes", fmt::to_string(nodes), "most",
                                   fmt::to_string(kMotionNodes)}};
        }
    }
    return std::nullopt;
}

std::int64_t LevelLimits::NodesOf(const AnimatorData& motion) {
    std::int64_t nodes = 0;
    for (const Ptr<AnimationPathPoint>& point : motion.animationPathPoints) nodes += 1 + point->path.Count();
    return nodes;
}

std::int64_t LevelLimits::CellsOfAPiece(Vec2 scale) {
    const double area = std::abs(double{scale.x} * double{scale.y});
    if (!(area <= static_cast<double>(kPieceCells))) return kPieceCells + 1;
    return std::max<std::int64_t>(static_cast<std::int64_t>(std::ceil(area)), 1);
}

LevelCost LevelLimits::CostOfText(const engine::FieldInfo& field, std::string_view text) const {
    LevelCost cost{.textBytes = std::ssize(text)};
    if (!kinds || &field != kinds->pieces || text.empty()) return cost;
    Json pieces;
    try {
        pieces = Json::Parse(text, kObject);
    } catch (const engine::JsonTooLarge&) {
        throw;
    } catch (const engine::Error&) {
        // The game builds no piece of a list that it cannot read.
        return cost;
    }
    if (!pieces.IsArray()) return cost;
    cost.textBytes = std::max(cost.textBytes, std::ssize(pieces.AsArray()) * kTextBytesOfAPiece);
    // Read as the block reads them: a piece that it cannot read is not built.
    for (const Json& piece : pieces.AsArray()) try {
            if (piece.IsString())
                cost.pieceCells += CellsOfAPiece(
                    engine::FromJsonText<PieceData>(piece.AsString()).transformComponentData.scale);
        } catch (const engine::Error&) {
        }
    return cost;
}

LevelCost LevelLimits::CostOfTexts(const engine::TypeInfo& record, const void* object) const {
    // The game's texts are few beside a record's fields, and a record's fields lie side by side.
    const std::less<const engine::FieldInfo*> before;
    const engine::FieldInfo* first = record.fields.data();
    const engine::FieldInfo* end = first + record.fields.size();
    LevelCost cost;
    if (kinds)
        for (const engine::FieldInfo* field : kinds->textFields)
            if (!before(field, first) && before(field, end))
                if (const Json text = field->write(object); text.IsString())
                    cost += CostOfText(*field, text.AsString());
    return cost;
}

LevelCost LevelLimits::CostOfTexts(int srcId, const Json& record) const {
    const engine::TypeInfo* type = RecordTypeOf(srcId);
    LevelCost cost{.textBytes = UnreadTextBytes(srcId, record)};
    if (type && record.IsObject())
        for (const auto& [member, value] : record.AsObject())
            if (value.IsString() && IsText(*type, member))
                cost += CostOfText(*type->FindField(member), value.AsString());
    return cost;
}

namespace {

/// The bytes of every text in the value, the names of its members included.
std::int64_t TextBytesIn(const Json& value) {
    if (value.IsString()) return std::ssize(value.AsString());
    std::int64_t bytes = 0;
    if (value.IsArray())
        for (const Json& item : value.AsArray()) bytes += TextBytesIn(item);
    if (value.IsObject())
        for (const auto& [name, member] : value.AsObject()) bytes += std::ssize(name) + TextBytesIn(member);
    return bytes;
}

} // namespace

std::int64_t LevelLimits::UnreadTextBytes(int srcId, const Json& record) const {
    const engine::TypeInfo* type = RecordTypeOf(srcId);
    if (!type || !record.IsObject()) return TextBytesIn(record);
    std::int64_t bytes = 0;
    for (const auto& [member, value] : record.AsObject())
        if (!type->FindField(member)) bytes += std::ssize(member) + TextBytesIn(value);
    return bytes;
}

std::int64_t LevelLimits::StoredBytesOf(int srcId, std::string_view record) {
    return StoredBytesOf(srcId, Json::WrittenSize(record));
}

std::int64_t LevelLimits::StoredBytesOf(int srcId, std::size_t writtenSize) {
    // An entry of the stage's list, and the comma after it.
    return static_cast<std::int64_t>(fmt::formatted_size(R"({{"SrcId":{},"ObjectData":}},)", srcId) +
                                     writtenSize);
}

std::int64_t LevelLimits::StoredBytesOfAText(std::string_view text) {
    // Each character is written on its own, so the text's share is what its written form takes once more,
    // less the quotes of the record's.
    return static_cast<std::int64_t>(Json::WrittenSize(Json(std::string(text)).Dump()) - 2);
}

std::optional<int> LevelLimits::LayerOf(int srcId) const {
    const auto kind = sourceKinds.Find(srcId);
    return kind ? ObjectFactory::LayerOf(*kind) : std::nullopt;
}

const engine::TypeInfo* LevelLimits::RecordTypeOf(int srcId) const {
    const auto kind = sourceKinds.Find(srcId);
    return kind ? ObjectFactory::RecordTypeOf(*kind) : nullptr;
}

bool LevelLimits::IsText(const engine::TypeInfo& record, std::string_view member) const {
    const engine::FieldInfo* field = record.FindField(member);
    return field && kinds && kinds->textFields.contains(field);
}

namespace {

/// The tables that say how large a level and its objects are.
struct SizingTables {
    Ptr<StageConfigData> stage;
    Ptr<ResourcesConfigData> resources;
    Ptr<EditSourceListData> sources;
    Ptr<CustomModelListConfigData> models;
    /// By source id, the longest span between its ends that the editor stretches an object of it to in any
    /// mode, as `LongestSpanOf` finds it in the kind's settings.
    Map<int, Vec2> longestSpans;

    void AddSpan(int srcId, Vec2 span) {
        Vec2& longest = longestSpans.GetOrAdd(srcId);
        longest = glm::max(longest, span);
    }

    LevelLimits Limits(std::shared_ptr<const RecordKinds> kinds) const {
        LevelLimits limits{.columns = stage->MaxColumn,
                           .rows = stage->Row,
                           .groundRows = stage->GroundLineRow,
                           .layers = stage->LayerDatas.Count(),
                           .kinds = std::move(kinds)};
        for (const auto& source : resources->ObjectResourceItemDatas)
            limits.sourceSizes.GetOrAdd(source->Id) = limits.largestSizes.GetOrAdd(source->Id) =
                Vec2(source->GetSize());
        for (const auto& source : sources->SourceList) {
            limits.sourceKinds.GetOrAdd(source->SrcId) = source->Type;
            // The table's first row of a source is the one that the editor reads.
            if (source->LimitCount < limits.Objects())
                limits.limitCounts.TryAdd(source->SrcId, source->LimitCount);
        }
        // A span of n cells between two ends covers n + 1 of them.
        for (const auto& [srcId, span] : longestSpans)
            if (Vec2* largest = limits.largestSizes.Find(srcId); largest && span != Vec2(0))
                *largest = glm::max(*largest, span + 1.0f);
        for (const auto& model : models->datas)
            if (Vec2* largest = limits.largestSizes.Find(model->RelativeID()))
                *largest = glm::max(*largest, Vec2(model->Width(), model->Height()));
        return limits;
    }
};

/// The physics table as a reader without the game's assets reads it: each kind's settings in each mode as
/// they are written.
struct PhysicsTable {
    struct Item {
        int SrcId = 0;
        List<Json> ModeConfigList;

        static void Describe(engine::Type<Item>& type) {
            type.Field("SrcId", &Item::SrcId).Field("ModeConfigList", &Item::ModeConfigList);
        }
    };
    List<Item> ConfigItems;

    static void Describe(engine::Type<PhysicsTable>& type) {
        type.Field("ConfigItems", &PhysicsTable::ConfigItems);
    }
};

/// A table read from its text.
template <class T>
Ptr<T> TableOf(const std::function<std::string(std::string_view name)>& table, std::string_view name) {
    const Ptr<T> read = engine::FromJson<Ptr<T>>(Json::Parse(table(name)));
    if (!read) engine::Fail("the table {} is not one", name);
    return read;
}

} // namespace

LevelLimits LevelLimits::OfTheGame() {
    const DataConfigManager& tables = *DataConfigManager::GetInstance();
    SizingTables sizing{
        .stage = tables.GetConfigData<StageConfigData>(ConfigDataName::StageData),
        .resources = tables.GetConfigData<ResourcesConfigData>(ConfigDataName::ResourceListData),
        .sources = tables.GetConfigData<EditSourceListData>(ConfigDataName::EditSourceListData),
        .models = tables.GetConfigData<CustomModelListConfigData>(ConfigDataName::CustomModelListData)};
    for (const auto& item :
         tables.GetConfigData<PhysicConfigData>(ConfigDataName::PhysicConfigData)->ConfigItems)
        for (const Ptr<engine::Asset>& settings : item->ModeConfigList)
            if (settings) sizing.AddSpan(item->SrcId, LongestSpanOf(*settings));
    return sizing.Limits(engine::RunState<KindsOfTheGame>().kinds);
}

LevelLimits LevelLimits::FromTables(const std::function<std::string(std::string_view name)>& table) {
    SizingTables sizing{.stage = TableOf<StageConfigData>(table, ConfigDataName::StageData),
                        .resources = TableOf<ResourcesConfigData>(table, ConfigDataName::ResourceListData),
                        .sources = TableOf<EditSourceListData>(table, ConfigDataName::EditSourceListData),
                        .models =
                            TableOf<CustomModelListConfigData>(table, ConfigDataName::CustomModelListData)};
    // The kinds' settings name their classes, and some name the game's assets, which only the game has: a
    // span is read of those that have one.
    const auto physics = engine::FromJson<PhysicsTable>(Json::Parse(table(ConfigDataName::PhysicConfigData)));
    for (const PhysicsTable::Item& item : physics.ConfigItems)
        for (const Json& settings : item.ModeConfigList) sizing.AddSpan(item.SrcId, LongestSpanOf(settings));
    return sizing.Limits(RecordKinds::Find());
}

} // namespace Script
