#include "levels/files/LevelPackage.h"

#include "core/objects/Cells.h"
#include "core/stage/StageConfig.h"
#include "core/utils/Containers.h"
#include "engine/files/Files.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureSize.h"
#include "engine/text/Localization.h"
#include "objects/model/records/BlockRecords.h"
#include "physics/SpeedLevel.h"
#include "physics/player/PlayerController.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <set>

namespace Script {
namespace {

using engine::Json;

struct Refused {
    LevelRefusal refusal;
};

/// A check that was told to stop.
struct Stopped {};

[[noreturn]] void Refuse(std::string term, WhatIsOver over) {
    std::string detail = over.Detail();
    throw Refused{{std::move(term), std::move(detail), std::move(over)}};
}

using Reason = WhatIsOver::Reason;
using fmt::to_string;

/// Game arithmetic is single precision: 1e39 is as bad as infinity.
bool IsFiniteSingle(double value) { return std::isfinite(static_cast<float>(value)); }

/// The readers take numbers written as text, and read "NaN" and "inf" so too.
bool IsNonFiniteText(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return end == text.data() + text.size() && !text.empty() &&
           (error == std::errc::result_out_of_range || (error == std::errc() && !IsFiniteSingle(value)));
}

/// Whether a level's objects whose numbers are not finite are refused with it, or left to the object reader,
/// which drops them one by one.
enum class NonFinite { Refused, Dropped };

/// Values of a record that the game reads as texts, which may say "NaN" or "inf" as they may say anything.
using Texts = std::set<const Json*>;

/// Every text of the record that a reader of numbers would take for one that is not finite.
template <class F>
void ForEachNumberText(Json& json, const F& visit) {
    std::vector<Json*> open{&json};
    while (!open.empty()) {
        Json& value = *open.back();
        open.pop_back();
        if (value.IsArray())
            for (Json& item : value.AsArray()) open.push_back(&item);
        else if (value.IsObject())
            for (auto& member : value.AsObject()) open.push_back(&member.second);
        else if (value.IsString() && IsNonFiniteText(value.AsString()))
            visit(value);
    }
}

/// The texts among those of a top record, read as the game reads it: it is read once more with each of them
/// made a word, which only a reader of a number refuses, and then given back. All of them, or none if a
/// number would take one.
template <class T>
Texts TextsOfRecord(Json& json) {
    std::vector<std::pair<Json*, std::string>> texts;
    ForEachNumberText(
        json, [&](Json& text) { texts.emplace_back(&text, std::exchange(text, Json("a word")).AsString()); });
    if (texts.empty()) return {};
    bool isRead = true;
    try {
        engine::FromJson<Ptr<T>>(json);
    } catch (const engine::Error&) {
        isRead = false;
    }
    Texts read;
    for (auto& [text, was] : texts) {
        *text = Json(std::move(was));
        if (isRead) read.insert(text);
    }
    return read;
}

/// The texts of an object's record: members that its kind reads as texts. Within its other members, any text
/// might be a number.
Texts TextsOfObject(const Json& json, int srcId, const LevelLimits& limits) {
    Texts texts;
    const engine::TypeInfo* type = limits.RecordTypeOf(srcId);
    if (type && json.IsObject())
        for (const auto& [member, value] : json.AsObject())
            if (value.IsString() && limits.IsText(*type, member)) texts.insert(&value);
    return texts;
}

/// Every number of the record, and every text that a reader of numbers would take for one, is finite, or else
/// as it is told. Returns how many values it holds, and notes whether all were finite where it is given
/// somewhere to.
std::size_t RequireFinite(const Json& json, std::string_view where, const Texts& texts,
                          NonFinite nonFinite = NonFinite::Refused, bool* isFinite = nullptr) {
    std::size_t count = 0;
    json.ForEachValue([&](const Json& value) {
        ++count;
        if ((value.IsNumber() && !IsFiniteSingle(value.AsDouble())) ||
            (value.IsString() && IsNonFiniteText(value.AsString()) && !texts.contains(&value))) {
            if (nonFinite == NonFinite::Refused)
                Refuse("level_refused_placement",
                       WhatIsOver{Reason::NumberNotFinite, {"where", std::string(where)}});
            if (isFinite) *isFinite = false;
        }
    });
    return count;
}

/// Archives made elsewhere separate folders with backslashes, which the unpacking takes as slashes.
std::string Portable(std::string name) {
    std::ranges::replace(name, '\\', '/');
    return name;
}

/// What a file system takes of a name: at most 255 bytes in a part, and room for the folders above.
constexpr std::size_t kLongestPart = 255, kLongestName = 1024;

bool IsShortEnough(const std::string& name) {
    return name.size() <= kLongestName &&
           std::ranges::none_of(std::filesystem::path(name),
                                [&](const auto& part) { return part.native().size() > kLongestPart; });
}

/// A name as the game writes it: a file's, relative, with single slashes, and without "." or ".." in it.
bool IsPlainlyWritten(const std::string& name) {
    return !name.starts_with('/') && !name.ends_with('/') &&
           std::filesystem::path(name).lexically_normal().generic_string() == name &&
           engine::Files::Confine({}, name).has_value();
}

/// A picture of the level that claims more pixels than the editor's imports take: the start would decode it
/// whole.
void CheckPictures(const List<engine::Archive::Entry>& entries) {
    for (const engine::Archive::Entry& entry : entries)
        if (Portable(entry.name).starts_with("image/"))
            if (const std::optional<engine::Vec2i> size = engine::ClaimedPictureSize(entry.bytes);
                size && !LevelLimits::HoldsPicture(*size))
                Refuse("level_refused_large",
                       WhatIsOver{Reason::PicturePixels,
                                  {"file", entry.name, "width", to_string(size->x), "height",
                                   to_string(size->y), "most", to_string(LevelLimits::kPicturePixels)}});
}

/// What of a package of that many bytes goes past the bound that the unpacking names.
WhatIsOver OfPackage(const engine::ArchiveTooLarge& error, std::size_t bytes) {
    constexpr engine::ArchiveLimits kLimits = LevelLimits::kArchive;
    switch (error.bound) {
    case engine::ArchiveTooLarge::Bound::PackedBytes:
        return {Reason::PackageBytes,
                {"bytes", to_string(bytes), "most", to_string(kLimits.packedBytes), "size",
                 WhatIsOver::SizeOf(kLimits.packedBytes)}};
    case engine::ArchiveTooLarge::Bound::TotalBytes: break;
    case engine::ArchiveTooLarge::Bound::Entries:
        return {Reason::PackageEntries, {"most", to_string(kLimits.entries)}};
    }
    return {Reason::PackageUnpacked,
            {"most", to_string(kLimits.totalBytes), "size", WhatIsOver::SizeOf(kLimits.totalBytes)}};
}

void CheckNames(const List<engine::Archive::Entry>& entries) {
    std::set<std::string, std::less<>> names;
    for (const engine::Archive::Entry& entry : entries) {
        const std::string name = Portable(entry.name);
        if (!IsShortEnough(name))
            Refuse("level_refused_damaged",
                   WhatIsOver{Reason::FileNameLong,
                              {"bytes", to_string(name.size()), "part", to_string(kLongestPart), "most",
                               to_string(kLongestName)}});
        if (!engine::Files::Confine({}, name))
            Refuse("level_refused_damaged", WhatIsOver{Reason::FileNameOutside, {"file", entry.name}});
        if (!IsPlainlyWritten(name))
            Refuse("level_refused_damaged", WhatIsOver{Reason::FileNameOdd, {"file", entry.name}});
        if (!names.insert(name).second)
            Refuse("level_refused_damaged", WhatIsOver{Reason::FileNameTwice, {"file", entry.name}});
    }
    // A file and a folder of the same name cannot both be unpacked.
    for (const std::string_view name : names)
        for (std::size_t slash = name.find('/'); slash != name.npos; slash = name.find('/', slash + 1))
            if (names.contains(name.substr(0, slash)))
                Refuse("level_refused_damaged",
                       WhatIsOver{Reason::FileNameTwice, {"file", std::string(name.substr(0, slash))}});
}

template <class T>
Ptr<T> ReadRecord(const LevelPackage& package, std::string_view name, bool isRequired) {
    const auto entry = std::ranges::find(package.entries, name, &engine::Archive::Entry::name);
    if (entry == package.entries.end()) {
        if (isRequired)
            Refuse("level_refused_damaged", WhatIsOver{Reason::FileMissing, {"file", std::string(name)}});
        return nullptr;
    }
    try {
        Json json = Json::Parse(engine::AsText(entry->bytes), LevelLimits::kRecord);
        RequireFinite(json, name, TextsOfRecord<T>(json));
        if (!json.IsObject()) engine::Fail("expected an object");
        return engine::FromJson<Ptr<T>>(std::move(json));
    } catch (const engine::JsonTooLarge& error) {
        Refuse("level_refused_large", WhatIsOver::OfFileJson(name, error));
    } catch (const engine::Error& error) {
        Refuse("level_refused_damaged",
               WhatIsOver{Reason::FileUnreadable, {"file", std::string(name), "error", error.what()}});
    }
}

/// A group keeps its members' records in a text of its own, read as the group reads it.
struct GroupRecord {
    NullableString BlockGroupData;
    Vec3 Position{};

