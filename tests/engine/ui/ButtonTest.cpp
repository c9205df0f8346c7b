/*
 * Drives a button with simulated taps and drags and checks its clicks, its tint or sprite, and
 * what it draws. SetUp builds one button with an image and a click counter that runs on through a
 * test, so expected counts add up from step to step. The last test builds a scene of its own,
 * where a scroll view competes with six buttons for the same drag.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetTest.h"

namespace engine {
namespace {

class ButtonTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        build([this](Object& root) {
            Object& o = place(root, "Button", {0, 0}, {300, 120});
            image = &o.add<Image>();
            button = &o.add<Button>();
            button->onClick.add([this] { ++clicks; });
        });
    }

    Button* button = nullptr;
    Image* image = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnlyWhenReleasedOverIt) {
    tap({0, 0});
    EXPECT_EQ(clicks, 1);

    // Sliding about on the button still clicks; sliding off and letting go elsewhere does not.
    drag({-100, 0}, {120, 40}, 4);
    EXPECT_EQ(clicks, 2);
    // The button reaches 60 units up from its centre, so 400 is well outside it.
    drag({0, 0}, {0, 400}, 4);
    EXPECT_EQ(clicks, 2);
    // Sliding off and back on before letting go clicks.
    press({0, 0});
    moveTo({0, 400});
    moveTo({0, 10});
    release({0, 10});
    EXPECT_EQ(clicks, 3);
}

TEST_F(ButtonTest, ShowsPressedWhileHeldOverItAndDisabledWhenOff) {
    press({0, 0});
    // Time passes before the tint is read, so that a gradual change has come to its end.
    seconds(0.3);
    EXPECT_EQ(image->stateTint, button->colors.pressed);
    // The pointer is still down here: leaving the button is enough to bring the normal tint back.
    moveTo({0, 400});
    seconds(0.3);
    EXPECT_EQ(image->stateTint, button->colors.normal);
    release({0, 400});

    button->interactable = false;
    seconds(0.3);
    EXPECT_EQ(image->stateTint, button->colors.disabled);
}

TEST_F(ButtonTest, SwapsSpritesWhenAskedTo) {
    button->transition = Button::Transition::SpriteSwap;
    button->pressedSprite = Sprite("pressed", {300, 120}, nullptr);
    press({0, 0});
    EXPECT_EQ(image->shownSprite().name(), "pressed");
    release({0, 0});
    EXPECT_FALSE(image->stateSprite);
}

TEST_F(ButtonTest, DoesNothingWhenTurnedOffOrInATurnedOffGroup) {
    button->interactable = false;
    tap({0, 0});
    EXPECT_EQ(clicks, 0);

    button->interactable = true;
    // The button's own flag is on again, so the missing click below is down to the group alone.
    auto& group = button->object().add<CanvasGroup>();
    group.interactable = false;
    tap({0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isInteractable());

    group.interactable = true;
    tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, DrawsItsOwnLozengeWithoutAnImage) {
    image->destroy();
    frames();
    Painter painter = paint();
    ASSERT_FALSE(painter.commands().empty());
    EXPECT_NE(painter.commands().back().picture, nullptr);
    EXPECT_EQ(painter.commands().back().rect, (Rect{-150, -60, 300, 120}));
    tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

using ButtonInScrollViewTest = WidgetTest;

// A drag that starts on a button inside a scroll view moves the view and clicks nothing.
TEST_F(ButtonInScrollViewTest, ADragOverAButtonScrollsInstead) {
    int clicks = 0;
    ScrollView* view = nullptr;
    build([&](Object& root) {
        Object& viewport = place(root, "View", {0, 0}, {600, 400});
        view = &viewport.add<ScrollView>();
        Object& content = place(viewport, "Content", {0, 0}, {600, 1200});
        content.add<StackLayout>().sizeToContent = true;
        for (int i = 0; i < 6; ++i) {
            Object& b = place(content, "Row", {}, {600, 200});
            b.add<Button>().onClick.add([&] { ++clicks; });
        }
    });
    // Six rows of 200 in a view of 400 leave 800 to scroll. The view starts at its top, where the
    // normalized position is 1, and an upward drag lowers it.
    drag({0, -100}, {0, 100}, 5);
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(view->verticalNormalizedPosition(), 1);
    // The view gets time to stop coasting, so that the next touch counts as a tap on a row.
    seconds(3);
    tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
