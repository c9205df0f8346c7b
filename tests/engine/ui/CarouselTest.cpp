#include "engine/ui/Carousel.h"

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/WidgetTest.h"

namespace engine {
namespace {

// Five pages of 800 × 1000 side by side.
class CarouselTest : public WidgetTest {
protected:
    void build(bool loop) {
        WidgetTest::build([this, loop](Object& root) {
            carousel = &place(root, "Carousel", {0, 0}, {800, 1000}).add<Carousel>();
            carousel->loop = loop;
            for (int i = 0; i < 5; ++i) place(carousel->object(), "Page", {}, {800, 1000}).add<Image>();
            carousel->onIndexChanged.add([this](int i) { reported.push_back(i); });
        });
    }
    void settle() {
        for (int i = 0; i < 150 && carousel->moving(); ++i) frames();
        EXPECT_FALSE(carousel->moving());
    }
    float pageX(int index) const { return carousel->page(index)->transform.position.x; }

    Carousel* carousel = nullptr;
    std::vector<int> reported;
};

TEST_F(CarouselTest, ASwipeTurnsOnePageAndSettles) {
    build(false);
    EXPECT_EQ(carousel->pageCount(), 5);
    EXPECT_EQ(pageX(0), 0);
    EXPECT_EQ(pageX(1), 800);

    // A short quick swipe to the left turns to the next page.
    drag({200, 0}, {-100, 0}, 3);
    settle();
    EXPECT_EQ(carousel->currentIndex(), 1);
    EXPECT_FLOAT_EQ(pageX(1), 0);
    EXPECT_EQ(reported, std::vector<int>{1});

    // A slow short pull falls back; a long slow one goes on; never more than one page at a time.
    drag({0, 0}, {200, 0}, 10, false);
    frames(10);
    release({200, 0});
    settle();
    EXPECT_EQ(carousel->currentIndex(), 1);
    drag({400, 0}, {-400, 0}, 2);
    settle();
    EXPECT_EQ(carousel->currentIndex(), 2);
    EXPECT_EQ(reported, (std::vector<int>{1, 2}));

    // Past the first page it springs back.
    carousel->scrollTo(0, 0);
    drag({-300, 0}, {300, 0}, 3);
    settle();
    EXPECT_EQ(carousel->currentIndex(), 0);
    EXPECT_FLOAT_EQ(pageX(0), 0);
}

TEST_F(CarouselTest, NextAndPreviousGoRoundAndJumpsReportAtOnce) {
    build(true);
    carousel->scrollTo(4, 0);
    EXPECT_EQ(carousel->currentIndex(), 4);
    EXPECT_EQ(reported, std::vector<int>{4});

    carousel->next();
    settle();
    EXPECT_EQ(carousel->currentIndex(), 0);
    // Going round, the first page came in from the right: page 4 is now one to its left.
    EXPECT_FLOAT_EQ(pageX(0), 0);
    EXPECT_FLOAT_EQ(pageX(4), -800);
    carousel->previous();
    carousel->previous();
    settle();
    EXPECT_EQ(carousel->currentIndex(), 3);

    bool done = false;
    carousel->scrollTo(2, 0.35f, [&] { done = true; });
    seconds(0.2);
    EXPECT_FALSE(done);
    seconds(0.2);
    EXPECT_TRUE(done);
    EXPECT_EQ(reported, (std::vector<int>{4, 0, 3, 2}));
}

}  // namespace
}  // namespace engine
