/*
 * Spreads each thing's file over the tables, the block bundle and the thumbnails. A Thing uses up
 * its JSON: every step takes out the keys it understands, and what is left at the end is handed to
 * AddRows as fragments under table names, so a misspelt key fails as an unknown table. Clips and
 * palette pages are looked up by name, so the tables with those rows must be loaded beforehand.
 * When all things are packed, the palette's rows are sorted.
 */
#include "pack/Steps.h"
#include "pack/art/Thumbnail.h"

#include <unordered_set>

namespace pack {
namespace {

using engine::Fail;

constexpr auto kBlockBundle = "storage/package/block/block_root";
constexpr auto kThumbnailFolder = "storage/image/thumb/";
// The order matters: a mode's position gives its flag in the palette and its place in
// "ModeConfigList". The names also form the keys "inParkour", "inFree" and "inShooter".
constexpr std::array<std::string_view, 3> kModes{"Parkour", "Free", "Shooter"};

/// Puts the thing's source id wherever its file says "$id".
void FillInId(Json& json, const Json& id) {
    // Only a value that is exactly "$id" is replaced, not one that merely contains it, and keys
    // are left alone.
    if (json == "$id") json = id;
    if (json.IsArray())
        for (Json& item : json.AsArray()) FillInId(item, id);
    if (json.IsObject())
        for (auto& member : json.AsObject()) FillInId(member.second, id);
}

// Lets a file give a single value where a list is expected: "Free" is read as ["Free"].
Json::Array ListOf(const Json& json) { return json.IsArray() ? json.AsArray() : Json::Array{json}; }

/// Spreads one file, as docs/things.md explains it, over the tables, the block bundle and the thumbnails.
class Thing {
public:
    Thing(Project& project, const Source& source, Json json)
        : _project(project), _source(source), _json(std::move(json)), _id(Take("id")) {
        FillInId(_json, _id);
    }

    void Pack(const std::unordered_set<std::string>& terms) {
        // The order is free except that the loop over the remaining keys must come last.
        PackTemplate();
        PackBehaviour();
        PackSounds();
        if (const Json palette = Take("palette"); !palette.IsNull()) PackPaletteEntry(palette, terms);
        for (const auto& [table, fragment] : _json.AsObject()) _project.AddRows(table, fragment);
    }

private:
    // Removes the key even when the fallback is used, so that it is not taken for a table later. A
    // null counts as absent.
    Json Take(std::string_view key, Json fallback = {}) {
        Json value = _json[key].IsNull() ? std::move(fallback) : _json[key];
        _json.Remove(key);
        return value;
    }

    // Wraps the row as a fragment with a list of one, which merging appends to the table's list.
    void AddRow(const std::string& table, const char* list, Json::Members row) {
        _project.AddRows(table, Json::Members{{list, Json::Array{Json(std::move(row))}}});
    }

    // The result refers into the table itself, so it must not be used after rows have been added
    // there.
    const Json& RowNamed(const char* table, const char* list, const Json& name) const {
        for (const Json& row : _project.tables.At(table)[list].AsArray())
            if (row["Name"] == name) return row;
        Fail("{} has no row named {}", table, name.Dump());
    }

    void PackTemplate() {
        // Taken before the early return, or a thing with a size but no template would leave "size"
        // behind as a table name.
        const List<Json> size = Take("size", Json::Array{1, 1}).AsArray();
        const Json tree = Take("template");
        if (tree.IsNull()) return;
        _project.packageBundles.GetOrAdd(kBlockBundle).Add(engine::Bundle::kTemplateKind, _source.name, tree);
        // A thing that brings rows of its own for this table does without the standard one.
        if (!_json["resource_list_data"].IsNull()) return;
        AddRow("resource_list_data", "ObjectResourceItemDatas",
               {{"Id", _id},
                {"Location", 1},
                {"Path", _source.name},
                {"Width", size[0]},
                {"Height", size[1]},
                {"Length", 1}});
    }

    void PackBehaviour() {
        constexpr int kNoLimit = 100'000;
        // "config" and "limit" are taken only along with a type. Without one they stay in the JSON
        // and reach AddRows as if they were tables. The same holds for "center" without
        // "collider", and for the changes of the modes without "settings".
        if (const Json type = Take("type"); !type.IsNull())
            AddRow("edit_source_list_data", "SourceList",
                   {{"SrcId", _id},
                    {"Description", _source.name},
                    {"Type", type},
                    {"ConfigData", Take("config")},
                    {"LimitCount", Take("limit", kNoLimit)}});
        if (Json size = Take("collider"); !size.IsNull()) {
            // A flat size gets a depth of one: [2, 3] becomes [2, 3, 1].
            if (size.AsArray().size() == 2) size.Push(1);
            AddRow(
                "collider_data", "ColliderList",
                {{"SrcId", _id}, {"ColliderSize", size}, {"ColliderCenter", Take("center", Json::Array())}});
        }
        const Json common = Take("settings");
        if (common.IsNull()) return;
        Json::Array byMode;
        for (const std::string_view mode : kModes) {
            // Every mode starts from a copy of the common settings. Its changes then replace whole
            // values key by key, without merging what is nested in them.
            Json& settings = byMode.emplace_back(common);
            const Json changes = Take(fmt::format("in{}", mode), Json::Members());
            for (const auto& [key, value] : changes.AsObject()) settings.Set(key, value);
        }
        AddRow("physic_config_data", "ConfigItems", {{"SrcId", _id}, {"ModeConfigList", byMode}});
    }

