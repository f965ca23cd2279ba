/*
 * Sizes and places UI objects from their content and layout groups. MarkStale queues the topmost
 * object that a change can affect, and Flush rebuilds the queued objects until none is left. A
 * rebuild handles X and then Y, measuring from the children up and arranging from the parent down.
 * The queue is shared by these functions and also remembers which object is being rebuilt, so that
 * a layout does not mark itself stale.
 */
#include "engine/ui/Layout.h"

#include "engine/base/Log.h"
#include "engine/base/Run.h"

namespace engine {
namespace {

struct Queue {
    // Roots waiting for Flush. They are held as references because an object may be gone before
    // its turn.
    List<Ref<SceneObject>> stale;
    /// What changes below it while it is laid out is the work of the layout itself.
    Ref<SceneObject> rebuilding;
    int rebuilds = 0;
};

template <class T>
T* Enabled(const SceneObject& object) {
    T* component = object.GetComponent<T>().Get();
    return component && component->IsEnabled() ? component : nullptr;
}

// Children come first, because the size that a parent fits to can depend on theirs.
void Measure(const SceneObject& object, Axis axis) {
    for (const SceneObject* child : object.ChildNodes())
        if (child->IsActiveSelf()) Measure(*child, axis);
    if (auto* fitter = Enabled<SizeToContent>(object)) fitter->Fit(axis);
}

// The parent comes first, because a group may resize its children, and their own groups then
// divide that size.
void Arrange(const SceneObject& object, Axis axis) {
    if (auto* group = Enabled<LayoutGroup>(object)) group->Arrange(axis);
    for (const SceneObject* child : object.ChildNodes())
        if (child->IsActiveSelf()) Arrange(*child, axis);
}

/// The highest object whose layout depends on this one.
SceneObject& RootOf(SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    return parent && Enabled<LayoutGroup>(*parent) ? RootOf(*parent) : object;
}

} // namespace

// Ignores inactive objects and changes beneath the object being rebuilt. A root with neither an
// enabled group nor an enabled fitter has nothing to lay out, and one already queued is not added
// again.
void Layout::MarkStale(SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return;
    Queue& queue = RunState<Queue>();
    if (queue.rebuilding && object.IsChildOf(*queue.rebuilding)) return;
    SceneObject& root = RootOf(object);
    if (Enabled<LayoutGroup>(root) || Enabled<SizeToContent>(root))
        if (!queue.stale.Contains(&root)) queue.stale.push_back(&root);
}

void Layout::RebuildNow(SceneObject& object) {
    Queue& queue = RunState<Queue>();
    // Kept and put back later, because one rebuild can start within another.
    const Ref<SceneObject> outer = std::exchange(queue.rebuilding, &object);
    // This rebuild does the work of entries below the object, so they leave the queue along with
    // dead ones.
    std::erase_if(queue.stale,
                  [&](const Ref<SceneObject>& stale) { return !stale || stale->IsChildOf(object); });
    ++queue.rebuilds;
    Guarded(object.Name(), [&] {
        // X is finished for the whole tree before Y begins, so heights that depend on widths, as
        // with wrapped text, see the final widths.
        for (const Axis axis : {Axis::X, Axis::Y}) {
            Measure(object, axis);
            Arrange(object, axis);
        }
    });
    // Restored before the mark below, which would otherwise be judged against this rebuild instead
    // of the outer one.
    queue.rebuilding = outer;
    // The object sits in a group of its parent, and its new size may move its neighbours.
    if (&RootOf(object) != &object) MarkStale(object);
}

void Layout::Flush() {
    Queue& queue = RunState<Queue>();
    while (!queue.stale.empty()) {
        const Ref<SceneObject> next = queue.stale.front();
        queue.stale.RemoveAt(0);
        // The root is looked up again, since parents and groups may have changed since the object
        // was queued.
        if (next && next->IsActiveInHierarchy()) RebuildNow(RootOf(*next));
    }
}

int Layout::RebuildCount() { return RunState<Queue>().rebuilds; }

void SizeToContent::Describe(Type<SizeToContent>& type) {
    type.Field("width", &SizeToContent::width)
        .Field("height", &SizeToContent::height)
        .Field("padding", &SizeToContent::padding)
        .Field("minSize", &SizeToContent::minSize)
        .Field("maxSize", &SizeToContent::maxSize);
}

// Takes the largest preferred size among the enabled components of the object, not their sum. With
// 80 preferred and a padding of 10, the size is 100 before the limits apply.
void SizeToContent::Fit(Axis axis) {
    if (!Fits(axis)) return;
    float size = 0;
    for (const Ref<UiComponent>& part : Owner()->GetComponents<UiComponent>())
        if (part->IsEnabled()) size = std::max(size, part->PreferredSize(axis));
    const int i = static_cast<int>(axis);
    Rectangle().SetSize(axis, Clamp(size + 2 * padding[i], minSize[i], maxSize[i]));
}

void LayoutItem::Describe(Type<LayoutItem>& type) {
    type.Field("ignored", &LayoutItem::ignored)
        .Field("grow", &LayoutItem::grow)
        .Field("keepsSize", &LayoutItem::keepsSize);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding).Field("align", &LayoutGroup::align);
}

