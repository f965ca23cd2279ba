/*
 * Builds levels from sheets in which rows of characters stand for things. Constructing a Level
 * reads its sheet and lays the bars named in its form side by side, which fills the list of
 * placements and the length. Pack or PackForHouse then derives files, counts, thumbnail and row
 * from these. Pack puts a level into the package and onto the adventure map, while PackForHouse
 * makes an archive of it and returns a row for the house's index.
 */
#include "engine/assets/ContentContext.h"
#include "engine/files/Archive.h"
#include "engine/reflect/Type.h"
#include "engine/text/Unicode.h"
#include "pack/Steps.h"
#include "pack/art/Thumbnail.h"

namespace pack {
namespace {

using engine::Fail, engine::Vec2, engine::Vec2i;

constexpr auto kLevelFolder = "storage/level/adventure/";
constexpr auto kThumbnailFolder = "storage/image/adventure/";
// Music() reads this from the project's package files, so the index has to be added there before
// any level is packed.
constexpr auto kMusicIndex = "storage/audio/audio_info.info";
/// Beside the package, for the local server to offer as the house's own online levels.
constexpr auto kHouseFolder = "house_levels/";
/// Where the ground's top meets the first column.
const Vec2 kGround(0, 2);
// A mode is written as its position here, Parkour as 0, Free as 1 and Shooter as 2, so a change of
// order changes the numbers in the packed levels.
constexpr std::array<std::string_view, 3> kModes{"Parkour", "Free", "Shooter"};

/// One file of content/levels or content/house_levels, as docs/levels.md explains it.
struct Sheet {
    int id = 0;
    std::string mode = "Parkour", music, background;
    /// Only a house level has these: its name, what its page says of it, the kinds it is listed under and the
    /// tags that it starts with.
    std::string title, description, tags, labels;
    int speed = 2;
    Vec2 start{};
    // These go unchanged into the row of the adventure map. The index of house levels leaves them
    // out.
    int needs = 0, coins = 0, experience = 0;
    // The column at the left edge of the thumbnail.
    int thumbnailAt = 0;
    // From a sign in the bars to the name of a thing. A sign is a single char, so a key of several
    // bytes would not be found, and "." stands for an empty cell without being looked up.
    Map<std::string, std::string> legend;
    /// Rows of cells, from the top down to the ground.
    Map<std::string, List<std::string>> bars;
    // The names of the bars from left to right, with spaces between them. A bar may come up more
    // than once.
    std::string form;

    // Ties the keys of the JSON to the members; a new member needs its line here to be filled from
    // a sheet.
    static void Describe(engine::Type<Sheet>& type) {
        type.Field("id", &Sheet::id)
            .Field("mode", &Sheet::mode)
            .Field("music", &Sheet::music)
            .Field("background", &Sheet::background)
            .Field("speed", &Sheet::speed)
            .Field("start", &Sheet::start)
            .Field("needs", &Sheet::needs)
            .Field("coins", &Sheet::coins)
            .Field("experience", &Sheet::experience)
            .Field("thumbnailAt", &Sheet::thumbnailAt)
            .Field("legend", &Sheet::legend)
            .Field("bars", &Sheet::bars)
            .Field("form", &Sheet::form)
            .Field("title", &Sheet::title)
            .Field("description", &Sheet::description)
            .Field("tags", &Sheet::tags)
            .Field("labels", &Sheet::labels);
    }
};

Json ToJson(Vec2 point) { return Json::Members{{"x", point.x}, {"y", point.y}}; }

/// Makes a level's folder, its thumbnail and its row on the adventure map.
class Level {
public:
    // Leaves _placed and _length complete, which the counts, files and thumbnail depend on. The
    // sheet is composed first, so it may take legend or bars from shared pieces.
    Level(Project& project, const Source& source) : _project(project), _name(source.name) {
        engine::ContentContext context;
        engine::Codec<Sheet>::Read(_sheet, project.Compose(source), context);
        for (const std::string& name : engine::unicode::Split(_sheet.form, " ")) AddBar(name);
    }

    /// The level's folder and thumbnail in the package, and its row on the adventure map.
    void Pack() {
        const std::string id = std::to_string(_sheet.id);
        for (const auto& [file, bytes] : Files(id, _name))
            _project.packageFiles.Add(kLevelFolder + id + "/" + file, bytes);
        _project.packageFiles.Add(kThumbnailFolder + id + ".png", Thumbnail());

        // The level's name is cut after its first underscore: "03_harbour" becomes "harbour".
        // Without an underscore, find returns npos, adding 1 wraps it to 0, and the whole name
        // stays.
        const Json row = Json::Members{{"Id", _sheet.id},
                                       {"LevelId", id},
                                       {"LevelName", _name.substr(_name.find('_') + 1)},
                                       {"ThumbnailPath", id + ".png"},
                                       {"levelMode", _sheet.mode},
                                       {"TotalRareItemNum", CountOf("rewards/moonstone")},
                                       {"TotalCommonItemNum", CountOf("rewards/coin")},
                                       {"NeedRareItemNum", _sheet.needs},
                                       {"Coin", _sheet.coins},
                                       {"Exp", _sheet.experience}};
        // The row is wrapped in an array under "Datas" because merging appends arrays, which adds
        // it after the rows that the table has. The table must be known to the project already, or
        // AddRows fails.
        _project.AddRows("adventure_level_list_data", Json::Members{{"Datas", Json::Array{row}}});
    }