    void PackSounds() {
        Json::Array items;
        const Json sounds = Take("sounds", Json::Members());
        for (const auto& [event, name] : sounds.AsObject())
            items.emplace_back(Json::Members{{"Event", event},
                                             {"AudioSourceId", RowNamed("audio_data", "Datas", name)["Id"]}});
        // A thing without sounds gets no row.
        if (!items.empty()) AddRow("audio_data", "blockAudios", {{"SourceId", _id}, {"items", items}});
    }

    // The palette is a copy, because the fields that are used up get removed from it.
    void PackPaletteEntry(Json palette, const std::unordered_set<std::string>& terms) {
        const Json& page = RowNamed("page_data", "datas", "page_" + palette["page"].AsString());
        // Only the file's own name counts, not its folders: things/traps/saw.json needs the terms
        // "thing_saw" and "thing_saw_about".
        const std::string name = "thing_" + _source.file.stem().string();
        // Named by the id, which is how the starter groups find the picture again.
        const std::string thumbnail = _id.Dump() + ".png";
        for (const std::string& term : {name, name + "_about"})
            if (!terms.contains(term)) Fail("there is no term \"{}\"", term);
        _project.packageFiles.Add(
            kThumbnailFolder + thumbnail,
            MakeThumbnail(_project, engine::FromJson<List<std::string>>(ListOf(palette["thumb"]))));

        // The flag of the first mode is 2.
        int modes = 0;
        // The flags are 2, 4 and 8 in the order of kModes. "Parkour" with "Shooter" gives 2 + 8 =
        // 10, and a palette without "modes" gets all three, 14.
        for (std::size_t mode = 0; mode < kModes.size(); ++mode)
            if (palette["modes"].IsNull() ||
                std::ranges::count(ListOf(palette["modes"]), std::string(kModes[mode])))
                modes |= 2 << mode;
        Json entry = Json::Members{{"PageId", page["Id"]},   {"PageName", page["Name"]},
                                   {"SrcId", _id},           {"Thumb", thumbnail},
                                   {"PickType", page["Id"]}, {"PickKey", page["Name"]},
                                   {"NameKey", name},        {"DescriptionKey", name + "_about"},
                                   {"levelMode", modes}};
        // What remains after these goes into the row as it is, and can replace any of the fields
        // set above.
        for (const char* used : {"page", "thumb", "modes"}) palette.Remove(used);
        for (const auto& [field, value] : palette.AsObject()) entry.Set(field, value);
        AddRow("edit_source_page_list", "SourceList", entry.AsObject());
    }

    Project& _project;
    const Source& _source;
    // Must be declared before `_id`, whose initialiser takes the id out of it.
    Json _json;
    const Json _id;
};

} // namespace

void PackThings(Project& project) {
    // Makes the bundle exist even if no thing has a template.
    project.packageBundles.GetOrAdd(kBlockBundle);
    std::unordered_set<std::string> terms;
    // Only the English terms are looked at here.
    for (const Source& source : project.Sources("translations/en", ".json")) {
        const Json texts = source.ReadJson();
        for (const auto& [term, text] : texts.AsObject()) terms.insert(term);
    }

    // Which file took each id first, so that the error for a duplicate can name it.
    Map<std::int64_t, std::string> owners;
    for (const Source& source : project.Sources("things", ".json")) {
        const Json thing = project.Compose(source);
        source.Blame([&] {
            const std::int64_t id = thing["id"].AsInt();
            if (!owners.TryAdd(id, source.name)) Fail("the source id {} belongs to {}", id, owners.At(id));
            Thing(project, source, thing).Pack(terms);
        });
    }

    // The palette shows its pages, and the entries of each, in the order of their ids.
    if (Json* palette = project.tables.Find("edit_source_page_list");
        palette && (*palette)["SourceList"].IsArray())
        std::ranges::stable_sort(
            palette->Set("SourceList", (*palette)["SourceList"]).AsArray(), {},
            [](const Json& entry) { return std::pair(entry["PageId"].AsInt(), entry["SrcId"].AsInt()); });
}

} // namespace pack