    static void Describe(engine::Type<GroupRecord>& type) {
        type.Field("BlockGroupData", &GroupRecord::BlockGroupData).Field("Position", &GroupRecord::Position);
    }
};

/// Where an object that the game builds stands: its box, in the frame of the records beside it, and the
/// cells of its layer that it takes there.
struct Standing {
    int srcId = 0;
    int layer = 0;
    Rect box;
    List<Vec2> taken;
    /// False for one of a record with a number that is not finite, let through only where the game drops
    /// such an object rather than build it: it stands nowhere.
    bool isBuilt = true;
};

/// What a level's objects cost together, group members included, counted as their records are read.
class ObjectCosts {
public:
    ObjectCosts(const LevelLimits& limits, NonFinite nonFinite, std::stop_token stop = {})
        : _limits(limits), _nonFinite(nonFinite), _stop(std::move(stop)) {}

    void Add(int srcId, const std::string& record) {
        try {
            _cost.storedBytes += LevelLimits::StoredBytesOf(srcId, record);
            if (const std::optional<Standing> standing = AddRecord(srcId, record, _cost.layerCells)) {
                // A group's cells are its members', each of which is asked where the group puts it.
                if (standing->srcId != GroupBlockData::kSrcId) NoteWhereItStands(*standing);
                Place(_cells, *standing);
            }
        } catch (const engine::JsonTooLarge& error) {
            Refuse("level_refused_large", WhatIsOver::OfObjectJson(srcId, error));
        } catch (const engine::Error& error) {
            Refuse("level_refused_damaged",
                   WhatIsOver{Reason::ObjectUnreadable, {"kind", to_string(srcId), "error", error.what()}});
        }
    }

