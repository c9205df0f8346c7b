#include "engine/ui/ScrollView.h"

#include <vector>

#include "engine/ui/Layout.h"
#include "engine/ui/WidgetTest.h"

namespace engine {
namespace {

// A view 600 × 800 onto a column of 24 rows of 100: 1600 units to scroll.
class ScrollViewTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        build([this](Object& root) {
            Object& o = place(root, "View", {0, 0}, {600, 800});
            view = &o.add<ScrollView>();
            content = &place(o, "Content", {}, {600, 0});
            content->add<StackLayout>().sizeToContent = true;
            for (int i = 0; i < 24; ++i) place(*content, "Row", {}, {600, 100});
            view->onValueChanged.add([this](Vec2 p) { reported.push_back(p); });
            // Asked for before the rows are laid out: it holds once they are.
            view->setNormalizedPosition({0, 0.5f});
        });
    }

    // Frames until the view stops, at most `limit` seconds.
    double settle(double limit = 10) {
        double t = 0;
        while (view->moving() && t < limit) {
            frames();
            t += kFrame;
        }
        return t;
    }

    ScrollView* view = nullptr;
    Object* content = nullptr;
    std::vector<Vec2> reported;
};

TEST_F(ScrollViewTest, StartsWhereAskedAndCoastsAfterAFlick) {
    EXPECT_EQ(view->scrollRange(), (Vec2{0, 1600}));
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0.5f);
    EXPECT_EQ(content->transform.position, (Vec2{0, 0}));
    view->setNormalizedPosition({0, 1});
    EXPECT_EQ(content->transform.position, (Vec2{0, -800}));  // its top on the view's top

    drag({0, -300}, {0, 100}, 4);
    float released = content->transform.position.y;
    frames(5);
    EXPECT_GT(content->transform.position.y, released + 50);  // still going
    double took = settle();
    EXPECT_LT(took, 10);
    EXPECT_FALSE(view->moving());
    float n = view->verticalNormalizedPosition();
    EXPECT_GT(n, 0);
    EXPECT_LT(n, 1);
    EXPECT_FALSE(reported.empty());
    EXPECT_FLOAT_EQ(reported.back().y, n);
}

TEST_F(ScrollViewTest, SpringsBackWhenPulledPastAnEnd) {
    view->setNormalizedPosition({0, 1});
    drag({0, 0}, {0, -400}, 4, false);  // pulling the top down
    float stretched = content->transform.position.y;
    EXPECT_LT(stretched, -800);
    EXPECT_GT(stretched, -800 - 400);  // it resists
    release({0, -400});
    settle();
    EXPECT_FLOAT_EQ(content->transform.position.y, -800);
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1);

    // A hard flick towards the end overshoots and comes back to it.
    drag({0, -300}, {0, 300}, 2);
    settle();
    frames();
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0);
    EXPECT_FLOAT_EQ(content->transform.position.y, 800);
}

TEST_F(ScrollViewTest, NormalizedPositionRoundTripsAndTheWheelScrolls) {
    view->setNormalizedPosition({0, 0.25f});
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0.25f);
    EXPECT_FLOAT_EQ(content->transform.position.y, -800 + 1200);
    frames();
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0.25f);
    ASSERT_FALSE(reported.empty());
    EXPECT_FLOAT_EQ(reported.back().y, 0.25f);

    // One step of the wheel away from oneself goes back towards the top.
    wheel({0, 0}, 1);
    EXPECT_FLOAT_EQ(content->transform.position.y, 400 - view->scrollSensitivity);
    wheel({0, 0}, 1000);
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1);

    // Content that grows keeps its top where it was.
    view->setNormalizedPosition({0, 0.5f});
    place(*content, "More", {}, {600, 400});
    frames(2);
    EXPECT_FLOAT_EQ(content->transform.size.y, 2800);
    EXPECT_FLOAT_EQ(content->transform.position.y + 1400, 1200);  // its top 800 above the view's, as before
}

}  // namespace
}  // namespace engine
