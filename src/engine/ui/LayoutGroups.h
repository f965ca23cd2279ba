#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// Children one after another, each at its own size unless it grows or is stretched.
class LineLayout : public LayoutGroup {
public:
    float spacing = 0;
    /// Gives the children the full height of a row, or the full width of a column.
    bool stretch = false;

    static void Describe(Type<LineLayout>& type);
    float PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;

protected:
    explicit LineLayout(Axis along) : _along(along) {}

private:
    bool IsStretched(const RectTransform& item) const;

    Axis _along;
};

class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(Axis::X) {}
};

class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(Axis::Y) {}
};

/// Children of any size in rows that wrap, as words do.
class FlowLayout : public LayoutGroup {
public:
    Vec2 spacing{};

    static void Describe(Type<FlowLayout>& type);
    float PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    struct Row {
        List<RectTransform*> items;
        Vec2 size{};
    };
    List<Row> Rows(float width) const;
};

/// Children in cells of one size. With neither count set, a row holds as many as fit.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing{};
    int columns = 0;
    /// With this count set, the cells are filled column by column.
    int rows = 0;

    static void Describe(Type<GridLayout>& type);
    float PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    /// Columns and rows.
    Vec2i Shape(int count) const;
};

} // namespace engine