    /// Refuses what the bounds above let pass but the editor's placing does not: an object off the stage,
    /// or objects on one cell of a layer. Told after every other reason, which says more of what is over.
    void Finish() const {
        if (_offStage) Refuse("level_refused_placement", *_offStage);
        if (_shared) Refuse("level_refused_overlap", *_shared);
    }

    /// Reads goods, whose groups have no place of their own, as placed in the middle of the stage, so that
    /// one that would not fit on it is told by its size.
    void AsGoods() { _isGoods = true; }
    static Vec2 MiddleOfTheStage(const LevelLimits& limits) {
        return {limits.columns * 0.5f, limits.groundRows + (limits.rows - limits.groundRows) * 0.5f};
    }

private:
    /// Notes the first object whose cells lie off the stage, in the frame of the level, where the editor
    /// places every one on it: from its first column to its last, and from the ground up to its top.
    void NoteWhereItStands(const Standing& standing, Vec2 moved = Vec2(0), Vec2 groupSize = Vec2(0)) {
        if (_offStage || !standing.isBuilt) return;
        const auto off = std::ranges::find_if(
            standing.taken, [&](Vec2 cell) { return !_limits.Placing().Holds(cell + moved); });
        if (off == standing.taken.end()) return;
        if (_isGoods)
            _offStage = WhatIsOver{Reason::GroupOverStage,
                                   {"width", to_string(groupSize.x), "height", to_string(groupSize.y),
                                    "columns", to_string(_limits.columns), "rows",
                                    to_string(_limits.rows - _limits.groundRows)}};
        else
            _offStage = WhatIsOver{Reason::ObjectOffStage,
                                   {"kind", to_string(standing.srcId), "column", to_string(off->x + moved.x),
                                    "row", to_string(off->y + moved.y)}};
    }

