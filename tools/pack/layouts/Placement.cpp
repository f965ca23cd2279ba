/*
 * Translates short placement keys into anchors, pivot, position and size. TakeSpans removes the
 * keys from the node and sorts them into one Span for each axis, whose methods derive the values
 * of the rectangle. TakePlacement first adjusts the spans to the layout component of the parent,
 * if it has one, and only then reads the rectangle from them. Its result depends on the parent's
 * finished components, so parents have to be handled before their children.
 */
#include "pack/layouts/Placement.h"

#include "engine/ui/Layout.h"

namespace pack {
namespace {

using engine::FromJson, engine::Vec2;
using Number = std::optional<float>;

// Returns null for an absent key, which the callers take as not given.
Json Take(Json& node, std::string_view key) {
    Json value = node[key];
    node.Remove(key);
    return value;
}

/// What a node says about one axis.
struct Span {
    /// From the parent's left or bottom edge, and from the opposite one.
    Number low, high;
    // The offset counts from the parent's middle. An empty pivot is derived from the anchors.
    Number length, offset, pivot;
    bool fitted = false;

    bool IsPositioned() const { return low || high || offset; }
    // Two edges win over a length. An axis about which nothing is said fills the parent.
    bool IsStretched() const { return (low && high) || (!length && !fitted); }

    // An axis held by one edge is anchored there, and one with neither edge in the middle.
    float AnchorMin() const { return IsStretched() || low ? 0 : (high ? 1 : 0.5f); }
    float AnchorMax() const { return IsStretched() ? 1 : AnchorMin(); }
    float Pivot() const { return pivot.value_or((AnchorMin() + AnchorMax()) / 2); }
    float SizeDelta() const {
        // The size is relative to the anchors, so insets of 10 and 20 give -30. Starting from 0
        // yields 0 and not -0 when there are no insets.
        return IsStretched() ? 0 - low.value_or(0) - high.value_or(0) : length.value_or(0);
    }
    float Position() const {
        // The position is that of the pivot. With insets of 10 and 20 and the pivot at 0.5 it is
        // 10 - 30 * 0.5 = -5, which puts the low edge at 10.
        if (IsStretched() || low) return low.value_or(0) + SizeDelta() * Pivot();
        // Held 20 from the right with a width of 100, the pivot is 1 and the position -20. With a
        // pivot of 0.5 it would be -20 - 50 = -70.
        return high ? -*high - SizeDelta() * (1 - Pivot()) : offset.value_or(0);
    }
};

std::array<Span, 2> TakeSpans(Json& node) {
    std::array<Span, 2> spans;
    auto& [x, y] = spans;
    // A single number stands for both lengths.
    if (const Json size = Take(node, "size"); !size.IsNull()) {
        const Vec2 both = size.IsNumber() ? Vec2(FromJson<float>(size)) : FromJson<Vec2>(size);
        std::tie(x.length, y.length) = std::pair(both.x, both.y);
    }
    if (const auto inset = FromJson<std::optional<engine::Padding>>(Take(node, "inset")))
        std::tie(x.low, y.high, x.high, y.low) =
            std::tuple(inset->left, inset->top, inset->right, inset->bottom);
    if (const auto pivot = FromJson<std::optional<Vec2>>(Take(node, "pivot")))
        std::tie(x.pivot, y.pivot) = std::pair(pivot->x, pivot->y);

    const std::pair<const char*, Number*> keys[] = {
        {"left", &x.low},   {"right", &x.high}, {"width", &x.length},  {"x", &x.offset},
        {"bottom", &y.low}, {"top", &y.high},   {"height", &y.length}, {"y", &y.offset}};
    // Runs after "size" and "inset" so that a single key overrides them: "size" 40 with "width" 60
    // gives 60 by 40.
    for (const auto& [key, number] : keys)
        if (const Json value = Take(node, key); !value.IsNull()) *number = FromJson<float>(value);

    const Json fit = Take(node, "fit");
    x.fitted = fit == Json("width") || fit == Json("both");
    y.fitted = fit == Json("height") || fit == Json("both");
    if (!fit.IsNull() && !x.fitted && !y.fitted) engine::Fail("\"fit\" is \"width\", \"height\" or \"both\"");
    return spans;
}

} // namespace

Json TakePlacement(Json& node, const Json& parentComponents) {
    auto [x, y] = TakeSpans(node);
    const Json* column = parentComponents.Find("ColumnLayout");
    const bool flows = column || parentComponents.Find("RowLayout") || parentComponents.Find("FlowLayout");

    Json item;
    if (const Json grow = Take(node, "grow"); !grow.IsNull()) item.Set("grow", grow);
    if (const Json keep = Take(node, "keepSize"); !keep.IsNull()) item.Set("keepsSize", keep);
    if (x.IsPositioned() || y.IsPositioned()) {
        // A child that says where it stands is taken out of the parent's layout, which would
        // otherwise place it as well.
        if (flows || parentComponents.Find("GridLayout")) item.Set("ignored", true);
    } else if (flows) {
        // A stretching column sets the width of its children, so a child must not fit its own
        // width to its content unless it keeps its size.
        const bool stretched = column && (*column)["stretch"] == Json(true) && !item.Find("keepsSize");
        // Without this, an axis with no length would count as stretched over the parent. It has to
        // happen before the rectangle is worked out below.
        x.fitted = x.fitted || (!x.length && !stretched);
        y.fitted = y.fitted || !y.length;
    }

    Json rectangle;
    const std::pair<const char*, float (Span::*)() const> fields[] = {{"anchorMin", &Span::AnchorMin},
                                                                      {"anchorMax", &Span::AnchorMax},
                                                                      {"pivot", &Span::Pivot},
                                                                      {"position", &Span::Position},
                                                                      {"size", &Span::SizeDelta}};
    for (const auto& [name, get] : fields) rectangle.Set(name, Json::Array{(x.*get)(), (y.*get)()});

    Json components;
    components.Set("RectTransform", std::move(rectangle));
    if (x.fitted || y.fitted)
        components.Set("SizeToContent", Json::Members{{"width", x.fitted}, {"height", y.fitted}});
    if (!item.IsNull()) components.Set("LayoutItem", std::move(item));
    return components;
}

} // namespace pack
