#include "support/HostilePackages.h"

#include "economy/player_shop/PlayerShopPackage.h"
#include "engine/files/Archive.h"
#include "engine/files/Compression.h"
#include "engine/reflect/Json.h"
#include "engine/render/Picture.h"
#include "levels/files/LevelLimits.h"
#include "objects/logic/boss/AnimatorData.h"
#include "objects/model/records/TriggerRecords.h"
#include "support/OnlineSteps.h"

#include <fmt/format.h>

#include <random>

namespace Script {
namespace {

using engine::Archive, engine::Json, engine::List;

Json Record(const List<Archive::Entry>& entries, std::string_view name) {
    return Json::Parse(engine::AsText(std::ranges::find(entries, name, &Archive::Entry::name)->bytes));
}

void Put(List<Archive::Entry>& entries, const std::string& name, std::string_view text) {
    const auto entry = std::ranges::find(entries, name, &Archive::Entry::name);
    const engine::Bytes bytes(text.begin(), text.end());
    if (entry == entries.end())
        entries.push_back({name, bytes});
    else
        entry->bytes = bytes;
}

/// The first level of the house with one record changed.
engine::Bytes WithRecord(std::string_view name, const std::function<void(Json&)>& change) {
    List<Archive::Entry> entries = Archive::Read(PlayableLevelPackage());
    Json record = Record(entries, name);
    change(record);
    Put(entries, std::string(name), record.Dump());
    return Archive::Pack(entries);
}

/// With more objects of that kind, each of whose records is that text.
engine::Bytes WithObjects(int srcId, const std::string& record, int count = 1) {
    return WithRecord("data.qvd", [&](Json& stage) {
        Json::Array objects = stage["ObjectDataList"].AsArray();
        objects.insert(objects.end(), count, Json::Members{{"SrcId", srcId}, {"ObjectData", record}});
        stage.Set("ObjectDataList", std::move(objects));
    });
}

/// With one more object, whose record is that text.
engine::Bytes WithObject(const std::string& record) { return WithObjects(250, record); }

/// The record of a group, with as many members of that kind as it is told, each of whose records is that
/// text.
std::string Group(int count, int srcId, const std::string& member) {
    const Json members(Json::Array(count, Json::Members{{"Item1", srcId}, {"Item2", member}}));
    return Json(Json::Members{{"SrcId", 9999}, {"BlockGroupData", members.Dump()}}).Dump();
}

engine::Bytes WithTrack(const std::function<void(Json&)>& change) {
    return WithRecord("info.qvi", [&](Json& info) {
        Json music = info["AudioSavedInfoData"];
        change(music);
        info.Set("AudioSavedInfoData", std::move(music));
    });
}

/// With one more file.
engine::Bytes WithEntry(const std::string& name, std::string_view text) {
    List<Archive::Entry> entries = Archive::Read(PlayableLevelPackage());
    entries.push_back({name, engine::Bytes(text.begin(), text.end())});
    return Archive::Pack(entries);
}

engine::Bytes WithStageText(std::string_view members) {
    List<Archive::Entry> entries = Archive::Read(PlayableLevelPackage());
    std::string text = Record(entries, "data.qvd").Dump();
    text.insert(1, members);
    Put(entries, "data.qvd", text);
    return Archive::Pack(entries);
}

/// The checksum of every file changed, in its own head and in the archive's list.
engine::Bytes WithBadChecksums(engine::Bytes bytes) {
    const auto flip = [&](std::string_view signature, std::size_t checksumAt) {
        const std::string_view text = engine::AsText(bytes);
        for (std::size_t at = text.find(signature); at != text.npos; at = text.find(signature, at + 1))
            bytes[at + checksumAt] ^= 0xFF;
    };
    flip(std::string_view("PK\3\4", 4), 14);
    flip(std::string_view("PK\1\2", 4), 16);
    return bytes;
}

/// The same names in the archive's own bytes: the library that packs refuses to write a name twice.
engine::Bytes Renamed(List<Archive::Entry> entries, std::string_view from, std::string_view to) {
    engine::Bytes bytes = Archive::Pack(entries);
    const std::string_view text = engine::AsText(bytes);
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + 1))
        std::ranges::copy(to, bytes.begin() + static_cast<std::ptrdiff_t>(at));
    return bytes;
}

} // namespace