    /// Takes its cells among those of the level or of its group, noting the first that another has taken.
    /// A cell is told in the frame of the records beside it, moved by that much.
    void Place(LevelCells& cells, const Standing& standing, Vec2 moved = Vec2(0)) {
        const std::optional<Vec2> shared = cells.Take(standing.layer, standing.taken);
        if (shared && !_shared)
            _shared = WhatIsOver{Reason::SharedCell,
                                 {"kind", to_string(standing.srcId), "column", to_string(shared->x + moved.x),
                                  "row", to_string(shared->y + moved.y), "layer", to_string(standing.layer)}};
    }

    /// Counts the record's cells into its layer's among those given: the level's, or its group's. Says
    /// where the object stands, if the game builds it.
    std::optional<Standing> AddRecord(int srcId, const std::string& text, LevelCost::LayerCells& layers) {
        if (_stop.stop_requested()) throw Stopped{};
        // Counted before the record is read, which is the costly part.
        if (++_cost.objects > _limits.Objects()) Refuse("level_refused_large", *_limits.Excess(_cost));
        _limits.CountKind(_cost, srcId);
        const Json record = Json::Parse(text, LevelLimits::kObject);
        const Texts texts = TextsOfObject(record, srcId, _limits);
        bool isFinite = true;
        const std::size_t values = RequireFinite(record, "an object", texts, _nonFinite, &isFinite);
        const std::int64_t cellsBefore = _cost.cells;
        const std::optional<int> layer = _limits.LayerOf(srcId);
        std::optional<Standing> standing;
        // A group covers its members' cells, and its members' records are its texts, counted as they are.
        // On its own layer, it covers the most that its members of any one layer cover.
        if (srcId == GroupBlockData::kSrcId) {
            AddTexts(srcId, {.textBytes = _limits.UnreadTextBytes(srcId, record)});
            Check();
            LevelCost::LayerCells members{};
            const GroupRecord group = engine::FromJson<GroupRecord>(record);
            const std::vector<Standing> placed = AddMembers(group.BlockGroupData, members);
            if (layer) LayerCellsOf(layers, *layer) += std::ranges::max(members);
            Check();
            if (layer) standing = GroupStanding(Vec2(group.Position), *layer, placed, isFinite);
        } else {
            AddTexts(srcId, _limits.CostOfTexts(srcId, record));
            if (const std::optional<WhatIsOver> unwritten = _limits.Unwritten(srcId, record))
                Refuse("level_refused_large", *unwritten);
            const LevelLimits::Extent extent = _limits.ExtentOf(srcId, record);
            if (const std::optional<WhatIsOver> oversize = _limits.Oversize(srcId, extent))
                Refuse("level_refused_large", *oversize);
            const auto cells = static_cast<std::int64_t>(extent.cells);
            _cost.cells += cells;
            if (layer) LayerCellsOf(layers, *layer) += cells;
            Check();
            if (layer && !extent.taken.empty())
                standing = Standing{srcId, *layer,
                                    Rect{extent.corner.x, extent.corner.y, extent.box.x, extent.box.y},
                                    extent.taken};
        }
        if (standing) standing->isBuilt = isFinite;
        const std::int64_t most = _limits.ValuesOfARecord(srcId, _cost.cells - cellsBefore);
        if (std::cmp_greater(values, most))
            Refuse("level_refused_large", WhatIsOver{Reason::ObjectValues,
                                                     {"kind", to_string(srcId), "values", to_string(values),
                                                      "most", to_string(most)}});
        return standing;
    }

    /// A group at that place stands where the group puts its members: the box around theirs is centred
    /// there, and it takes its own layer's cells for each member's box (`CellsOfGroup`). Its members take a
    /// cell of each layer among themselves, and stand on the stage if the group is built.
    std::optional<Standing> GroupStanding(Vec2 position, int layer, const std::vector<Standing>& members,
                                          bool isBuilt) {
        if (members.empty()) return std::nullopt;
        LevelCells among;
        List<Rect> boxes;
        Vec2 low(engine::kInfinity), high(-engine::kInfinity);
        for (const Standing& member : members) {
            boxes.push_back(member.box);
            low = glm::min(low, member.box.Min());
            high = glm::max(high, member.box.Max());
        }
        const Vec2 corner = CellOf(position - (high - low) * 0.5f + Vec2(StageConfig::HalfGridSize));
        for (const Standing& member : members) {
            // A group within a group stands where its own group puts it.
            if (_depth == 0 && isBuilt)
                NoteWhereItStands(member, corner - glm::round(low), glm::ceil(high - low));
            Place(among, member, corner - glm::round(low));
        }
        Standing group{GroupBlockData::kSrcId, layer,
                       Rect::FromMinMax(position - (high - low) * 0.5f, position + (high - low) * 0.5f),
                       CellsOfGroup(boxes)};
        for (Vec2& cell : group.taken) cell += corner;
        return group;
    }

