/*
 * Loads the configuration tables with their fragments, and later puts each finished table into the
 * package's bundle and, as JSON text, among the built-in files.
 */
#include "pack/Steps.h"

namespace pack {

constexpr auto kTableBundle = "storage/data/config_data";

void ReadTables(Project& project) {
    const List<Source> sources = project.Sources("tables", ".json");
    for (const Source& source : sources)
        if (source.name.find('/') == source.name.npos) project.tables.Add(source.name, source.ReadJson());
    // A second pass, because AddRows needs the table to exist. Only the first folder counts:
    // "shop/hats/summer" is merged into "shop".
    for (const Source& source : sources)
        if (const std::size_t slash = source.name.find('/'); slash != source.name.npos) {
            const Json fragment = source.ReadJson();
            source.Blame([&] { project.AddRows(source.name.substr(0, slash), fragment); });
        }
}

void PackTables(Project& project) {
    BundleDraft& bundle = project.packageBundles.GetOrAdd(kTableBundle);
    for (const auto& [name, table] : project.tables) {
        bundle.Add(engine::Asset::kAssetKind, name, table);
        // The local server reads its prices and rewards from these.
        const std::string text = table.Dump();
        project.builtInFiles.Add("tables/" + name + ".json", Bytes(text.begin(), text.end()));
    }
}

} // namespace pack