    /// The level as a player would upload it: its package and thumbnail, and its row of the house's index.
    Json PackForHouse() {
        if (_sheet.title.empty()) Fail("a house level needs a title");
        const std::string id = std::to_string(_sheet.id);
        List<engine::Archive::Entry> entries;
        // The same files as in Pack, but under the sheet's title and at the top of the archive,
        // without the level's folder.
        for (const auto& [file, bytes] : Files(id, _sheet.title)) entries.push_back({file, bytes});
        _project.builtInFiles.Add(kHouseFolder + id + ".zip", engine::Archive::Pack(entries));
        _project.builtInFiles.Add(kHouseFolder + id + ".png", Thumbnail());
        // Returned for PackLevels to collect. The package and thumbnail are named without a
        // folder, since index.json lies in the same one.
        return Json::Members{
            {"id", _sheet.id},          {"name", _sheet.title},    {"description", _sheet.description},
            {"music", Music()["Name"]}, {"length", _length},       {"mode", ModeIndex()},
            {"tags", _sheet.tags},      {"labels", _sheet.labels}, {"package", id + ".zip"},
            {"thumbnail", id + ".png"}};
    }

private:
    struct Placement {
        std::string thing;
        /// The lower left one of those that it covers.
        Vec2i cell;
    };

    int ModeIndex() const {
        const auto mode = std::ranges::find(kModes, _sheet.mode);
        if (mode == kModes.end()) Fail("there is no mode \"{}\"", _sheet.mode);
        return static_cast<int>(mode - kModes.begin());
    }

    /// The files of the level's folder, by name.
    Map<std::string, Bytes> Files(const std::string& id, const std::string& name) {
        Map<std::string, Bytes> files;
        const auto add = [&](const char* file, const Json& json) {
            const std::string text = json.Dump();
            files.Add(file, Bytes(text.begin(), text.end()));
        };
        add("info.qvi", Json::Members{{"Id", id},
                                      {"Mode", ModeIndex()},
                                      {"Name", name},
                                      {"Length", _length},
                                      {"AudioSavedInfoData", Music()},
                                      {"SpecialRewardCount", CountOf("rewards/moonstone")},
                                      {"RewardCount", CountOf("rewards/coin")},
                                      {"ReviveCheckPointCount", CountOf("rewards/checkpoint")}});
        // Positions in the sheet count from where the ground meets the first column, so a start of
        // (3, 0) is written as (3, 2).
        add("data.qvd", Json::Members{{"GroundSrcId", Thing("stage/ground")["id"]},
                                      {"BackgroundSrcId", Thing("stage/" + _sheet.background)["id"]},
                                      {"ObjectDataList", Objects()},
                                      {"MaxRightColumn", _length},
                                      {"BornPoint", ToJson(kGround + _sheet.start)}});
        add("player.qvp", Json::Members{{"SpeedLevel", _sheet.speed}});
        add("edit.qve", Json::Members{{"EditBornPoint", ToJson(kGround + _sheet.start)}});
        return files;
    }

    // Appends a bar at the right end of the level and records a placement for each cell that is
    // not empty.
    void AddBar(const std::string& name) {
        if (!_sheet.bars.Contains(name)) Fail("there is no bar \"{}\"", name);
        const List<std::string>& rows = _sheet.bars.At(name);
        // The bottom row gives the width that the other rows must match. A bar without rows has
        // width 0.
        const int width = rows.empty() ? 0 : static_cast<int>(rows.back().size());
        // The first bar has nothing to match; once the level has some length, each further bar
        // must be as wide as the one before.
        if (_length > 0 && width != _barWidth) Fail("the bar \"{}\" is not {} cells wide", name, _barWidth);
        // Starts at the number of rows and is lowered before use, so of three rows the top one
        // gets 2 and the last one 0, right on the ground.
        for (int row = rows.Count(); const std::string& cells : rows) {
            --row;
            if (std::ssize(cells) != width) Fail("the rows of the bar \"{}\" differ in length", name);
            for (int column = 0; column < width; ++column) {
                const std::string sign(1, cells[column]);
                if (sign == ".") continue;
                if (!_sheet.legend.Contains(sign)) Fail("the legend lacks \"{}\"", sign);
                // Columns count from the start of the level: column 3 of the second bar, with bars
                // 16 wide, is column 19.
                _placed.push_back({_sheet.legend.At(sign), {_length + column, row}});
            }
        }
        // Comes after the cells are placed, since they use the old length as the bar's first
        // column.
        _length += _barWidth = width;
    }