    /// The texts of one object, within an object's bound.
    void AddTexts(int srcId, const LevelCost& ofTheTexts) {
        if (ofTheTexts.textBytes > LevelLimits::kTextBytesOfAnObject)
            Refuse("level_refused_large",
                   WhatIsOver{Reason::ObjectTextBytes,
                              {"kind", to_string(srcId), "bytes", to_string(ofTheTexts.textBytes), "most",
                               to_string(LevelLimits::kTextBytesOfAnObject), "size",
                               WhatIsOver::SizeOf(LevelLimits::kTextBytesOfAnObject)}});
        _cost.textBytes += ofTheTexts.textBytes;
        _cost.pieceCells += ofTheTexts.pieceCells;
    }

    void Check() const {
        if (const std::optional<WhatIsOver> excess = _limits.Excess(_cost))
            Refuse("level_refused_large", *excess);
    }

    /// As the group reads them. Says where those that the game builds stand.
    std::vector<Standing> AddMembers(const std::string& text, LevelCost::LayerCells& layers) {
        std::vector<Standing> placed;
        if (text.empty()) return placed;
        ++_depth;
        for (const auto& [srcId, record] :
             engine::FromJson<List<UTuple<int, std::string>>>(Json::Parse(text, LevelLimits::kObject)))
            if (std::optional<Standing> standing = AddRecord(srcId, record, layers))
                placed.push_back(std::move(*standing));
        --_depth;
        return placed;
    }

    static std::int64_t& LayerCellsOf(LevelCost::LayerCells& layers, int layer) {
        const int index = layer - LevelCost::kLowestLayer;
        if (index < 0 || index >= LevelCost::kLayers) engine::Fail("the game has no layer {}", layer);
        return layers[static_cast<std::size_t>(index)];
    }

