#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/WidgetTest.h"

namespace engine {
namespace {

// A button at the back of the screen, and a group in front of it holding another button and an image.
class GroupTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        build([this](Object& root) {
            Object& back = place(root, "Back", {0, 0}, {1080, 1920});
            back.add<Button>().onClick.add([this] { ++backClicks; });
            Object& panel = place(root, "Panel", {0, 200}, {800, 800});
            group = &panel.add<CanvasGroup>(0.5f);
            Object& front = place(panel, "Front", {0, 0}, {400, 200});
            front.add<Button>().onClick.add([this] { ++frontClicks; });
            Object& picture = place(panel, "Picture", {0, -300}, {200, 100});
            image = &picture.add<Image>();
            image->color = Color{1, 0, 0, 0.8f};
        });
    }

    CanvasGroup* group = nullptr;
    Image* image = nullptr;
    int backClicks = 0;
    int frontClicks = 0;
};

TEST_F(GroupTest, AlphaFadesEverythingBelow) {
    auto tintOfImage = [&] {
        Painter painter = paint();
        // The image is the last thing drawn.
        return painter.commands().back().options.tint.a;
    };
    EXPECT_FLOAT_EQ(tintOfImage(), 0.4f);
    Object& inner = image->object().addChild("Inner");
    inner.add<CanvasGroup>(0.5f);
    inner.transform.size = {10, 10};
    inner.add<Image>();
    EXPECT_FLOAT_EQ(tintOfImage(), 0.25f);
}

TEST_F(GroupTest, PointersPassThroughAGroupThatDoesNotBlockThem) {
    tap({0, 200});
    EXPECT_EQ(frontClicks, 1);
    group->blocksRaycasts = false;
    tap({0, 200});
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 1);
    // Even an invisible group that blocks takes the pointer.
    group->blocksRaycasts = true;
    group->alpha = 0;
    EXPECT_EQ(engine.hitTest({0, 200}), group->object().children()[0].get());
}

TEST_F(GroupTest, AMaskCutsDrawingAndPointersToItsRectangle) {
    Object& panel = group->object();
    panel.add<RectMask>();
    panel.transform.size = {400, 100};  // the front button is 200 high: its upper and lower parts are cut
    tap({0, 200 + 80});
    EXPECT_EQ(frontClicks, 0);
    EXPECT_EQ(backClicks, 1);
    tap({0, 200 + 40});
    EXPECT_EQ(frontClicks, 1);

    int cut = 0;
    Painter painter = paint();
    for (auto& command : painter.commands())
        if (command.transform.ty == 200) {
            EXPECT_EQ(command.clip, (Rect{-200, 150, 400, 100}));
            ++cut;
        }
    EXPECT_GT(cut, 0);
}

}  // namespace
}  // namespace engine
