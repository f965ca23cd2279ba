/*
 * Turns points and boxes into whole cells of the stage grid; a group is handled as blocks measured
 * from one shared corner.
 */
#include "core/objects/Cells.h"

namespace ZemCore {

Vec2 CellOf(Vec2 point, float side) {
    // Below zero one is taken off, or the cells on both sides of zero would share the number 0:
    // 0.5 gives 0 and -0.5 gives -1.
    const auto cellOf = [&](float coordinate) {
        return static_cast<float>(engine::ToInt(coordinate / side)) - (coordinate < 0 ? 1.0f : 0.0f);
    };
    return {cellOf(point.x), cellOf(point.y)};
}

List<Vec2> CellsOfBlock(Vec2 first, Vec2 size) {
    constexpr float kMaxCells = 1 << 20;
    List<Vec2> cells;
    // Written as a negation so that NaN, too, ends here with no cells.
    if (!(size.x > 0 && size.y > 0)) return cells;
    const Vec2 count = glm::ceil(size);
    // Checked in floats, before the casts to int that an enormous size would overflow.
    if (count.x * count.y > kMaxCells) engine::Fail("a block of {} by {} cells is too large", size.x, size.y);

    cells.reserve(static_cast<std::size_t>(count.x * count.y));
    for (int row = 0; row < static_cast<int>(count.y); ++row)
        for (int column = 0; column < static_cast<int>(count.x); ++column)
            cells.push_back(first + Vec2(column, row));
    return cells;
}

List<Vec2> CellsOfGroup(std::span<const Rect> members) {
    Vec2 corner(engine::kInfinity);
    for (const Rect& member : members) corner = glm::min(corner, member.Min());
    List<Vec2> cells;
    // Members at (3, 2) and (5, 2), one cell each, give (0, 0) and (2, 0). Members that overlap
    // list a cell twice.
    for (const Rect& member : members)
        for (const Vec2& cell : CellsOfBlock({}, member.Size()))
            cells.push_back(glm::round(member.Min() - corner + cell));
    return cells;
}

} // namespace ZemCore
