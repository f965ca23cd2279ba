#include "pack/Steps.h"

namespace pack {
namespace {

constexpr auto kTableBundle = "storage/data/config_data";
constexpr auto kBlockBundle = "storage/package/block/block_root";

void MergeIntoTable(Project& project, const std::string& table, const Json& fragment) {
    if (!project.tables.Contains(table)) engine::Fail("there is no table \"{}\"", table);
    MergeFragment(project.tables.At(table), fragment);
}

/// Puts the thing's source id wherever its file says "$id".
void FillInId(Json& json, const Json& id) {
    if (json == "$id") json = id;
    if (json.IsArray())
        for (Json& item : json.AsArray()) FillInId(item, id);
    if (json.IsObject())
        for (auto& member : json.AsObject()) FillInId(member.second, id);
}

} // namespace

void ReadTables(Project& project) {
    const List<Source> sources = project.Sources("tables", ".json");
    for (const Source& source : sources)
        if (source.name.find('/') == source.name.npos) project.tables.Add(source.name, source.ReadJson());
    for (const Source& source : sources)
        if (const std::size_t slash = source.name.find('/'); slash != source.name.npos) {
            const Json fragment = source.ReadJson();
            source.Blame([&] { MergeIntoTable(project, source.name.substr(0, slash), fragment); });
        }
}

void PackThings(Project& project) {
    BundleDraft& blocks = project.packageBundles.GetOrAdd(kBlockBundle);
    Map<std::int64_t, std::string> owners;
    for (const Source& source : project.Sources("things", ".json")) {
        Json thing = project.Compose(source);
        source.Blame([&] {
            const Json id = thing["id"];
            if (!owners.TryAdd(id.AsInt(), source.name))
                engine::Fail("the source id {} belongs to {}", id.AsInt(), owners.At(id.AsInt()));
            FillInId(thing, id);
            for (const auto& [key, value] : thing.AsObject()) {
                if (key == "template")
                    blocks.Add(engine::Bundle::kTemplateKind, source.name, value);
                else if (key != "id")
                    MergeIntoTable(project, key, value);
            }
        });
    }
}

void PackTables(Project& project) {
    BundleDraft& bundle = project.packageBundles.GetOrAdd(kTableBundle);
    for (const auto& [name, table] : project.tables) bundle.Add(engine::Asset::kAssetKind, name, table);
}

} // namespace pack
