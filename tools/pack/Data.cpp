/*
 * Moves content that needs little work into the project's drafts and file maps. JSON under "data",
 * "templates" and "bundles" is composed from its pieces first, while files under "builtin" and
 * "package" are taken byte for byte. SVG files of the package are passed over here, and its
 * folders named like archives are packed whole.
 */
#include "pack/Steps.h"

#include "engine/files/Archive.h"

namespace pack {

void PackData(Project& project) {
    for (const Source& source : project.Sources("data", ".json"))
        project.resources.Add(engine::Asset::kAssetKind, source.name, project.Compose(source));
}

void PackTemplates(Project& project) {
    for (const Source& source : project.Sources("templates", ".json"))
        project.resources.Add(engine::Bundle::kTemplateKind, source.name, project.Compose(source));
}

void PackBundles(Project& project) {
    for (const Source& source : project.Sources("bundles", ".json")) {
        const std::string name = source.file.stem();
        // A source "menus/shop" yields two package bundles: "menus/shop/shop" with the template,
        // and "menus/shop/root" with a manifest that lists "shop" with an empty array.
        project.packageBundles.GetOrAdd(source.name + "/" + name)
            .Add(engine::Bundle::kTemplateKind, name, project.Compose(source));
        project.packageBundles.GetOrAdd(source.name + "/root")
            .Add("manifest", "manifest", Json(Json::Members{{name, Json::Array()}}));
    }
}

void PackFiles(Project& project) {
    const Path builtIn = project.ContentRoot() / "builtin";
    for (const Path& file : engine::Files::Below(builtIn))
        project.builtInFiles.Add(file.generic_string(), engine::Files::Read(builtIn / file).value());

    const Path root = project.ContentRoot() / "package";
    for (const Path& file : engine::Files::Below(root)) {
        const std::string name = file.generic_string();
        if (file.extension() == ".svg") continue;
        // A folder appears here once for each file below it. For "a/b.zip/c.json" the name is cut
        // to "a/b", the key of the archive without its extension. The first such file packs the
        // whole folder, and the rest find the key taken.
        if (const std::size_t folder = name.find(".zip/"); folder == name.npos)
            project.packageFiles.Add(name, engine::Files::Read(root / file).value());
        else if (const std::string archive = name.substr(0, folder); !project.packageFiles.Contains(archive))
            project.packageFiles.Add(archive, engine::Archive::PackFolder(root / (archive + ".zip")));
    }
}

} // namespace pack
