/*
 * Lays out a full screen of widgets, renders it offscreen, saves it as a PNG and checks a few
 * pixels. The scene is built by a free function from fixed canvas positions, and the test relies
 * on those same numbers to tap the month dropdown and to pick its sample points. Moving a widget
 * in the scene therefore means moving the matching points in the test. The colour checks are loose
 * bounds, and the saved picture is there for a closer look.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/gfx/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Theme.h"
#include "engine/ui/WheelPicker.h"
#include "engine/ui/WidgetTest.h"

namespace engine {
namespace {

// The view box is square and centred on the origin, so the drawing can be made into sprites of
// different sizes, and a rectangle that isn't square shows whether proportions are kept.
const std::string kMoon =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="-50 -50 100 100">)"
    R"(<path d="M4 -40A40 40 0 1 0 38 16A32 32 0 0 1 4 -40Z" fill="#FBEBB0" stroke="#8A6424" stroke-width="3"/>)"
    R"(</svg>)";

Sprite shape(const std::string& name, const ShapeStyle& style, Vec2 size) {
    return Sprite(name, size, ShapePicture::shared(style));
}

void label(Object& o, const std::string& text, LabelLook look = {}) {
    writeLabel(o, text, look);
}

// Every widget in its default look, on the night background.
void buildGallery(Object& root) {
    // Positions count from the parent's centre with y upwards, so an empty position centres the
    // child.
    auto place = [](Object& parent, const std::string& name, Vec2 position, Vec2 size) -> Object& {
        Object& o = parent.addChild(name);
        o.transform.position = position;
        o.transform.size = size;
        return o;
    };
    // Added first and as large as the canvas, so that what follows is drawn over it.
    place(root, "Background", {}, {1080, 1920}).add<Image>().color = palette::night;
    Object& banner = place(root, "Banner", {0, 850}, {700, 100});
    banner.add<Image>(shape("banner", looks::lozenge(looks::Tone::Wine), {700, 100}));
    label(banner, "ウィジェット", {.size = 44, .color = palette::lightText});

    const LabelLook light{.size = 42, .color = palette::lightText};
    Object& gold = place(root, "Gold", {-260, 700}, {440, 110});
    gold.add<Button>(looks::Tone::Gold);
    label(gold, "決定", {.size = 42, .color = palette::headingText});
    Object& navy = place(root, "Navy", {260, 700}, {440, 110});
    navy.add<Button>(looks::Tone::Navy);
    label(navy, "戻る", light);
    Object& wine = place(root, "Wine", {-260, 560}, {440, 110});
    wine.add<Button>(looks::Tone::Wine);
    label(wine, "名前", light);
    Object& off = place(root, "Off", {260, 560}, {440, 110});
    off.add<Button>(looks::Tone::Navy).interactable = false;
    label(off, "使えない", light);

    place(root, "Slider", {0, 430}, {900, 80}).add<Slider>(0.f, 1.f, 0.6f);

    Object& closed = place(root, "Year", {-260, 300}, {440, 100});
    closed.add<Dropdown>(std::vector<std::string>{"2001", "2002", "2003"}, 1);
    // The test taps this one at {260, 300} to open it; the year dropdown beside it stays closed.
    Object& open = place(root, "Month", {260, 300}, {440, 100});
    auto& months = open.add<Dropdown>(std::vector<std::string>{"--", "1月", "2月", "3月", "4月", "5月", "6月"}, 2);
    // Fewer than the seven options, so the open list has more rows than it can show.
    months.visibleRows = 4;

    Object& wheel = place(root, "Wheel", {-260, 20}, {440, 400});
    auto& picker = wheel.add<WheelPicker>();
    for (int year = 1995; year <= 2010; ++year) picker.addItem(std::to_string(year) + "年", year);
    // The items start at 1995, so index 5 is the year 2000.
    picker.scrollToIndex(5, false);

    // A scroll view of ivory rows, left part way down.
    Object& view = place(root, "Scroll", {-260, -390}, {440, 360});
    view.add<Image>(shape("well", looks::panel(looks::Tone::Navy), {440, 380}));
    // Smaller than the panel by 40 each way, which leaves a border of 20 around the rows.
    Object& viewport = place(view, "Viewport", {}, {400, 320});
    auto& scroll = viewport.add<ScrollView>();
    // The height of 0 is a placeholder: the stack sets it to 10 rows of 90, 9 gaps of 12 and 24 of
    // padding, 1032 in all.
    Object& content = place(viewport, "Content", {}, {400, 0});
    auto& rows = content.add<StackLayout>(StackLayout::Direction::Vertical, 12.f);
    rows.sizeToContent = true;
    rows.padding = {.top = 12, .bottom = 12};
    for (int i = 0; i < 10; ++i) {
        Object& row = place(content, "Row", {}, {380, 90});
        auto look = looks::panel(looks::Tone::Ivory);
        look.sparkle = kClear;
        row.add<Image>(shape("row", look, {380, 90}));
        label(row, "項目 " + std::to_string(i + 1), {.size = 36});
    }
    // 1 is the top and 0 the bottom, so 0.6 is 40% of the way down: about 285 of the 712 units
    // left to scroll. It is asked for before the rows are laid out and holds once they are.
    scroll.setNormalizedPosition({0, 0.6f});

    // A grid of tiles, one of them in a half-transparent group, one cut by a mask.
    Object& grid = place(root, "Grid", {260, -390}, {440, 300});
    // Three columns take 3 × 130 + 2 × 15 = 420 of the 440, and two rows take 2 × 130 + 20 = 280
    // of the 300.
    grid.add<GridLayout>(Vec2{130, 130}, 3, Vec2{15, 20}).alignment = Alignment::MiddleCenter;
    for (int i = 0; i < 6; ++i) {
        Object& tile = place(grid, "Tile", {}, {130, 130});
        tile.add<Image>(shape("tile", looks::panel(i % 2 ? looks::Tone::Navy : looks::Tone::Wine), {130, 130}));
        if (i == 4) tile.add<CanvasGroup>(0.4f);
        if (i == 5) {
            tile.add<RectMask>();
            // The moon spans -35 to 115 both ways while the tile ends at 65, so the mask cuts 50
            // units off its right and its top.
            Object& moon = place(tile, "Moon", {40, 40}, {150, 150});
            moon.add<Image>(Sprite::fromSvg("moon", kMoon, {150, 150}));
        }
    }

    Object& carouselObject = place(root, "Carousel", {0, -680}, {900, 200});
    auto& carousel = carouselObject.add<Carousel>();
    for (int i = 0; i < 5; ++i) {
        Object& page = place(carouselObject, "Page", {}, {900, 200});
        page.add<Image>(shape("page", looks::panel(i % 2 ? looks::Tone::Ivory : looks::Tone::Navy), {860, 200}));
        label(page, "ページ " + std::to_string(i + 1),
              {.size = 40, .color = i % 2 ? palette::headingText : palette::lightText});
    }
    // A duration of 0 turns to the second page at once, so the picture doesn't catch the carousel
    // on its way.
    carousel.scrollTo(1, 0);

    // Fills: a dial, a bar, a moon kept in proportion and its mirror image.
    Object& dial = place(root, "Dial", {-400, -870}, {130, 130});
    dial.add<Image>(shape("dial", looks::knob(looks::Tone::Navy), {130, 130}));
    Image& hand =
        place(dial, "Hand", {}, {100, 100})
            .add<Image>(
                shape("hand", {.kind = ShapeKind::Ellipse, .fill = {palette::goldLight, palette::gold}}, {100, 100}));
    hand.type = Image::Type::Filled;
    hand.fillMethod = Image::FillMethod::Radial;
    hand.fillOrigin = Image::FillOrigin::Top;
    // 0.7 of a turn is 252 degrees clockwise from the top, which leaves a gap at the upper left.
    hand.fillAmount = 0.7f;
    Object& barBack = place(root, "Bar", {-100, -870}, {320, 44});
    barBack.add<Image>(shape("track", looks::bar(looks::Tone::Navy), {320, 44}));
    Image& bar =
        place(barBack, "Fill", {}, {300, 28}).add<Image>(shape("fill", looks::bar(looks::Tone::Gold, 0), {300, 28}));
    bar.type = Image::Type::Filled;
    // The fill runs from the left: 0.6 of 300 shows 180 units.
    bar.fillAmount = 0.6f;
    Image& moon = place(root, "Moon", {200, -870}, {200, 130}).add<Image>(Sprite::fromSvg("moon", kMoon, {100, 100}));
    // The square sprite is fitted into 200 × 130 and so comes out as 130 × 130.
    moon.preserveAspect = true;
    Image& mirrored =
        place(root, "Mirror", {400, -870}, {130, 130}).add<Image>(Sprite::fromSvg("moon", kMoon, {100, 100}));
    mirrored.flipX = true;
}

using GalleryTest = WidgetTest;

TEST_F(GalleryTest, EveryWidgetInItsDefaultLook) {
    build(buildGallery);
    tap({260, 300});  // opens the month list
    frames(3);
    Painter painter;
    engine.draw(painter);
    // One pixel for each canvas unit, which the conversion from canvas to pixel below depends on.
    auto renderer = Renderer::offscreen({1080, 1920});
    ASSERT_TRUE(renderer);
    renderer->render(painter, engine.canvasSize());
    Bitmap shot = renderer->capture();

    // The directory can be chosen through the environment; otherwise the test's temporary one is
    // used. Saving comes before the colour checks, so a failed check still leaves a picture to
    // look at.
    const char* dir = std::getenv("MIRANOWA_SHOTS");
    auto path = std::filesystem::path(dir ? dir : ::testing::TempDir()) / "widgets.png";
    ASSERT_TRUE(writePng(shot, path.string()));

    // Canvas to pixel: x + 540, 960 - y.
    auto at = [&](Vec2 p) { return shot.row(static_cast<int>(960 - p.y))[static_cast<int>(p.x + 540)]; };
    auto red = [](std::uint32_t c) { return static_cast<int>(c >> 16 & 0xff); };
    auto blue = [](std::uint32_t c) { return static_cast<int>(c & 0xff); };
    // The points lie 150 to the right of the centre and 30 above it, clear of the label in the
    // middle.
    EXPECT_GT(red(at({-260 + 150, 700 + 30})), 200);  // the gold button
    EXPECT_LT(red(at({260 + 150, 700 + 30})), 90);    // the navy one
    EXPECT_GT(blue(at({260 + 150, 700 + 30})), 80);
    // Four rows make the open list 4 × 96 + 32 = 416 high, from 242 down to -174, so y = 0 falls
    // inside it.
    EXPECT_GT(red(at({260 - 180, 0})), 230);  // the open list's ivory, over the wheel's column
    EXPECT_GT(blue(at({260 - 180, 0})), 200);
}

}  // namespace
}  // namespace engine
