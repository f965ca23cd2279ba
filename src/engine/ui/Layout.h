#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/UiComponent.h"

namespace engine {

/// Runs the layouts: widths first, then heights; each from the leaves up, then from the root down.
/// Only trees that were marked are visited.
class Layout {
public:
    /// Something changed that may move this object or its neighbours.
    static void MarkStale(SceneObject& object);
    /// Lays out the object and all below it at once.
    static void RebuildNow(SceneObject& object);
    /// Does all the layout that is due.
    static void Flush();
    /// How many trees have been laid out in this run.
    static int RebuildCount();
};

/// A component whose presence changes the layout.
class LayoutComponent : public UiComponent {
protected:
    void OnEnabled() override { Layout::MarkStale(*Owner()); }
    void OnDisabled() override { Layout::MarkStale(*Owner()); }
};

/// Gives its rectangle the size of its text, its sprite or its arranged children.
class SizeToContent : public LayoutComponent {
public:
    bool width = false, height = false;
    Vec2 padding{};
    Vec2 minSize{}, maxSize{kInfinity};

    static void Describe(Type<SizeToContent>& type);
    bool Fits(Axis axis) const { return axis == Axis::X ? width : height; }
    void Fit(Axis axis);
};

/// How the layout of the parent treats this child.
class LayoutItem : public LayoutComponent {
public:
    /// Leaves it where its anchors put it.
    bool ignored = false;
    /// Its share of the room that is left in a row or a column, in place of its own length.
    float grow = 0;
    /// Keeps its own breadth where the others are stretched.
    bool keepsSize = false;

    static void Describe(Type<LayoutItem>& type);
};

struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// Places the active children of its object, from the upper left. Mark the layout stale after changing a
/// field.
class LayoutGroup : public LayoutComponent {
public:
    Padding padding;
    Align align = Align::TopLeft;

    static void Describe(Type<LayoutGroup>& type);
    virtual void Arrange(Axis axis) = 0;

protected:
    void OnChildrenChanged() override { Layout::MarkStale(*Owner()); }

    List<RectTransform*> Items() const;
    float Margins(Axis axis) const;
    /// The room between the margins.
    float Room(Axis axis) const;
    /// Where something of that length begins when it is aligned in the room.
    float Start(Axis axis, float length) const;
    /// `offset` is from the left or the top edge.
    static void Put(RectTransform& item, Axis axis, float offset, float length);
};

/// In content a number, [sideways, up and down] or [left, top, right, bottom].
template <>
struct Codec<Padding> {
    static void Read(Padding& padding, const Json& json, ReadContext& context);
    static Json Write(const Padding& padding);
};

} // namespace engine
