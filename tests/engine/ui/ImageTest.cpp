/*
 * Paints a single image of 400 × 200 and checks the draw command that results: its rectangle, the
 * part shown, its mirroring and its picture. Partial fills take different paths, so straight ones
 * are checked by rectangles and radial ones by rasterising the picture and reading pixels. Local
 * coordinates have their origin at the image's centre, with y upwards.
 */
#include "engine/ui/Image.h"

#include "engine/gfx/BitmapCache.h"
#include "engine/ui/WidgetTest.h"

namespace engine {
namespace {

class ImageTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        build([this](Object& root) {
            image = &place(root, "Image", {0, 0}, {400, 200}).add<Image>();
            image->color = Color{0, 1, 0, 1};
        });
    }
    // Paints afresh into the member painter, which keeps the command alive after the return. The
    // next call replaces that painter, so a reference from an earlier call must not be used after
    // it. It needs something to be drawn.
    const Painter::Command& drawn() {
        painter = paint();
        EXPECT_EQ(painter.commands().size(), 1u);
        return painter.commands().back();
    }

    Image* image = nullptr;
    Painter painter;
};

TEST_F(ImageTest, StraightFillsShowPartOfTheRectangle) {
    image->type = Image::Type::Filled;
    image->fillAmount = 0.25f;
    EXPECT_EQ(drawn().rect, (Rect{-200, -100, 100, 200}));  // no sprite: the filled part in its colour
    image->fillOrigin = Image::FillOrigin::Right;
    EXPECT_EQ(drawn().rect, (Rect{100, -100, 100, 200}));

    image->sprite = Sprite("square", {100, 100}, std::make_shared<LivePicture>());
    image->fillMethod = Image::FillMethod::Vertical;
    image->fillOrigin = Image::FillOrigin::Top;
    // With a sprite the rectangle stays whole and the part carries the fill: a quarter of 200 is
    // the top strip from 50 to 100.
    const auto& command = drawn();
    EXPECT_EQ(command.rect, (Rect{-200, -100, 400, 200}));
    ASSERT_TRUE(command.options.part);
    EXPECT_EQ(*command.options.part, (Rect{-200, 50, 400, 50}));

    image->fillAmount = 0;
    // An empty fill draws no command, so this paints directly instead of through drawn().
    painter = paint();
    EXPECT_TRUE(painter.commands().empty());
}

TEST_F(ImageTest, AspectFlipAndHits) {
    image->sprite = Sprite("square", {100, 100}, std::make_shared<LivePicture>());
    image->preserveAspect = true;
    // The square sprite grows to the smaller side, 200, and sits in the middle.
    EXPECT_EQ(drawn().rect, (Rect{-100, -100, 200, 200}));
    image->flipX = true;
    EXPECT_EQ(drawn().transform.a, -1);

    EXPECT_EQ(engine.hitTest({190, 0}), &image->object());  // the whole rectangle takes pointers
    image->raycastTarget = false;
    EXPECT_EQ(engine.hitTest({190, 0}), nullptr);
}

// A quarter filled clockwise from the top shows the upper right quarter only.
TEST_F(ImageTest, RadialFillsOpenLikeAClockHand) {
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Radial;
    image->fillOrigin = Image::FillOrigin::Top;
    image->fillAmount = 0.25f;
    const auto& command = drawn();
    ASSERT_TRUE(command.picture);
    BitmapCache cache{1 << 20};
    // Ten units to a pixel puts the centre at (20, 10), with row 0 at the top; the points below
    // are the middles of the quarters.
    auto bitmap = command.picture->rasterise({.units = {400, 200}, .pixels = {40, 20}, .cache = cache});
    ASSERT_TRUE(bitmap);
    auto alpha = [&](int x, int y) { return bitmap->row(y)[x] >> 24; };
    EXPECT_EQ(alpha(30, 5), 255u);  // upper right
    EXPECT_EQ(alpha(10, 5), 0u);    // upper left
    EXPECT_EQ(alpha(30, 15), 0u);   // lower right
    EXPECT_EQ(alpha(10, 15), 0u);

    image->fillClockwise = false;
    bitmap = drawn().picture->rasterise({.units = {400, 200}, .pixels = {40, 20}, .cache = cache});
    EXPECT_EQ(bitmap->row(5)[10] >> 24, 255u);
    EXPECT_EQ(bitmap->row(5)[30] >> 24, 0u);
}

TEST_F(ImageTest, RawImagesShowAPartOfTheirPicture) {
    // Turned off so that the raw image's command is the only one, as drawn() expects.
    image->setEnabled(false);
    auto& raw = image->object().add<RawImage>(std::make_shared<LivePicture>());
    raw.uvRect = {0.5f, 0, 0.5f, 1};  // the right half fills the rectangle
    const auto& command = drawn();
    // Half the picture fills 400, so all of it is 800 wide and starts at -200 - 0.5 × 800 = -600.
    // The part keeps what lies inside the object.
    EXPECT_EQ(command.rect, (Rect{-600, -100, 800, 200}));
    ASSERT_TRUE(command.options.part);
    EXPECT_EQ(*command.options.part, (Rect{-200, -100, 400, 200}));
}

}  // namespace
}  // namespace engine
