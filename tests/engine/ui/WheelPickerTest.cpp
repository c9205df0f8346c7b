#include "engine/ui/WheelPicker.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/WidgetTest.h"

namespace engine {
namespace {

constexpr float kRow = 96;

// A wheel of the months "1" to "12", valued 1 to 12, 480 high: five rows show.
class WheelPickerTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        build([this](Object& root) {
            picker = &place(root, "Picker", {0, 100}, {400, 480}).add<WheelPicker>();
            picker->rowHeight = kRow;
            for (int m = 1; m <= 12; ++m) picker->addItem(std::to_string(m), m);
            picker->onSelectionChanged.add([this](int i) { reported.push_back(i); });
        });
    }

    double settle(double limit = 5) {
        double t = 0;
        while (picker->moving() && t < limit) {
            frames();
            t += kFrame;
        }
        return t;
    }

    WheelPicker* picker = nullptr;
    std::vector<int> reported;
};

TEST_F(WheelPickerTest, ADragSettlesOnARowAndReportsIt) {
    EXPECT_EQ(picker->selectedIndex(), 0);
    EXPECT_EQ(picker->itemCount(), 12);
    // Pushed up by about two and a third rows, held there a moment, then let go.
    Vec2 to{0, 100 + 16 + 2.3f * kRow};
    drag({0, 100}, to, 10, false);
    frames(10);
    release(to);
    EXPECT_LT(settle(), 2);
    float rows = picker->scrollPosition() / kRow;
    EXPECT_FLOAT_EQ(rows, std::round(rows));
    EXPECT_EQ(picker->selectedIndex(), 2);
    EXPECT_EQ(picker->selectedValue(), 3);
    EXPECT_EQ(picker->selectedText(), "3");
    EXPECT_EQ(reported, std::vector<int>{2});

    // A flick coasts further, and the wheel does not go past its last row.
    drag({0, -100}, {0, 300}, 2);
    settle();
    EXPECT_EQ(picker->selectedIndex(), 11);
    EXPECT_FLOAT_EQ(picker->scrollPosition(), 11 * kRow);
    EXPECT_EQ(reported.back(), 11);
}

TEST_F(WheelPickerTest, ScrollToJumpsOrGlidesAndTapsPickARow) {
    picker->scrollTo(5 * kRow, false);
    EXPECT_EQ(picker->selectedIndex(), 5);
    EXPECT_EQ(reported, std::vector<int>{5});

    picker->scrollTo(7.4f * kRow, true);
    frames();
    EXPECT_TRUE(picker->moving());
    settle();
    EXPECT_EQ(picker->selectedIndex(), 7);
    EXPECT_FLOAT_EQ(picker->scrollPosition(), 7 * kRow);
    EXPECT_EQ(reported.back(), 7);

    // The row just below the centre comes to the centre.
    tap({0, 100 - kRow});
    settle();
    EXPECT_EQ(picker->selectedIndex(), 8);
    // The wheel turns back one row at a step away from oneself.
    wheel({0, 100}, 1);
    settle();
    EXPECT_EQ(picker->selectedIndex(), 7);
}

// Fitting the days to a shorter month takes the selection along to the last day left.
TEST_F(WheelPickerTest, ShorterListsMoveTheSelectionOntoARowThatIsLeft) {
    picker->scrollToIndex(11, false);
    reported.clear();
    picker->removeItem(11);
    EXPECT_EQ(picker->itemCount(), 11);
    EXPECT_EQ(picker->selectedIndex(), 10);
    EXPECT_EQ(picker->selectedValue(), 11);
    EXPECT_EQ(reported, std::vector<int>{10});
    frames();  // the removed row goes at the frame's end
    picker->addItem("12", 12);
    EXPECT_EQ(picker->itemCount(), 12);
    EXPECT_EQ(picker->selectedIndex(), 10);
    picker->clearItems();
    EXPECT_EQ(picker->selectedIndex(), -1);
    EXPECT_EQ(picker->selectedValue(), 0);
}

using SlotWheelTest = WidgetTest;

// A wheel of ten cards that goes round, driven like a slot machine: told every frame to glide to a position that
// keeps growing, then left alone. It comes to rest on a card soon after and reports that card.
TEST_F(SlotWheelTest, ComesToRestOnACardSoonAfterDrivingStops) {
    WheelPicker* wheel = nullptr;
    build([&](Object& root) {
        wheel = &place(root, "Slot", {0, 0}, {300, 600}).add<WheelPicker>();
        wheel->loop = true;
        wheel->rowHeight = 200;
    });
    const std::vector<int> cards{3, 17, 22, 41, 8, 30, 12, 50, 26, 1};
    for (int card : cards) {
        Object& item = place(wheel->content(), "Slot", {}, {180, 200});
        item.add<WheelItem>("", card);
        item.add<Image>();
        wheel->relayout();
        wheel->scrollToIndex(wheel->itemCount() - 1, false);
    }
    EXPECT_EQ(wheel->selectedValue(), 1);

    for (float speed : {3000.f, 7500.f}) {
        SCOPED_TRACE(speed);
        float offset = wheel->scrollPosition();
        for (int i = 0; i < 60; ++i) {
            offset += speed * static_cast<float>(kFrame);
            wheel->scrollTo(offset, true);
            frames();
        }
        double still = 0;
        while (wheel->moving() && still < 5) {
            frames();
            still += kFrame;
        }
        EXPECT_GT(still, 0.1);
        EXPECT_LT(still, 1.5);
        float rows = wheel->scrollPosition() / 200;
        EXPECT_NEAR(rows, std::round(rows), 1e-3);
        int index = wheel->selectedIndex();
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 10);
        EXPECT_EQ(wheel->selectedValue(), cards[index]);
        // The card shown at the centre is the selected one.
        EXPECT_NEAR(wheel->row(index)->transform.position.y, 0, 1e-3);
    }
}

}  // namespace
}  // namespace engine
