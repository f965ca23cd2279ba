/*
 * Builds a Drawing by laying settings over each other: the defaults, then each "folder.json" from
 * the art root downwards, then the attributes of the SVG's root. A later layer replaces only what
 * it mentions, so the order of reading is what makes the nearest setting win. The size and the
 * simplified text are worked out last, and Rasterise needs nothing but these two.
 */
#include "pack/art/Drawing.h"

#include "pack/art/Svg.h"

namespace pack {
namespace {

void ReadFolderSettings(Drawing& drawing, const Path& artRoot) {
    Path folder = artRoot;
    // For "ui/buttons/ok" this looks in the art root, in "ui" and in "ui/buttons". The last step,
    // the drawing's own name, is appended after the final look.
    for (const Path& step : Path(drawing.source.name)) {
        if (const Source settings{"", folder / "folder.json"}; exists(settings.file)) {
            const Json json = settings.ReadJson();
            engine::ReadContext plain;
            settings.Blame([&] { engine::TypeOf<Drawing>().Read(&drawing, json, plain); });
        }
        folder /= step;
    }
}

template <int Count>
void ReadVector(const SvgElement& root, const std::string& attribute, glm::vec<Count, float>& vector) {
    const std::vector<float> numbers = root.Numbers(attribute);
    if (numbers.size() > 1 && numbers.size() != Count)
        engine::Fail("{} takes one number or {}", attribute, Count);
    // One number serves for all components, so a border of "8" becomes (8, 8, 8, 8). Without any
    // number the vector keeps what the folders gave it.
    for (int index = 0; index < Count && !numbers.empty(); ++index)
        vector[index] = numbers[index % numbers.size()];
}

} // namespace

// These are the settings that a "folder.json" can give. The source, the text and the size belong
// to a single drawing and are not among them.
void Drawing::Describe(engine::Type<Drawing>& type) {
    type.Field("pivot", &Drawing::pivot)
        .Field("border", &Drawing::border)
        .Field("pixelsPerUnit", &Drawing::pixelsPerUnit)
        .Field("density", &Drawing::density)
        .Field("repeat", &Drawing::repeat)
        .Field("reduced", &Drawing::reduced);
}

Drawing Drawing::Read(const Source& source, const Path& artRoot) {
    Drawing drawing{source};
    ReadFolderSettings(drawing, artRoot);
    const std::string text = source.ReadText();
    source.Blame([&] {
        const SvgElement root = SvgElement::Parse(text);
        ReadVector(root, "data-pivot", drawing.pivot);
        ReadVector(root, "data-border", drawing.border);
        // The value so far is the fallback, so an absent attribute changes nothing.
        drawing.pixelsPerUnit = root.Number("data-pixels-per-unit", drawing.pixelsPerUnit);
        drawing.density = root.Number("data-density", drawing.density);
        // Any value other than "true" switches it off, even if a folder has switched it on.
        if (const std::string* repeat = root.attributes.Find("data-repeat"))
            drawing.repeat = *repeat == "true";
        if (const std::string* reduced = root.attributes.Find("data-reduced"))
            drawing.reduced = *reduced == "true";
        // Comes after the density has been settled. A width of 33 at a density of 1.25 is 41.25,
        // rounded to 41 pixels.
        drawing.size = glm::round(SizeOf(root) * drawing.density);
        // This text, not that of the file, is what gets rasterised and what goes into the
        // fingerprint of the page.
        drawing.svg = Simplify(root).Write();
    });
    return drawing;
}

engine::Picture Drawing::Rasterise() const {
    return source.Blame([&] { return engine::Picture::FromSvg(svg, size); });
}

} // namespace pack