    // Composes a thing's JSON on first use and keeps it. Callers hold on to the returned reference
    // while other things may load, which works because an unordered_map does not move its elements
    // when it grows.
    const Json& Thing(const std::string& name) {
        if (!_things.contains(name))
            _things.emplace(name,
                            _project.Compose({name, _project.ContentRoot() / "things" / (name + ".json")}));
        return _things.at(name);
    }

    Vec2 SizeOf(const std::string& thing) {
        const Json& size = Thing(thing)["size"];
        // In cells; a thing that gives no size covers one.
        return size.IsNull() ? Vec2(1) : engine::FromJson<Vec2>(size);
    }

    int CountOf(const std::string& thing) const {
        return static_cast<int>(std::ranges::count(_placed, thing, &Placement::thing));
    }

    // A sheet's "dawn" matches the track whose "Name" is "dawn.mp3". The track is returned by
    // value because the parsed index ends with this call.
    Json Music() const {
        const Bytes& file = _project.packageFiles.At(kMusicIndex);
        const Json index = Json::Parse(std::string(file.begin(), file.end()));
        for (const auto& [key, track] : index.AsObject())
            if (track["Name"] == Json(_sheet.music + ".mp3")) return track;
        Fail("there is no track \"{}\"", _sheet.music);
    }

    Json::Array Objects() {
        Json::Array objects;
        for (const auto& [thing, cell] : _placed) {
            const Json& id = Thing(thing)["id"];
            // A position is the middle of the thing, not its corner. A thing of size 1 by 1 in
            // cell (5, 1) gets (0, 2) + (5, 1) + (0.5, 0.5) = (5.5, 3.5).
            Json centre = ToJson(kGround + Vec2(cell) + SizeOf(thing) / 2.0f);
            centre.Set("z", 0);
            // "ObjectData" holds JSON as text inside the JSON, hence the inner Dump.
            objects.emplace_back(Json::Members{
                {"SrcId", id},
                {"ObjectData", Json(Json::Members{{"SrcId", id}, {"Position", centre}}).Dump()}});
        }
        return objects;
    }

    /// A stretch of the level in front of its background.
    Bytes Thumbnail() {
        // Measured in cells, which at 40 pixels each makes a picture of 640 by 400.
        const Vec2 view(16, 10);
        List<Sticker> stickers;
        // Each layer runs from -8 to 24, so it reaches 8 cells past the view on both sides; only
        // the height differs. They enter the list before the things, from the sky forward.
        for (const auto& [layer, height] :
             {std::pair("sky", 16.f), {"far", 8.f}, {"middle", 10.f}, {"near", 7.5f}})
            stickers.push_back(
                {fmt::format("backgrounds/{}/{}", _sheet.background, layer), {-8, -0.5f, 32, height}});
        for (const auto& [thing, cell] : _placed) {
            const Vec2 corner(cell.x - _sheet.thumbnailAt, cell.y), size = SizeOf(thing);
            // Drops what lies wholly outside the view and keeps what is cut by its edge. With
            // thumbnailAt 10, a thing in column 9 has its corner at -1: two cells wide it reaches
            // 1 and stays, one cell wide it ends at 0 and goes.
            if (corner.x + size.x <= 0 || corner.x >= view.x) continue;
            const Json& thumb = Thing(thing)["palette"]["thumb"];
            // A thing may name one drawing or a list of them. Each is stretched over the thing's
            // full size, in the order of the list.
            for (const Json& drawing : thumb.IsArray() ? thumb.AsArray() : Json::Array{thumb})
                stickers.push_back({drawing.AsString(), {corner.x, corner.y, size.x, size.y}});
        }
        constexpr int kPixelsPerCell = 40;
        return MakeCollage(_project, stickers, view, kPixelsPerCell);
    }

    Project& _project;
    const std::string _name;
    Sheet _sheet;
    // In the order of the form, with cells counted from the level's first column and from the
    // ground up.
    List<Placement> _placed;
    // The columns laid so far, which is also where the next bar begins, and the width of the bar
    // laid last.
    int _length = 0, _barWidth = 0;
    std::unordered_map<std::string, Json> _things;
};

} // namespace

void PackLevels(Project& project) {
    // A Level lasts for one file only, so the things it has composed are not shared with the next.
    for (const Source& source : project.Sources("levels", ".json"))
        source.Blame([&] { Level(project, source).Pack(); });
    Json::Array house;
    for (const Source& source : project.Sources("house_levels", ".json"))
        house.push_back(source.Blame([&] { return Level(project, source).PackForHouse(); }));
    // Written even when there are no house levels, as an empty array.
    const std::string index = Json(std::move(house)).Dump();
    project.builtInFiles.Add(std::string(kHouseFolder) + "index.json", Bytes(index.begin(), index.end()));
}

} // namespace pack
