/*
 * Builds stacks and grids, lets the layout run and compares the positions and sizes it wrote into
 * the transforms. Children are placed by their centres relative to the parent's centre, with y
 * upwards, so the expected numbers come from half sizes, padding and spacing. Stacks are checked
 * from a table of cases, followed by a grid and a stack inside a stack.
 */
#include "engine/ui/Layout.h"

#include <vector>

#include "engine/ui/WidgetTest.h"

namespace engine {
namespace {

using LayoutTest = WidgetTest;

// One row of the stack table: the settings to apply and the layout they should give.
struct StackCase {
    StackLayout::Direction direction;
    Alignment alignment;
    bool sizeToContent;
    Vec2 ownSize;                // after layout
    std::vector<Vec2> expected;  // children's positions
};

// Three children of 100 × 50, 200 × 50 and 100 × 100, 10 apart, with padding left 20, right 0, top 30, bottom 10,
// in a 400 × 400 object.
TEST_F(LayoutTest, StacksPlaceChildrenInOrder) {
    using D = StackLayout::Direction;
    // In the first case the top edge is 200 - 30 = 170, so the centres fall at 170 - 25 = 145,
    // then 85, then 0. Left padding of 20 against 0 on the right moves the middle to x = 10.
    // Fitted to its content, the stack is 200 + 2 × 10 + 40 = 260 high. The horizontal row needs
    // 440, so in a width of 400 it runs over the right edge and keeps its sizes.
    const std::vector<StackCase> cases{
        {D::Vertical, Alignment::UpperCenter, false, {400, 400}, {{10, 145}, {10, 85}, {10, 0}}},
        {D::Vertical, Alignment::UpperLeft, false, {400, 400}, {{-130, 145}, {-80, 85}, {-130, 0}}},
        {D::Vertical, Alignment::LowerRight, false, {400, 400}, {{150, 5}, {100, -55}, {150, -140}}},
        {D::Vertical, Alignment::UpperCenter, true, {400, 260}, {{10, 75}, {10, 15}, {10, -70}}},
        {D::Horizontal, Alignment::MiddleLeft, false, {400, 400}, {{-130, -10}, {30, -10}, {190, -10}}},
        {D::Horizontal, Alignment::UpperLeft, true, {440, 400}, {{-150, 145}, {10, 145}, {170, 120}}},
    };
    std::vector<Object*> stacks;
    build([&](Object& root) {
        for (const StackCase& c : cases) {
            Object& o = place(root, "Stack", {}, {400, 400});
            for (Vec2 size : {Vec2{100, 50}, Vec2{200, 50}, Vec2{100, 100}}) place(o, "Child", {}, size);
            // An inactive child must take no room; at this size it would upset the other positions
            // if it counted.
            place(o, "Hidden", {}, {500, 500}).setActive(false);
            auto& stack = o.add<StackLayout>(c.direction, 10.f);
            stack.padding = {.left = 20, .right = 0, .top = 30, .bottom = 10};
            stack.alignment = c.alignment;
            stack.sizeToContent = c.sizeToContent;
            stacks.push_back(&o);
        }
    });
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stacks[i]->transform.size, cases[i].ownSize);
        for (std::size_t k = 0; k < cases[i].expected.size(); ++k)
            EXPECT_EQ(stacks[i]->child(k)->transform.position, cases[i].expected[k]);
    }
}

TEST_F(LayoutTest, GridsFillRowsFromTheUpperLeftAndSizeTheirCells) {
    Object* grid = nullptr;
    build([&](Object& root) {
        grid = &place(root, "Grid", {0, 0}, {700, 100});
        // The cells start at 1 × 1 to show that the grid sets their size.
        for (int i = 0; i < 5; ++i) place(*grid, "Cell", {}, {1, 1});
        auto& layout = grid->add<GridLayout>(Vec2{200, 100}, 3, Vec2{20, 10});
        layout.alignment = Alignment::UpperCenter;
        layout.sizeToContent = true;
    });
    // Fitting changes the height alone: two rows of 100 and a gap of 10. The width stays 700, and
    // the 640 of the columns is centred in it.
    EXPECT_EQ(grid->transform.size, (Vec2{700, 210}));
    // The short second row keeps to the columns from the left and isn't centred by itself.
    const std::vector<Vec2> expected{{-220, 55}, {0, 55}, {220, 55}, {-220, -55}, {0, -55}};
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(grid->child(k)->transform.position, expected[k]);
        EXPECT_EQ(grid->child(k)->transform.size, (Vec2{200, 100}));
    }
}

// A section that fits its own rows is measured before the list that holds it places it.
TEST_F(LayoutTest, NestedStacksMeasureInnerOnesFirst) {
    Object* list = nullptr;
    build([&](Object& root) {
        list = &place(root, "List", {0, 0}, {600, 0});
        list->add<StackLayout>().sizeToContent = true;
        Object& section = place(*list, "Section", {}, {600, 0});
        section.add<StackLayout>().sizeToContent = true;
        for (int i = 0; i < 3; ++i) place(section, "Row", {}, {600, 100});
        place(*list, "Footer", {}, {600, 50});
    });
    // Measured before its section, the list would count that as 0 high and miss the 300 of its
    // rows.
    EXPECT_EQ(list->transform.size.y, 350);
    EXPECT_EQ(list->child(0)->transform.size.y, 300);
    // The list's top is at 175; 300 of section and half the footer, 25, lead down to -150.
    EXPECT_EQ(list->child(1)->transform.position.y, -150);
}

}  // namespace
}  // namespace engine
