/*
 * Arranges children in lines, wrapping rows and grids. For an axis, PreferredSize says how much
 * room the children ask for, margins included, and Arrange gives them their offset and length
 * through Put. Heights have to follow widths, because the rows of a flow, and of a grid without
 * set counts, depend on the room between the left and right margins. Offsets run from the left or
 * the top edge, and Start applies the alignment to the block as a whole.
 */
#include "engine/ui/LayoutGroups.h"

namespace engine {
namespace {

float Along(Vec2 vector, Axis axis) { return vector[static_cast<int>(axis)]; }

float GrowthOf(const RectTransform& item) {
    const Ref<LayoutItem> settings = item.Owner()->GetComponent<LayoutItem>();
    return settings ? settings->grow : 0;
}

/// The size of an item to which the layout gives its size: only its content can ask for any.
float AskedSize(const RectTransform& item, Axis axis) {
    const Ref<SizeToContent> fitter = item.Owner()->GetComponent<SizeToContent>();
    return fitter && fitter->Fits(axis) ? Along(item.SizeDelta(), axis) : 0;
}

// Three items with a spacing of 10 have gaps of 20; an empty list has 0, not -10.
float Gaps(int count, float spacing) { return std::max(count - 1, 0) * spacing; }

} // namespace

void LineLayout::Describe(Type<LineLayout>& type) {
    type.Base<LayoutGroup>().Field("spacing", &LineLayout::spacing).Field("stretch", &LineLayout::stretch);
}

bool LineLayout::IsStretched(const RectTransform& item) const {
    const Ref<LayoutItem> settings = item.Owner()->GetComponent<LayoutItem>();
    return stretch && !(settings && settings->keepsSize);
}

float LineLayout::PreferredSize(Axis axis) const {
    const List<RectTransform*> items = Items();
    float size = axis == _along ? Gaps(items.Count(), spacing) : 0;
    for (const RectTransform* item : items) {
        // The length of a child that grows or is stretched was written by Arrange. Counting it
        // here would feed the layout's own result back into the request, so such a child counts
        // only with what its content asks for.
        const bool given = axis == _along ? GrowthOf(*item) > 0 : IsStretched(*item);
        const float own = given ? AskedSize(*item, axis) : Along(item->SizeDelta(), axis);
        size = axis == _along ? size + own : std::max(size, own);
    }
    return size + Margins(axis);
}

void LineLayout::Arrange(Axis axis) {
    const List<RectTransform*> items = Items();
    if (axis != _along) {
        for (RectTransform* item : items) {
            const float breadth = IsStretched(*item) ? Room(axis) : Along(item->SizeDelta(), axis);
            Put(*item, axis, Start(axis, breadth), breadth);
        }
        return;
    }

    // With a room of 290, a spacing of 10, one child of 50 and two that grow by 1 and 3, fixed is
    // 20 + 50 = 70, shared is 220, and the growing ones get 55 and 165.
    float fixed = Gaps(items.Count(), spacing), growth = 0;
    for (const RectTransform* item : items) {
        growth += GrowthOf(*item);
        if (GrowthOf(*item) <= 0) fixed += Along(item->SizeDelta(), axis);
    }
    // Where the fixed children already overfill the room, the growing ones get 0 and not a
    // negative length.
    const float shared = growth > 0 ? std::max(Room(axis) - fixed, 0.0f) : 0;
    float offset = Start(axis, fixed + shared);
    for (RectTransform* item : items) {
        const float share = GrowthOf(*item);
        const float length = share > 0 ? shared * share / growth : Along(item->SizeDelta(), axis);
        Put(*item, axis, offset, length);
        offset += length + spacing;
    }
}

void FlowLayout::Describe(Type<FlowLayout>& type) {
    type.Base<LayoutGroup>().Field("spacing", &FlowLayout::spacing);
}

List<FlowLayout::Row> FlowLayout::Rows(float width) const {
    List<Row> rows;
    for (RectTransform* item : Items()) {
        const Vec2 size = item->SizeDelta();
        // An item wider than the whole room still gets a row; the 0.01 keeps rounding from
        // wrapping an exact fit. A new row starts at minus one spacing, which cancels the gap
        // added before its first item.
        if (rows.empty() || rows.back().size.x + spacing.x + size.x > width + 0.01f)
            rows.push_back({{}, {-spacing.x, 0}});
        Row& row = rows.back();
        row.items.push_back(item);
        row.size = {row.size.x + spacing.x + size.x, std::max(row.size.y, size.y)};
    }
    return rows;
}

float FlowLayout::PreferredSize(Axis axis) const {
    // Without a limit all items fall into one row, so the preferred width is that of everything
    // side by side.
    const List<Row> rows = Rows(axis == Axis::X ? kInfinity : Room(Axis::X));
    float size = Margins(axis) + Gaps(rows.Count(), spacing.y);
    for (const Row& row : rows) size += Along(row.size, axis);
    return size;
}

void FlowLayout::Arrange(Axis axis) {
    float top = Start(Axis::Y, PreferredSize(Axis::Y) - Margins(Axis::Y));
    for (const Row& row : Rows(Room(Axis::X))) {
        float left = Start(Axis::X, row.size.x);
        for (RectTransform* item : row.items) {
            const Vec2 size = item->SizeDelta();
            Put(*item, axis, axis == Axis::X ? left : top + (row.size.y - size.y) / 2, Along(size, axis));
            left += size.x + spacing.x;
        }
        top += row.size.y + spacing.y;
    }
}

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("columns", &GridLayout::columns)
        .Field("rows", &GridLayout::rows);
}

Vec2i GridLayout::Shape(int count) const {
    if (rows > 0) return {(count + rows - 1) / rows, rows};
    // A row of n cells has n - 1 gaps, so one spacing is added to the room: 320 with cells of 100
    // and a spacing of 10 gives 330 / 110 = 3.
    const int fitting = FloorToInt((Room(Axis::X) + spacing.x + 0.01f) / (cellSize.x + spacing.x));
    const int across = columns > 0 ? columns : std::max(fitting, 1);
    return {across, (count + across - 1) / across};
}

float GridLayout::PreferredSize(Axis axis) const {
    const int cells = Shape(Items().Count())[static_cast<int>(axis)];
    return Margins(axis) + cells * Along(cellSize, axis) + Gaps(cells, Along(spacing, axis));
}

void GridLayout::Arrange(Axis axis) {
    const List<RectTransform*> items = Items();
    const Vec2i shape = Shape(items.Count());
    const float start = Start(axis, PreferredSize(axis) - Margins(axis));
    for (int i = 0; i < items.Count(); ++i) {
        // These are whole-number divisions. With 3 rows, item 5 goes to column 1, row 2; with 3
        // columns, it goes to column 2, row 1.
        const Vec2 cell = rows > 0 ? Vec2(i / rows, i % rows) : Vec2(i % shape.x, i / shape.x);
        Put(*items[i], axis, start + Along(cell * (cellSize + spacing), axis), Along(cellSize, axis));
    }
}

} // namespace engine