    const LevelLimits& _limits;
    const NonFinite _nonFinite;
    const std::stop_token _stop;
    LevelCost _cost;
    LevelCells _cells{_limits.columns, _limits.rows};
    std::optional<WhatIsOver> _offStage, _shared;
    /// How deep among groups' members the record being read lies.
    int _depth = 0;
    bool _isGoods = false;
};

void CheckObjects(std::span<const ObjectSaveData> objects, const LevelLimits& limits, NonFinite nonFinite,
                  std::stop_token stop) {
    ObjectCosts costs(limits, nonFinite, std::move(stop));
    for (const ObjectSaveData& object : objects) costs.Add(object.SrcId, object.ObjectData);
    costs.Finish();
}

/// The runner moves at most a cell in a physics step, up or down, so that it passes through no block, and
/// jumps no higher than the stage; it runs at one of its speeds.
void CheckRunner(const LevelPlayerData& player, const LevelLimits& limits) {
    for (const float tuning : {player.Gravity, player.SpeedUpRate, player.JumpHeight})
        if (!std::isfinite(tuning)) Refuse("level_refused_placement", WhatIsOver{Reason::RunnerNotFinite});
    // A cell in a step, as an acceleration and as the square of a speed.
    constexpr double kCellPerStep2 = 1.0 / (double{PlayerController::kStep} * PlayerController::kStep);
    const double gravity = player.Gravity, height = player.JumpHeight;
    const bool isOnTheStage = gravity < 0 && -gravity <= kCellPerStep2 && height >= 0 &&
                              height <= limits.rows && 2 * -gravity * height <= kCellPerStep2;
    const int speeds = static_cast<int>(EnumNames(SpeedLevel{}).size());
    if (!isOnTheStage || player.SpeedLevel < 0 || player.SpeedLevel >= speeds || !(player.SpeedUpRate > 0))
        Refuse("level_refused_placement",
               WhatIsOver{Reason::RunnerOffStage,
                          {"speed", to_string(player.SpeedLevel), "gravity", to_string(player.Gravity),
                           "jump", to_string(player.JumpHeight), "speedUp", to_string(player.SpeedUpRate)}});
}

void CheckTrack(const AudioSavedInfo& track) {
    const bool isMd5 = track.Md5.size() == 32 && std::ranges::all_of(track.Md5, [](char c) {
                           return std::isxdigit(static_cast<unsigned char>(c));
                       });
    if (!isMd5 || (!track.Name.empty() && !engine::Files::IsPlainName(track.Name)))
        Refuse("level_refused_music", WhatIsOver{Reason::TrackNameOdd, {"name", track.Name}});
}

/// A track that the package carries takes no more than one that the player imports.
void CheckCarriedTrack(const LevelPackage& package, const AudioSavedInfo& track) {
    const auto entry =
        std::ranges::find(package.entries, "audio/" + track.GetMd5FullName(), &engine::Archive::Entry::name);
    if (entry != package.entries.end() && entry->bytes.size() > LevelLimits::kTrackBytes)
        Refuse("level_refused_large", WhatIsOver::OfTrackBytes(entry->bytes.size()));
}

StageToCheck Whole(const LevelStageData& stage) {
    return {.objects = stage.ObjectDataList,
            .maxRightColumn = stage.MaxRightColumn,
            .bornPoint = stage.BornPoint};
}

void CheckRecords(const StageToCheck& stage, const LevelPlayerData& player, const LevelLimits& limits,
                  NonFinite nonFinite, std::stop_token stop = {}) {
    if (stage.maxRightColumn > limits.columns)
        Refuse("level_refused_large",
               WhatIsOver{Reason::EndColumn,
                          {"column", to_string(stage.maxRightColumn), "columns", to_string(limits.columns)}});
    const Vec2 start = stage.bornPoint;
    if (!(start.x >= -1 && start.x <= limits.columns + 1 && start.y >= -1 && start.y <= limits.rows + 1))
        Refuse("level_refused_placement",
               WhatIsOver{Reason::StartOffStage, {"x", to_string(start.x), "y", to_string(start.y)}});
    if (stage.maxRightColumn < 0)
        Refuse("level_refused_placement",
               WhatIsOver{Reason::EndOffStage, {"column", to_string(stage.maxRightColumn)}});
    CheckRunner(player, limits);
    CheckObjects(stage.objects, limits, nonFinite, std::move(stop));
}

} // namespace

LevelRefusal RefusalOfArchive(const engine::Error& error, std::size_t bytes) {
    const auto refusal = [](std::string term, WhatIsOver over) {
        std::string detail = over.Detail();
        return LevelRefusal{std::move(term), std::move(detail), std::move(over)};
    };
    if (const auto* tooLarge = dynamic_cast<const engine::ArchiveTooLarge*>(&error))
        return refusal("level_refused_large", OfPackage(*tooLarge, bytes));
    if (const auto* outside = dynamic_cast<const engine::ArchiveNameOutside*>(&error))
        return refusal("level_refused_damaged", WhatIsOver{Reason::FileNameOutside, {"file", outside->name}});
    return refusal("level_refused_damaged", WhatIsOver{Reason::PackageDamaged, {"error", error.what()}});
}

std::string LevelRefusal::InWords() const {
    return over ? over->InWords() : engine::Localization::Translate(term);
}

std::string LevelRefusal::Told() const {
    return WhatIsOver::Because(engine::Localization::Translate(term), over);
}

bool LevelPackage::Holds(std::string_view name) const {
    return std::ranges::find(entries, name, &engine::Archive::Entry::name) != entries.end();
}

std::optional<LevelRefusal> CheckLevel(const LevelStageData& stage, const LevelPlayerData& player,
                                       const LevelLimits& limits) {
    return CheckLevel(Whole(stage), player, limits, {}).refusal;
}

LevelCheck CheckLevel(const StageToCheck& stage, const LevelPlayerData& player, const LevelLimits& limits,
                      std::stop_token stop) {
    try {
        CheckRecords(stage, player, limits, NonFinite::Dropped, std::move(stop));
        return {.isEnded = true};
    } catch (const Refused& refused) {
        return {.isEnded = true, .refusal = refused.refusal};
    } catch (const Stopped&) {
        return {};
    }
}

std::optional<LevelRefusal> CheckGroup(const List<UTuple<int, std::string>>& members,
                                       const LevelLimits& limits) {
    try {
        const std::string membersText = engine::ToJsonText(members);
        if (!LevelLimits::HoldsGroup(membersText.size()))
            Refuse("level_refused_large", WhatIsOver{Reason::GroupMembersBytes,
                                                     {"bytes", to_string(membersText.size()), "size",
                                                      WhatIsOver::SizeOf(LevelLimits::kObject.textBytes)}});
        ObjectCosts costs(limits, NonFinite::Refused);
        costs.AsGoods();
        const Vec2 middle = ObjectCosts::MiddleOfTheStage(limits);
        costs.Add(GroupBlockData::kSrcId,
                  Json(Json::Members{{"SrcId", GroupBlockData::kSrcId},
                                     {"BlockGroupData", membersText},
                                     {"Position", Json::Members{{"x", middle.x}, {"y", middle.y}, {"z", 0}}}})
                      .Dump());
        costs.Finish();
        return std::nullopt;
    } catch (const Refused& refused) {
        return refused.refusal;
    }
}

std::variant<LevelPackage, LevelRefusal> ReadLevelPackage(std::span<const std::uint8_t> bytes,
                                                          const LevelLimits& limits) {
    LevelPackage package;
    try {
        try {
            package.entries = engine::Archive::Read(bytes, LevelLimits::kArchive);
        } catch (const engine::Error& error) {
            throw Refused{RefusalOfArchive(error, bytes.size())};
        }
        CheckNames(package.entries);
        CheckPictures(package.entries);
        package.info = ReadRecord<LevelInfo>(package, LevelFileName::kInfo, true);
        package.stage = ReadRecord<LevelStageData>(package, LevelFileName::kStage, true);
        package.player = ReadRecord<LevelPlayerData>(package, LevelFileName::kPlayer, true);
        ReadRecord<LevelEditData>(package, LevelFileName::kEdit, false);
        ReadRecord<LevelCustomBlock>(package, LevelFileName::kCustomBlocks, false);
        // A record that leaves its track out would be given the default one.
        const auto info =
            std::ranges::find(package.entries, LevelFileName::kInfo, &engine::Archive::Entry::name);
        if (!package.info->AudioSavedInfoData ||
            !Json::Parse(engine::AsText(info->bytes))["AudioSavedInfoData"].IsObject())
            Refuse("level_refused_damaged", WhatIsOver{Reason::NoTrack, {"file", LevelFileName::kInfo}});
        CheckTrack(*package.info->AudioSavedInfoData);
        CheckCarriedTrack(package, *package.info->AudioSavedInfoData);
        CheckRecords(Whole(*package.stage), *package.player, limits, NonFinite::Refused);
    } catch (const Refused& refused) {
        return refused.refusal;
    }
    return package;
}

UploadedLevelCheck CheckUploadedLevel(std::span<const std::uint8_t> bytes, const LevelLimits& limits) {
    const std::variant<LevelPackage, LevelRefusal> read = ReadLevelPackage(bytes, limits);
    if (const auto* refusal = std::get_if<LevelRefusal>(&read)) return {.refusal = *refusal};
    const LevelPackage& package = std::get<LevelPackage>(read);
    for (const auto* name : {LevelFileName::kLargeThumb, LevelFileName::kSmallThumb}) {
        const auto entry =
            std::ranges::find(package.entries, fmt::format("image/{}", name), &engine::Archive::Entry::name);
        if (entry != package.entries.end() && !engine::Picture::TryDecode(entry->bytes)) {
            const WhatIsOver over{Reason::PictureUnreadable, {"file", name}};
            return {.refusal = LevelRefusal{"level_refused_damaged", over.Detail(), over}};
        }
    }
    const AudioSavedInfo& track = *package.info->AudioSavedInfoData;
    if (track.AudioFileType == AudioFileInfoType::Internal) return {.builtInTrack = track.Name};
    if (package.Holds("audio/" + track.GetMd5FullName())) return {};
    return {.uploadedTrack = track.Md5};
}

} // namespace Script
