/*
 * Places child objects as a stack or a grid inside the parent's padded rectangle. Both gather the
 * active children, measure the block they form, resize the parent if asked, align the block and
 * walk through it from the top or left. Positions are child centres with y up, so going down
 * subtracts. Nested layouts run at different moments: a stack runs them first because it reads the
 * children's sizes, a grid after it has given each child the cell size.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {
namespace {

std::vector<Object*> laidOut(const Object& parent) {
    std::vector<Object*> result;
    for (auto& child : parent.children())
        if (child->activeSelf() && !child->destroyed()) result.push_back(child.get());
    return result;
}

// A child's own layout decides its size, so it runs before the parent reads that size.
void layoutFirst(Object& child) {
    // Nested layouts recurse through their own layout(). A disabled one is skipped, and its object
    // keeps the size it has.
    if (auto* stack = child.get<StackLayout>(); stack && stack->enabled()) stack->layout();
    if (auto* grid = child.get<GridLayout>(); grid && grid->enabled()) grid->layout();
}

// -1 for the left (or top), 0 for the middle, 1 for the right (or bottom).
int column(Alignment a) {
    // Relies on Alignment listing three rows of three, left to right and top to bottom.
    // MiddleRight is 5, which gives column 1 here and row 0 below; reordering the enum would break
    // both.
    return static_cast<int>(a) % 3 - 1;
}
int row(Alignment a) {
    return static_cast<int>(a) / 3 - 1;
}

Rect inner(Rect r, const Padding& p) {
    // With y up, the low edge moves by the bottom padding, not the top.
    return {r.x + p.left, r.y + p.bottom, r.width - p.left - p.right, r.height - p.top - p.bottom};
}

// Where a block of `length` starts (its low edge) inside [low, low + room], by -1, 0 or 1 (low, middle, high).
float place(float low, float room, float length, int side) {
    if (side < 0) return low;
    if (side > 0) return low + room - length;
    // In a room from 0 to 100, a length of 40 starts at 0, 60 or 30 by side. A length of 140 in
    // the middle starts at -20 and hangs over both ends equally.
    return low + (room - length) / 2;
}

}  // namespace

Vec2 StackLayout::contentSize() const {
    float along = 0, across = 0;
    auto children = laidOut(object());
    for (auto* child : children) {
        Vec2 s = child->transform.size;
        bool vertical = direction == Direction::Vertical;
        along += vertical ? s.y : s.x;
        across = std::max(across, vertical ? s.x : s.y);
    }
    // Gaps lie just between children, so n children have n - 1. With no children the size is the
    // padding alone.
    if (children.size() > 1) along += spacing * static_cast<float>(children.size() - 1);
    if (direction == Direction::Vertical)
        return {across + padding.left + padding.right, along + padding.top + padding.bottom};
    return {along + padding.left + padding.right, across + padding.top + padding.bottom};
}

void StackLayout::layout() {
    auto children = laidOut(object());
    // Must come before contentSize(), which reads the sizes that these calls may change.
    for (auto* child : children) layoutFirst(*child);

    Vec2 content = contentSize();
    // The resize comes before localRect() is read, so the room below already has the new length.
    if (sizeToContent) {
        if (direction == Direction::Vertical)
            object().transform.size.y = content.y;
        else
            object().transform.size.x = content.x;
    }
    Rect room = inner(object().localRect(), padding);
    bool vertical = direction == Direction::Vertical;
    if (vertical) {
        float length = content.y - padding.top - padding.bottom;
        // Vertical stacks run downwards: the alignment's top is the high end of y.
        float cursor = place(room.y, room.height, length, -row(alignment)) + length;
        // The cursor is the top edge of the next child. In a room from 0 to 300, children 40 and
        // 50 high with a spacing of 10 make a length of 100; aligned to the top, the cursor starts
        // at 300 and the centres land at 280 and 225.
        for (auto* child : children) {
            Vec2 s = child->transform.size;
            float x = place(room.x, room.width, s.x, column(alignment)) + s.x / 2;
            child->transform.position = {x, cursor - s.y / 2};
            cursor -= s.y + spacing;
        }
    } else {
        float length = content.x - padding.left - padding.right;
        float cursor = place(room.x, room.width, length, column(alignment));
        for (auto* child : children) {
            Vec2 s = child->transform.size;
            // The row is negated because -1 means the top there but the low end to place().
            float y = place(room.y, room.height, s.y, -row(alignment)) + s.y / 2;
            child->transform.position = {cursor + s.x / 2, y};
            cursor += s.x + spacing;
        }
    }
}

int GridLayout::columnCount() const {
    if (columns > 0) return columns;
    float room = object().transform.size.x - padding.left - padding.right;
    // n cells need n widths but n - 1 gaps, so one gap is added to the room before dividing: 320
    // of room with cells of 100 and gaps of 10 gives 330 / 110 = 3. The minimum of 1 protects the
    // divisions by the column count.
    return std::max(1, static_cast<int>(std::floor((room + spacing.x) / (cellSize.x + spacing.x))));
}

Vec2 GridLayout::contentSize() const {
    int n = static_cast<int>(laidOut(object()).size());
    // Rounds up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows.
    int cols = columnCount(), rows = (n + cols - 1) / cols;
    // With fewer children than columns the block is as wide as the children, so a centred row is
    // centred on what it shows.
    int shownCols = std::min(n, cols);
    auto span = [](int count, float cell, float gap) { return count > 0 ? count * cell + (count - 1) * gap : 0.f; };
    return {span(shownCols, cellSize.x, spacing.x) + padding.left + padding.right,
            span(rows, cellSize.y, spacing.y) + padding.top + padding.bottom};
}

void GridLayout::layout() {
    auto children = laidOut(object());
    Vec2 content = contentSize();
    // The width stays as it is, since columnCount() may derive the columns from it.
    if (sizeToContent) object().transform.size.y = content.y;
    Rect room = inner(object().localRect(), padding);
    float width = content.x - padding.left - padding.right, height = content.y - padding.top - padding.bottom;
    float left = place(room.x, room.width, width, column(alignment));
    float top = place(room.y, room.height, height, -row(alignment)) + height;
    int cols = columnCount();
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        Object& child = *children[i];
        // With 3 columns, child 4 goes to column 1 of row 1, both counted from 0.
        int c = i % cols, r = i / cols;
        child.transform.size = cellSize;
        child.transform.position = {left + c * (cellSize.x + spacing.x) + cellSize.x / 2,
                                    top - r * (cellSize.y + spacing.y) - cellSize.y / 2};
        // Runs after the size is set, so that a nested layout works within the cell.
        layoutFirst(child);
    }
}

}  // namespace engine
