/*
 * Rewrites a parsed drawing into simpler elements that look the same. Building a Simplifier checks
 * each element's name and indexes those with an id, by pointer into the source drawing, which must
 * therefore outlive it. Flatten then copies the tree from the root down, replaces links by what
 * they point to and multiplies opacity on the way, while Gradients collects the gradients that
 * Flatten leaves out. Simplify joins the two results, with the gradients as the first child.
 */
#include "engine/base/List.h"
#include "pack/art/Svg.h"

namespace pack {
namespace {

// Nesting and links count alike towards this depth, so a chain of links that leads back to itself
// ends in an error instead of endless recursion.
constexpr int kMaxDepth = 64;

bool IsAmong(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::count(names, name) > 0;
}

bool IsGradient(const SvgElement& element) {
    return IsAmong(element.name, {"linearGradient", "radialGradient"});
}

std::string LinkOf(const SvgElement& element) {
    return element.attributes.ValueOr("href", element.attributes.ValueOr("xlink:href"));
}

void AppendTransform(SvgElement& element, const std::string& transform) {
    // In a transform list the last entry acts on the shape first, so what is appended works inside
    // any transform that the element already has.
    element.attributes.GetOrAdd("transform") += " " + transform;
}

class Simplifier {
public:
    explicit Simplifier(const SvgElement& drawing) { Index(drawing); }

    SvgElement Gradients() const {
        SvgElement definitions{"defs"};
        // The index holds elements with an id only, which is enough here because a fill or stroke
        // finds its gradient by id.
        for (const SvgElement* element : _byId.Values())
            if (IsGradient(*element)) definitions.children.push_back(Gradient(*element));
        return definitions;
    }

    SvgElement Flatten(const SvgElement& element, float opacity, int depth = 0) const {
        if (depth > kMaxDepth) engine::Fail("a <use> uses itself");
        SvgElement flat{element.name, element.attributes};
        // Opacity is the product of all levels: a shape of 0.5 in a group of 0.5 is written with
        // 0.25.
        opacity *= element.Number("opacity", 1);
        flat.attributes.Set("opacity", fmt::format("{}", opacity));
        // "url(#glow)" is cut to "#glow", the form of the keys in the index. The result of Target
        // is not needed, as the call is there to throw when the gradient does not exist.
        for (const char* paint : {"fill", "stroke"})
            if (const std::string value = flat.attributes.ValueOr(paint); value.starts_with("url("))
                Target(value.substr(4, value.find(')') - 4));

        if (element.name == "use") {
            flat.name = "g";
            AppendTransform(flat,
                            fmt::format("translate({} {})", element.Number("x", 0), element.Number("y", 0)));
            // The copy is placed by the group's transform and inherits this opacity. Going through
            // Flatten means that a target with links of its own is resolved as well.
            flat.children.push_back(Flatten(Target(LinkOf(element)), opacity, depth + 1));
        } else if (element.name == "ellipse") {
            StretchGradient(flat);
        } else if (element.name == "rect") {
            OpenDashedCorners(flat);
        }
        // Gradients come back through Gradients(), and whatever else stands in defs is drawn only
        // where a link asks for it.
        for (const SvgElement& child : element.children)
            if (!IsGradient(child) && child.name != "defs")
                flat.children.push_back(Flatten(child, opacity, depth + 1));
        return flat;
    }

private:
    // Runs over the whole tree, defs included, before anything is flattened, so an element that
    // cannot be drawn throws even if nothing uses it. When two elements share an id, the later one
    // stays in the index.
    void Index(const SvgElement& element) {
        if (!IsGradient(element) &&
            !IsAmong(element.name, {"svg", "defs", "g", "use", "stop", "title", "desc", "path", "rect",
                                    "circle", "ellipse", "line", "polyline", "polygon"}))
            engine::Fail("<{}> cannot be drawn", element.name);
        if (const std::string* id = element.attributes.Find("id")) _byId.Set("#" + *id, &element);
        for (const SvgElement& child : element.children) Index(child);
    }

    const SvgElement& Target(const std::string& link) const {
        if (!_byId.Contains(link)) engine::Fail("nothing has the id \"{}\"", link);
        return *_byId.At(link);
    }

    /// The rasteriser reads a share of the shape's box only as a percentage.
    SvgElement Gradient(SvgElement gradient) const {
        // A gradient without stops borrows those of the gradient that it links to. The link has to
        // resolve, or Target throws.
        if (gradient.children.empty()) gradient.children = Target(LinkOf(gradient)).children;
        // These coordinates are lengths in the drawing and not shares of a box, so turning them
        // into percentages would move them.
        if (gradient.attributes.ValueOr("gradientUnits") == "userSpaceOnUse") return gradient;
        // A share such as "0.5" becomes "50%". Values that are percentages already are kept, and
        // absent ones stay absent.
        for (auto& [key, value] : gradient.attributes)
            if (IsAmong(key, {"x1", "y1", "x2", "y2", "cx", "cy", "fx", "fy", "r"}) && !value.ends_with('%'))
                value = fmt::format("{}%", gradient.Number(key, 0) * 100);
        return gradient;
    }

