/*
 * Turns SVG drawings into images in two ways. Those under "art" are laid out together on atlas
 * pages, and the project gets a texture for each page and a sprite entry for each placed drawing.
 * Those under "package" become separate PNG files of the package. Encoding goes through the
 * project's cache in both.
 */
#include "engine/render/Sprite.h"
#include "pack/Steps.h"
#include "pack/art/Atlas.h"

namespace pack {
namespace {

Json SpriteEntry(const AtlasPage& page, const AtlasPage::Placement& placement) {
    const Drawing& drawing = *placement.drawing;
    Json entry = engine::ToJson(drawing);
    entry.Set("texture", page.name);
    // A corner of (4, 8) and a size of (32, 16) give the rectangle from (4, 8) to (36, 24).
    entry.Set("rect",
              engine::ToJson(engine::Rect::FromMinMax(placement.corner, placement.corner + drawing.size)));
    return entry;
}

} // namespace

void PackArt(Project& project) {
    const List<Source> sources = project.Sources("art", ".svg");
    List<Drawing> drawings(sources.size());
    // The list already has its full size and each call writes only its own element, so the workers
    // need no lock.
    InParallel(sources.Count(), [&](int index) {
        drawings[index] = Drawing::Read(sources[index], project.ContentRoot() / "art");
    });

    const List<AtlasPage> pages = LayOutPages(drawings);
    List<Bytes> textures(pages.size());
    InParallel(pages.Count(), [&](int index) {
        textures[index] = project.Cached(pages[index].Fingerprint(), [&] { return pages[index].Encode(); });
    });

    // Adding happens on one thread, after the workers are done, since BundleDraft::Add searches
    // and extends a shared list without a lock.
    for (int index = 0; index < pages.Count(); ++index) {
        const AtlasPage& page = pages[index];
        project.resources.Add(engine::Texture::kAssetKind, page.name, std::move(textures[index]));
        for (const AtlasPage::Placement& placement : page.placements)
            project.resources.Add(engine::Sprite::kAssetKind, placement.drawing->source.name,
                                  SpriteEntry(page, placement));
    }
}

void PackPictures(Project& project) {
    for (const Source& source : project.Sources("package", ".svg")) {
        const Drawing drawing = Drawing::Read(source, project.ContentRoot() / "package");
        // The source's name has lost only its last extension, so "icons/star.png.svg" is packed as
        // "icons/star.png". Density and SVG text make up the cache key, and a change in either
        // draws the picture again.
        project.packageFiles.Add(source.name,
                                 project.Cached(fmt::format("picture {} {}", drawing.density, drawing.svg),
                                                [&] { return drawing.Rasterise().EncodePng(); }));
    }
}

} // namespace pack
