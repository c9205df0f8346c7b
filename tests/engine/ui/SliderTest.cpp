#include "engine/ui/Slider.h"

#include <vector>

#include "engine/ui/WidgetTest.h"

namespace engine {
namespace {

// A slider 664 wide with a 64-wide knob: the knob's centre runs from x = -300 to 300.
class SliderTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        build([this](Object& root) {
            slider = &place(root, "Slider", {0, -100}, {664, 80}).add<Slider>(0.f, 10.f, 5.f);
            slider->onValueChanged.add([this](float v) { reported.push_back(v); });
        });
    }

    Slider* slider = nullptr;
    std::vector<float> reported;
};

TEST_F(SliderTest, FollowsTheFingerAndJumpsWhereTapped) {
    tap({-300, -100});
    EXPECT_FLOAT_EQ(slider->value(), 0);
    drag({-300, -100}, {150, -90}, 5, false);
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    // Past the end it stays at the end.
    moveTo({900, -100});
    release({900, -100});
    EXPECT_FLOAT_EQ(slider->value(), 10);
    ASSERT_FALSE(reported.empty());
    EXPECT_FLOAT_EQ(reported.front(), 0);
    EXPECT_FLOAT_EQ(reported.back(), 10);
}

TEST_F(SliderTest, WholeNumbersAndOtherDirections) {
    slider->wholeNumbers = true;
    tap({-100, -100});  // a third of the way
    EXPECT_FLOAT_EQ(slider->value(), 3);

    slider->direction = Slider::Direction::RightToLeft;
    tap({-100, -100});
    EXPECT_FLOAT_EQ(slider->value(), 7);

    reported.clear();
    slider->setValue(7);
    EXPECT_TRUE(reported.empty());  // no change, no call
    slider->setValue(42);
    EXPECT_EQ(reported, std::vector<float>{10});
    slider->setValueWithoutNotify(1);
    EXPECT_EQ(reported.size(), 1u);

    slider->interactable = false;
    tap({300, -100});
    EXPECT_FLOAT_EQ(slider->value(), 1);
}

}  // namespace
}  // namespace engine