// A disabled LayoutItem does not count, so its ignored flag has no effect and the child takes
// part.
List<RectTransform*> LayoutGroup::Items() const {
    List<RectTransform*> items;
    for (const SceneObject* child : Owner()->ChildNodes()) {
        const LayoutItem* item = Enabled<LayoutItem>(*child);
        const Ref<RectTransform> rectangle = child->GetComponent<RectTransform>();
        if (rectangle && child->IsActiveSelf() && !(item && item->ignored)) items.push_back(rectangle.Get());
    }
    return items;
}

float LayoutGroup::Margins(Axis axis) const {
    return axis == Axis::X ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::Room(Axis axis) const {
    return Rectangle().Size()[static_cast<int>(axis)] - Margins(axis);
}

// Distance from the left or top edge to content of this length. With 200 of room, a length of 120
// and centred alignment, it is the padding plus 40. The vertical share is flipped because
// alignment points upwards and offsets run down. Content longer than the room gives a negative
// spare and spills over according to the alignment.
float LayoutGroup::Start(Axis axis, float length) const {
    const float spare = Room(axis) - length;
    return axis == Axis::X ? padding.left + spare * PointOf(align).x
                           : padding.top + spare * (1 - PointOf(align).y);
}

// Offsets count from the parent's top left corner, and y grows upwards, so vertical positions are
// negative: offset 10, length 40 and a pivot of 0.5 give 30 on X and -30 on Y.
void LayoutGroup::Put(RectTransform& item, Axis axis, float offset, float length) {
    const int i = static_cast<int>(axis);
    // Both axes are read before the anchors change and written back after, so the other axis keeps
    // its numbers.
    Vec2 size = item.SizeDelta(), position = item.AnchoredPosition();
    size[i] = length;
    position[i] =
        axis == Axis::X ? offset + length * item.Pivot().x : -offset - length * (1 - item.Pivot().y);
    item.SetAnchors({0, 1}, {0, 1});
    item.SetSizeDelta(size);
    item.SetAnchoredPosition(position);
}

void Codec<Padding>::Read(Padding& padding, const Json& json, ReadContext&) {
    const List<float> sides =
        json.IsNumber() ? List<float>{FromJson<float>(json)} : FromJson<List<float>>(json);
    const int count = sides.Count();
    // Must come before the remainders below, which would divide by zero for an empty list.
    if (count != 1 && count != 2 && count != 4) Fail("a padding has 1, 2 or 4 numbers");
    // The order is left, top, right, bottom, and short lists repeat: [8, 4] gives 8 left and
    // right, 4 top and bottom.
    padding = {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
}

Json Codec<Padding>::Write(const Padding& padding) {
    return Json::Array{padding.left, padding.top, padding.right, padding.bottom};
}

} // namespace engine