std::vector<HostilePackage> HostilePackages() {
    const List<Archive::Entry> house = Archive::Read(PlayableLevelPackage());
    std::vector<HostilePackage> packages;
    const auto add = [&](std::string fault, engine::Bytes bytes, std::string term) {
        packages.push_back({std::move(fault), std::move(bytes), std::move(term)});
    };
    add("a start far to the right",
        WithRecord("data.qvd",
                   [](Json& stage) { stage.Set("BornPoint", Json::Parse(R"({"x":1e39,"y":2})")); }),
        "level_refused_placement");
    add("a start at no number",
        WithRecord("data.qvd",
                   [](Json& stage) { stage.Set("BornPoint", Json::Parse(R"({"x":"NaN","y":2})")); }),
        "level_refused_placement");
    add("an object at no number", WithObject(R"({"SrcId":250,"Position":{"x":"NaN","y":3,"z":0}})"),
        "level_refused_placement");
    add("a runner that falls at no speed",
        WithRecord("player.qvp", [](Json& player) { player.Set("Gravity", "-Infinity"); }),
        "level_refused_placement");
    add("a group member at no number", WithObjects(9999, Group(1, 82, R"({"SrcId":82,"zoomingRate":"NaN"})")),
        "level_refused_placement");
    add("a group member turned beyond a number",
        WithObjects(9999, Group(1, 250, R"({"SrcId":250,"Rotation":{"x":0,"y":0,"z":-1e39}})")),
        "level_refused_placement");
    add("a runner that leaves the stage",
        WithRecord("player.qvp",
                   [](Json& player) {
                       player = Json::Parse(
                           R"({"SpeedLevel":99999,"Gravity":1e38,"SpeedUpRate":-1e30,"JumpHeight":-1})");
                   }),
        "level_refused_placement");
    add("an end before the stage",
        WithRecord("data.qvd", [](Json& stage) { stage.Set("MaxRightColumn", -5); }),
        "level_refused_placement");
    const std::string picture = R"({"SrcId":702,"ImageSize":{"x":4000,"y":128}})";
    add("fifty pictures larger than the stage", WithObjects(702, picture, 50), "level_refused_large");
    add("a group of pictures larger than the stage", WithObjects(9999, Group(656, 702, picture)),
        "level_refused_large");
    add("more group members than the stage has cells",
        WithObjects(9999, Group(673, 250, R"({"SrcId":250})"), 340), "level_refused_large");
    // A kind more than the editor lets a level hold, whose every object the game pays for in each frame: the
    // table gives turrets 50 and each boss 3.
    add("a turret more than a level holds", WithObjects(620, R"({"SrcId":620})", 51), "level_refused_large");
    add("a group holding a boss more than a level holds",
        WithObjects(9999, Group(4, 641, R"({"SrcId":641})")), "level_refused_large");
    add("a million objects",
        WithRecord("data.qvd",
                   [](Json& stage) {
                       Json::Array objects(1'000'000,
                                           Json::Members{{"SrcId", 250}, {"ObjectData", R"({"SrcId":250})"}});
                       stage.Set("ObjectDataList", std::move(objects));
                   }),
        "level_refused_large");
    add("more columns than a stage has",
        WithRecord("data.qvd", [](Json& stage) { stage.Set("MaxRightColumn", 1 << 30); }),
        "level_refused_large");
    std::string numbers = R"("AudioWaveForm":[)";
    for (int number = 0; number < 10'000'000; ++number) numbers += "0,";
    numbers.back() = ']';
    add("ten million numbers", WithStageText(numbers + ","), "level_refused_large");
    std::string bomb = R"("Unknown":[)";
    for (int object = 0; object < 3'000'000; ++object) bomb += "{},";
    bomb.back() = ']';
    add("a bomb of empty objects", WithStageText(bomb + ","), "level_refused_large");
    // Texts beyond the bounds of what the editor writes: one object's, and the level's together.
    const auto textBlock = [](std::int64_t bytes) {
        return Json(Json::Members{{"SrcId", 90},
                                  {"BlockText", std::string(static_cast<std::size_t>(bytes), 'a')}})
            .Dump();
    };
    add("a text block of almost four megabytes", WithObjects(90, textBlock((4 << 20) - 1024)),
        "level_refused_large");
    // Beyond what a package unpacks to, in bytes and in files.
    add("thirty-one text blocks of almost four megabytes", WithObjects(90, textBlock((4 << 20) - 1024), 31),
        "level_refused_large");
    // Beyond what a package takes as it arrives, however little it unpacks to.
    std::mt19937 noise(66);
    std::string unpackable(LevelLimits::kArchive.packedBytes, '\0');
    for (char& byte : unpackable) byte = static_cast<char>(noise());
    add("a package larger than a package may be", WithEntry("image/noise.qvt", unpackable),
        "level_refused_large");
    List<Archive::Entry> crowded = house;
    for (int picture = 0; crowded.Count() <= LevelLimits::kArchive.entries; ++picture)
        crowded.push_back({fmt::format("image/{}.qvt", picture), {}});
    add("more files than a package holds", Archive::Pack(crowded), "level_refused_large");
    // Words that the panel does not write, a letter more than it does, on the stage and in a group.
    const std::string wider = textBlock(TextBlockData::kLinesWidth + 1);
    add("a text block saying a letter more than its panel writes", WithObjects(90, wider),
        "level_refused_large");
    add("a group member saying a letter more than its panel writes", WithObjects(9999, Group(1, 90, wider)),
        "level_refused_large");
    // Pieces of composite blocks written shorter than the editor writes any, each of which the game builds.
    const auto composite = [](std::int64_t pieces, std::string_view piece = "{}") {
        const Json::Array texts(static_cast<std::size_t>(pieces), Json(std::string(piece)));
        return Json(Json::Members{{"SrcId", 720}, {"json", Json(texts).Dump()}}).Dump();
    };
    const std::int64_t mostPieces = LevelLimits::kTextBytesOfAnObject / LevelLimits::kTextBytesOfAPiece;
    // Of pieces that the game cannot read, which cover no cells, as many as a block holds.
    add("composite blocks whose texts together pass the level's bound",
        WithObjects(
            720, composite(mostPieces, "a broken piece"),
            static_cast<int>(LevelLimits::kTextBytes / (mostPieces * LevelLimits::kTextBytesOfAPiece)) + 1),
        "level_refused_large");
    add("a composite block of more short pieces than an object holds",
        WithObjects(720, composite(mostPieces + 1)), "level_refused_large");
    add("composite blocks whose short pieces together cover more cells than a level's pieces may",
        WithObjects(720, composite(mostPieces), static_cast<int>(LevelLimits::kPieceCells / mostPieces) + 1),
        "level_refused_large");
    // Few pieces, each far larger than the editor makes one: each is drawn whole where it is in view.
    add("a composite block of pieces too large for a level together",
        WithObjects(720, composite(2, R"({"transformComponentData":{"scale":{"x":90,"y":90}}})")),
        "level_refused_large");
    add("a composite block of a piece of a size that is not finite",
        WithObjects(720, composite(1, R"({"transformComponentData":{"scale":{"x":1e39,"y":1}}})")),
        "level_refused_large");
    // Values in members that no kind has, which the game parses at each reading.
    const auto pad = [](int zeros) {
        std::string member = R"("Pad":[)";
        for (int zero = 0; zero < zeros; ++zero) member += "0,";
        member.back() = ']';
        return member;
    };
    const std::string zeros = pad(100);
    const std::string paddedCoin = fmt::format(R"({{"SrcId":250,{}}})", zeros);
    add("a coin holding more values than a coin's record", WithObject(paddedCoin), "level_refused_large");
    add("a group member holding more values than its kind's record",
        WithObjects(9999, Group(1, 250, paddedCoin)), "level_refused_large");
    // A length that only some kinds read, which makes a coin no longer and lets it hold no more.
    add("a coin of a length that no coin has, holding the values of its cells",
        WithObject(fmt::format(R"({{"SrcId":250,"Length":99,{}}})", pad(300))), "level_refused_large");
    std::string paddedGroup = Group(1, 250, R"({"SrcId":250})");
    paddedGroup.insert(1, zeros + ",");
    add("a group holding more values than a group of its members' cells", WithObjects(9999, paddedGroup),
        "level_refused_large");
    // Texts in members that no kind reads, which the game parses as it parses those that it reads.
    const auto unreadText = [](std::int64_t bytes) {
        return Json(Json::Members{{"SrcId", 250}, {"Pad", std::string(static_cast<std::size_t>(bytes), 'a')}})
            .Dump();
    };
    add("a coin holding a text that no kind reads, past an object's bound on texts",
        WithObject(unreadText(LevelLimits::kTextBytesOfAnObject)), "level_refused_large");
    add("a group member holding a text that no kind reads, past an object's bound on texts",
        WithObjects(9999, Group(1, 250, unreadText(LevelLimits::kTextBytesOfAnObject))),
        "level_refused_large");
    add("coins whose texts that no kind reads together pass the level's bound on texts",
        WithObjects(250, unreadText(LevelLimits::kTextBytesOfAnObject - 3),
                    static_cast<int>(LevelLimits::kTextBytes / LevelLimits::kTextBytesOfAnObject) + 1),
        "level_refused_large");
    add("an object of a source that the game does not have, past an object's bound on texts",
        WithObjects(
            7777, Json(Json::Members{{"Said", std::string(LevelLimits::kTextBytesOfAnObject, 'a')}}).Dump()),
        "level_refused_large");
    // A node more than the boss's motion editor draws.
    const auto motion = Make<AnimatorData>();
    motion->animationPathPoints = {Make<AnimationPathPoint>(), Make<AnimationPathPoint>()};
    motion->animationPathPoints[0]->path.assign(LevelLimits::kMotionNodes - 1, Vec3(1, 2, 0));
    add("a boss moving along a node more than its motion editor draws",
        WithObjects(642, Json(Json::Members{{"SrcId", 642}, {"json", engine::ToJsonText(motion)}}).Dump()),
        "level_refused_large");
    // Larger than the editor makes each: a cell beyond its longest span, or beyond its largest model.
    add("a boardwalk a cell longer than the editor stretches one",
        WithObjects(43, R"({"SrcId":43,"Length":25})"), "level_refused_large");
    add("a terrace a row taller than the editor stretches one",
        WithObjects(44, R"({"SrcId":44,"Column":15,"Row":10})"), "level_refused_large");
    add("a rope a column longer than the editor stretches one",
        WithObjects(48, R"({"SrcId":48,"StartPoint":{"x":0,"y":0},"EndPoint":{"x":25,"y":0}})"),
        "level_refused_large");
    add("a group member of a picture larger than its largest model",
        WithObjects(9999, Group(1, 702, R"({"SrcId":702,"ImageSize":{"x":5,"y":4}})")),
        "level_refused_large");
    // Each of a layer's cells holds one object, and a group's members lie on its own cells.
    const std::string longestWalk = R"({"SrcId":43,"Length":24})";
    add("boardwalks of the editor's longest covering more cells than their layer has",
        WithObjects(43, longestWalk, 90'000 / 25 + 1), "level_refused_large");
    add("groups of boardwalks whose members cover more cells than the groups' layer has",
        WithObjects(9999, Group(40, 43, longestWalk), 90'000 / (40 * 25) + 1), "level_refused_large");
    // The editor puts one object on each cell of a layer.
    add("a thousand falling rocks on one cell",
        WithObjects(220, R"({"SrcId":220,"Position":{"x":20.5,"y":5.5,"z":0}})", 1000),
        "level_refused_overlap");
    // The editor places everything on the stage, a group's members where the group puts them.
    const auto groupAt = [](Vec2 centre, const Json::Array& members) {
        return Json(Json::Members{{"SrcId", 9999},
                                  {"Position", Json::Members{{"x", centre.x}, {"y", centre.y}, {"z", 0}}},
                                  {"BlockGroupData", Json(members).Dump()}})
            .Dump();
    };
    const auto block = [](Vec2 centre) {
        return Json::Members{{"Item1", 1},
                             {"Item2", fmt::format(R"({{"SrcId":1,"Position":{{"x":{},"y":{},"z":0}}}})",
                                                   centre.x, centre.y)}};
    };
    add("a block off the stage", WithObjects(1, R"({"SrcId":1,"Position":{"x":-49.5,"y":5.5,"z":0}})"),
        "level_refused_placement");
    add("a group anchored off the stage", WithObjects(9999, groupAt({-49.5f, 5.5f}, {block({0.5f, 0.5f})})),
        "level_refused_placement");
    Json::Array wide;
    for (int at = 0; at < 1000; ++at) wide.push_back(block(Vec2(at % 100, at / 100) + 0.5f));
    add("a group on the stage whose members reach off it", WithObjects(9999, groupAt({20, 10}, wide)),
        "level_refused_placement");
    add("a backdrop of more pixels than the import takes",
        WithEntry("image/background/dusk.png", engine::AsText(engine::Picture({4097, 4096}).EncodePng())),
        "level_refused_large");
    add("an object nested deep", WithObject(std::string(40, '[') + std::string(40, ']')),
        "level_refused_large");
    add("a stage of the wrong kind",
        WithRecord("data.qvd", [](Json& stage) { stage.Set("ObjectDataList", Json::Members{{"a", 1}}); }),
        "level_refused_damaged");
    add("a runner of the wrong kind", WithRecord("player.qvp", [](Json& player) { player = Json::Array{1}; }),
        "level_refused_damaged");
    add("a track that leaves its folder",
        WithTrack([](Json& music) { music.Set("Md5", "../../../../storage/audio/x"); }),
        "level_refused_music");
    add("a track named into another folder",
        WithTrack([](Json& music) { music.Set("Name", "../Default.mp3"); }), "level_refused_music");
    List<Archive::Entry> doubled = house;
    doubled.push_back({"data.qvX", engine::Bytes{'{', '}'}});
    add("a name twice", Renamed(doubled, "data.qvX", "data.qvd"), "level_refused_damaged");
    add("a name with a dot folder", WithEntry("./data.qvd", "{}"), "level_refused_damaged");
    add("a file that is a folder too", WithEntry("data.qvd/x", "{}"), "level_refused_damaged");
    add("a file named as a folder", WithEntry("image\\", "{}"), "level_refused_damaged");
    // Written as the library that packs would not write them.
    const auto withOddName = [&](std::string_view written, std::string_view name) {
        List<Archive::Entry> entries = house;
        entries.push_back({std::string(written), engine::Bytes{'{', '}'}});
        return Renamed(entries, written, name);
    };
    add("a name that climbs out of the folder", withOddName("aa/data.qvd", "../data.qvd"),
        "level_refused_damaged");
    add("an absolute name", withOddName("adata.qvd", "/data.qvd"), "level_refused_damaged");
    add("a name that climbs out with backslashes", WithEntry("..\\..\\data.qvd", "{}"),
        "level_refused_damaged");
    // Longer than a value of a reason that a peer reads, which is cut short for it.
    add("a long name that climbs out",
        WithEntry("..\\" + std::string(200, 'a') + "\\" + std::string(200, 'b'), "{}"),
        "level_refused_damaged");
    const engine::Bytes whole = PlayableLevelPackage();
    add("no zip at all", engine::Bytes(whole.size(), 'z'), "level_refused_damaged");
    add("an empty package", {}, "level_refused_damaged");
    add("a package cut short", engine::Bytes(whole.begin(), whole.begin() + std::ssize(whole) / 2),
        "level_refused_damaged");
    add("a package of a bad checksum", WithBadChecksums(whole), "level_refused_damaged");
    add("a name too long for a file", WithEntry("image/" + std::string(256, 'a'), "{}"),
        "level_refused_damaged");
    add("a thumbnail that is no picture", WithEntry("image/level_thumb_l", "PNG"), "");
    add("a built-in track that the game does not have", WithTrack([](Json& music) {
            music.Set("AudioFileType", 1);
            music.Set("Name", "Nowhere.mp3");
        }),
        "");
    {
        // Silence packs small, whatever it unpacks to.
        List<Archive::Entry> carried = Archive::Read(WithTrack([](Json& music) {
            music.Set("AudioFileType", 4);
            music.Set("Md5", std::string(32, 'c'));
            music.Set("Name", "Hush.wav");
        }));
        carried.push_back(
            {"audio/" + std::string(32, 'c') + ".wav", engine::Bytes(LevelLimits::kTrackBytes + 1, 0)});
        add("a carried track larger than a track may be", Archive::Pack(carried), "level_refused_large");
    }
    add("a track that no one uploaded", WithTrack([](Json& music) {
            music.Set("AudioFileType", 4);
            music.Set("Md5", std::string(32, 'e'));
        }),
        "");
    return packages;
}

engine::Bytes GoodsPackage(const std::vector<List<UTuple<int, std::string>>>& groups) {
    Json::Array written;
    for (const List<UTuple<int, std::string>>& members : groups)
        written.emplace_back(Json::Members{{"BlockList", engine::ToJson(members)}, {"Thumb", "goods.qvt"}});
    const std::string text = Json(std::move(written)).Dump();
    return engine::Compression::Compress(engine::AsBytes(text), engine::Compression::Format::Gzip);
}

List<UTuple<int, std::string>> GroupTallerThanTheStage() {
    return {{1, R"({"SrcId":1,"Position":{"x":0.5,"y":0.5,"z":0}})"},
            {1, R"({"SrcId":1,"Position":{"x":0.5,"y":30.5,"z":0}})"}};
}

std::vector<HostileGoods> HostileGoodsPackages() {
    using Members = List<UTuple<int, std::string>>;
    std::vector<HostileGoods> goods;
    const auto add = [&](std::string fault, Members members) {
        goods.push_back({std::move(fault), GoodsPackage({{{1, R"({"SrcId":1})"}}, std::move(members)})});
    };
    // Each group is built whole when it is placed: the goods' own bound on what they unpack to is far above.
    add("a million tiny records", Members(1'000'000, {250, "{}"}));
    add("more members than a level holds objects", Members(100'000, {250, R"({"SrcId":250})"}));
    add("a turret more than a level holds", Members(51, {620, R"({"SrcId":620})"}));
    add("a member at no number", {{82, R"({"SrcId":82,"zoomingRate":"NaN"})"}});
    add("a member saying a letter more than its panel writes",
        {{90,
          Json(Json::Members{{"SrcId", 90}, {"BlockText", std::string(TextBlockData::kLinesWidth + 1, 'a')}})
              .Dump()}});
    add("a member of a picture larger than its largest model",
        {{702, R"({"SrcId":702,"ImageSize":{"x":5,"y":4}})"}});
    add("members whose records pass what a group's record holds",
        Members(5, {250, Json(Json::Members{{"SrcId", 250}, {"Name", std::string(1 << 20, 'a')}}).Dump()}));
    const Json::Array large(2, Json(std::string(R"({"transformComponentData":{"scale":{"x":90,"y":90}}})")));
    add("a composite block of pieces too large for a level together",
        {{720, Json(Json::Members{{"SrcId", 720}, {"json", Json(large).Dump()}}).Dump()}});
    // Blanks between the brackets of an empty list, a byte past what a package unpacks to.
    std::string blank = "[" + std::string(player_shop::kLargestPackage - 1, ' ') + "]";
    goods.push_back(
        {"more than a package unpacks to",
         engine::Compression::Compress(engine::AsBytes(blank), engine::Compression::Format::Gzip)});
    goods.push_back({"no package at all", engine::Bytes{'n', 'o'}});
    // More bytes than goods are sent in, however little they unpack to.
    std::mt19937 noise(73);
    std::string letters(player_shop::kLargestSentPackage * 3 / 2, 'a');
    for (char& letter : letters) letter = static_cast<char>('0' + noise() % 64);
    add("more bytes than goods are sent in",
        {{250, Json(Json::Members{{"SrcId", 250}, {"Name", std::move(letters)}}).Dump()}});
    return goods;
}

} // namespace Script