    /// The rasteriser keeps a radial gradient round, so an oval glow has to be a squashed circle.
    void StretchGradient(SvgElement& ellipse) const {
        const std::string fill = ellipse.attributes.ValueOr("fill");
        // A stroked ellipse is left alone, because the scaling would squash the width of its
        // outline too.
        if (!fill.starts_with("url(") || ellipse.attributes.Contains("stroke")) return;
        // Such a gradient is given in the coordinates that the transform below changes, so it
        // would move with the ellipse.
        if (Target(fill.substr(4, fill.find(')') - 4)).attributes.ValueOr("gradientUnits") ==
            "userSpaceOnUse")
            return;
        // With cx 50, cy 40, rx 20 and ry 10 this appends "translate(50 40) scale(1 0.5)". The
        // shape becomes a circle of radius 20 around the origin, squashed to the old height. The
        // ratio has to be read before ry is overwritten.
        AppendTransform(ellipse, fmt::format("translate({} {}) scale(1 {})", ellipse.Number("cx", 0),
                                             ellipse.Number("cy", 0),
                                             ellipse.Number("ry", 1) / ellipse.Number("rx", 1)));
        ellipse.attributes.Set("ry", ellipse.attributes.ValueOr("rx"));
        ellipse.attributes.Remove("cx");
        ellipse.attributes.Remove("cy");
    }

    /// The rasteriser reads memory that it never wrote when it dashes an outline that closes on a curve, so
    /// that a dashed rounded rect comes out differently from one time to the next. It becomes a path that
    /// starts and closes halfway along its top, with its dashes where they were.
    static void OpenDashedCorners(SvgElement& rect) {
        if (!rect.attributes.Contains("stroke-dasharray")) return;
        const float x = rect.Number("x", 0), y = rect.Number("y", 0);
        const float width = rect.Number("width", 0), height = rect.Number("height", 0);
        // -1 stands for an absent radius, which takes the value of the other one. If both are
        // absent they stay negative, and the square corners need no change.
        float rx = rect.Number("rx", -1), ry = rect.Number("ry", -1);
        rx = std::min(rx < 0 ? ry : rx, width / 2);
        ry = std::min(ry < 0 ? rx : ry, height / 2);
        // With rx at half the width the top has no straight stretch, so there would be no place on
        // it to start from.
        if (rx <= 0 || ry <= 0 || rx >= width / 2) return;

        const float right = x + width, bottom = y + height;
        const std::string corner = fmt::format("A{} {} 0 0 1", rx, ry);
        // A 100 by 60 rect at the origin with radii of 10 starts "M50 0H90A10 10 0 0 1 100 10V50"
        // and goes on clockwise. Z then draws the straight stretch from 10 back to 50.
        rect.attributes.Set("d",
                            fmt::format("M{} {}H{}{} {} {}V{}{} {} {}H{}{} {} {}V{}{} {} {}Z", x + width / 2,
                                        y, right - rx, corner, right, y + ry, bottom - ry, corner, right - rx,
                                        bottom, x + rx, corner, x, bottom - ry, y + ry, corner, x + rx, y));
        // A rect's outline starts where its top left corner ends, at x + rx, and the path starts
        // further along. For a width of 100 and rx 10 that is 40 further, so the dash pattern has
        // to be entered 40 later.
        rect.attributes.Set("stroke-dashoffset",
                            fmt::format("{}", rect.Number("stroke-dashoffset", 0) + width / 2 - rx));
        for (const char* place : {"x", "y", "width", "height", "rx", "ry"}) rect.attributes.Remove(place);
        rect.name = "path";
    }

    engine::Map<std::string, const SvgElement*> _byId;
};

} // namespace

SvgElement Simplify(const SvgElement& drawing) {
    const Simplifier simplifier(drawing);
    SvgElement simple = simplifier.Flatten(drawing, 1);
    // The gradients go in front only after flattening, since Flatten would drop a defs element.
    simple.children.insert(simple.children.begin(), simplifier.Gradients());
    const engine::Vec2 size = SizeOf(drawing);
    simple.attributes.Set("width", fmt::format("{}", size.x));
    simple.attributes.Set("height", fmt::format("{}", size.y));
    return simple;
}

} // namespace pack
