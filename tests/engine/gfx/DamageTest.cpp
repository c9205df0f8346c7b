/*
 * Checks partial redrawing: a renderer that repaints just the damaged places must end up with the
 * same pixels as one that repaints the whole output. Random scenes grown from a seed are recorded
 * by one Painter and rendered by two offscreen renderers, one of them invalidated before each
 * frame, then compared pixel for pixel. A fixed scene checks which rectangles are reported as
 * redrawn. The last two tests check the matching of commands and the joining of rectangles without
 * a renderer.
 */
#include "engine/gfx/Damage.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "engine/gfx/Pixels.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Sprite.h"

namespace engine {
namespace {

constexpr Vec2 kDamageCanvas{1080, 1920};
constexpr PixelSize kDamageOutput{540, 960};
const PixelRect kWhole{0, 0, kDamageOutput.width, kDamageOutput.height};

// Pixels of every sort the blitter tells apart: opaque, translucent in steps, clear, noise.
SharedBitmap noise(PixelSize size, std::uint32_t seed, bool opaque) {
    std::mt19937 random(seed);
    auto bitmap = std::make_shared<Bitmap>(size);
    for (auto& pixel : bitmap->pixels) {
        // n * 255 / 4 rounds down, so the steps of alpha are 0, 63, 127, 191 and 255.
        std::uint32_t a = opaque ? 255 : std::uniform_int_distribution<std::uint32_t>(0, 4)(random) * 255 / 4;
        // Bitmaps hold premultiplied colours, so no channel may exceed alpha; a clear pixel comes
        // out as 0.
        auto channel = [&] { return std::uniform_int_distribution<std::uint32_t>(0, a)(random); };
        pixel = a << 24 | channel() << 16 | channel() << 8 | channel();
    }
    bitmap->opaque = opaque;
    return bitmap;
}

// Callers pick sprites by index, so the order matters: index 1 serves as a full-screen backdrop
// because it is opaque. Each call makes new bitmaps, so a scene has to keep one set if its frames
// are to refer to the same pictures.
std::vector<Sprite> pictures() {
    return {Sprite::fromBitmap("bands", testing::bands({30, 20}, {0xffff0000, 0xff00ff00, 0xff0000ff})),
            Sprite::fromBitmap("opaque", noise({64, 48}, 1, true)),
            Sprite::fromBitmap("translucent", noise({40, 40}, 2, false)),
            Sprite::fromBitmap("veil", testing::bands({4, 4}, {0x80402000, 0x00000000}))};
}

// A thing on the screen that changes at random: a picture or a plain colour, moved, turned, mirrored, tinted,
// added, cut to a clip or to a part of it, shown or not.
struct Thing {
    int picture = -1;  // a plain colour when negative
    Vec2 at, size{100, 80};
    float angle = 0;
    bool mirrored = false, upsideDown = false, additive = false, shown = true;
    Color tint{1, 1, 1, 1};
    std::optional<Rect> clip, part;

    void paint(Painter& p, const std::vector<Sprite>& sprites) const {
        if (!shown) return;
        // The painter keeps its state from one command to the next, so what the thing before has
        // set must go first.
        p.state = {};
        // The rightmost factor acts first: mirrored, then turned, then moved. As the rectangle is
        // centred on the origin, mirroring and turning happen about `at`.
        p.state.transform = Affine::translate(at) * Affine::rotate(angle) *
                            Affine::scale({mirrored ? -1.f : 1.f, upsideDown ? -1.f : 1.f});
        // The clip is given on the canvas and does not turn or move with the transform.
        if (clip) p.state.clip = *clip;
        Rect rect = Rect::centred({0, 0}, size);
        if (picture < 0)
            p.fill(rect, tint);
        else
            p.sprite(sprites[static_cast<std::size_t>(picture)], rect,
                     {.tint = tint, .additive = additive, .part = part});
    }
};

class Changes {
public:
    // Starts fourteen things, each two random changes away from the defaults. change() asks for
    // the number of sprites, which is known here because member initialisers run before this body.
    explicit Changes(std::uint32_t seed) : _random(seed) {
        for (int i = 0; i < 14; ++i) {
            Thing thing;
            change(thing);
            change(thing);
            _things.push_back(thing);
        }
    }

    // One to three things change; now and then nothing does, or the whole screen.
    void next() {
        // One frame in twenty stays as it was, which exercises an empty redraw, and one in twenty
        // changes just the backdrop, which touches the whole canvas.
        int roll = between(0, 19);
        if (roll == 0) return;
        if (roll == 1) {
            _backdrop = (_backdrop + 1) % 3;
            return;
        }
        for (int n = between(1, 3); n > 0; --n) {
            Thing& thing = _things[static_cast<std::size_t>(between(0, int(_things.size()) - 1))];
            change(thing);
        }
        // Things are painted in the order of the list, so a swap changes what covers what although
        // neither thing has changed. 13 is the last index of the fourteen made by the constructor;
        // the two numbers must agree.
        if (between(0, 9) == 0) std::swap(_things[0], _things[static_cast<std::size_t>(between(1, 13))]);
    }

    void paint(Painter& p) const {
        p.clear();
        if (_backdrop == 1) p.sprite(_sprites[1], Rect::centred({0, 0}, kDamageCanvas));
        if (_backdrop == 2) p.fill(Rect::centred({0, 0}, kDamageCanvas), {0.2f, 0.3f, 0.4f, 1});
        for (const Thing& thing : _things) thing.paint(p, _sprites);
    }

private:
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(_random); }
    float real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(_random); }

    // Changes one property and leaves the others, so clips, parts and angles pile up on a thing
    // over the frames. Braced lists evaluate their values left to right, which keeps the random
    // numbers in a fixed order.
    void change(Thing& t) {
        switch (between(0, 9)) {
            case 0: t.at = {real(-600, 600), real(-1000, 1000)}; break;
            case 1: t.at = {t.at.x + real(-3, 3), t.at.y + real(-3, 3)}; break;  // a fraction of a pixel
            case 2: t.size = {real(10, 400), real(10, 400)}; break;
            case 3: {
                constexpr float kAngles[] = {0, 90, 180, 270, 45, 12.5f, -30};
                // One time in three the angle is arbitrary; otherwise it is a listed one, so that
                // quarter turns come up often beside slanted ones.
                t.angle = between(0, 2) == 0 ? real(-180, 180) : kAngles[between(0, 6)];
                break;
            }
            case 4: t.mirrored = !t.mirrored, t.upsideDown = between(0, 1) == 1; break;
            case 5: t.tint = {real(0, 1), real(0, 1), real(0, 1), between(0, 1) ? 1.f : real(0.05f, 1)}; break;
            case 6: t.additive = !t.additive; break;
            case 7:
                // Centred on where the thing is now. A later move leaves the clip behind, so the
                // thing can slide partly or wholly out of it.
                t.clip = between(0, 1) ? std::nullopt
                                       : std::optional<Rect>(Rect::centred(t.at, {real(20, 300), real(20, 300)}));
                break;
            case 8:
                // The part starts at the corner of least x and y and takes 20 to 100 percent of
                // each side. It is not adjusted when the size changes later.
                t.part = between(0, 1) ? std::nullopt
                                       : std::optional<Rect>(Rect{-t.size.x / 2, -t.size.y / 2,
                                                                  t.size.x * real(0.2f, 1), t.size.y * real(0.2f, 1)});
                break;
            default:
                t.shown = !t.shown;
                t.picture = between(-1, int(_sprites.size()) - 1);
                break;
        }
    }

    std::mt19937 _random;
    // Made once for all frames, so a thing that stays as it is names the same picture again.
    std::vector<Sprite> _sprites = pictures();
    std::vector<Thing> _things;
    int _backdrop = 0;
};

// Where two frames differ, for the message of a failure.
std::string firstDifference(const Bitmap& a, const Bitmap& b) {
    // Counts the differing pixels and describes the first in row order, `a` before `b`. Both
    // bitmaps must have the same size, as `b` is read with the bounds of `a`.
    int count = 0;
    std::string first;
    for (int y = 0; y < a.size.height; ++y)
        for (int x = 0; x < a.size.width; ++x)
            if (a.row(y)[x] != b.row(y)[x] && count++ == 0)
                first = fmt::format("at {}, {}: {:08x} for {:08x}", x, y, a.row(y)[x], b.row(y)[x]);
    return fmt::format("{} pixels differ, the first {}", count, first);
}

// Several rectangles that together cover the output do not count as whole; it must be a single
// one.
bool whole(const std::vector<PixelRect>& redrawn) {
    return redrawn.size() == 1 && redrawn[0] == kWhole;
}

TEST(DamageRendering, DrawsEveryFrameAsAWholeRedrawWould) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        auto damaged = Renderer::offscreen(kDamageOutput), full = Renderer::offscreen(kDamageOutput);
        Changes changes(seed);
        Painter painter;
        int partial = 0;
        for (int frame = 0; frame < 150; ++frame) {
            changes.next();
            changes.paint(painter);
            damaged->render(painter, kDamageCanvas);
            // Without this the reference would redraw in part as well, and both renderers could
            // share the same mistake.
            full->invalidate();
            full->render(painter, kDamageCanvas);
            ASSERT_TRUE(whole(full->redrawn()));
            // Counts frames drawn in part: neither empty, as for a still frame, nor whole.
            partial += !damaged->redrawn().empty() && !whole(damaged->redrawn());
            Bitmap a = damaged->capture(), b = full->capture();
            ASSERT_EQ(a.pixels, b.pixels) << "seed " << seed << ", frame " << frame << ": " << firstDifference(a, b);
        }
        // Most frames change a few small things, so most are drawn in part.
        EXPECT_GT(partial, 75) << "seed " << seed;
    }
}

TEST(DamageRendering, DrawsOnlyWhatChangedAndWholeWhenItMustOrWhenMuchChanged) {
    auto renderer = Renderer::offscreen(kDamageOutput);
    auto sprites = pictures();
    auto paint = [&](Painter& p, Vec2 mark, Vec2 markSize) {
        p.clear();
        p.sprite(sprites[1], Rect::centred({0, 0}, kDamageCanvas));
        p.sprite(sprites[2], {-300, -300, 600, 600});
        p.state.transform = Affine::rotate(30);
        p.sprite(sprites[0], {100, 100, 200, 100}, {.additive = true});
        // The mark must not be turned by the 30 degrees set for the sprite before it.
        p.state = {};
        p.fill(Rect::centred(mark, markSize), {1, 1, 1, 0.5f});
    };
    Painter painter;
    paint(painter, {480, 900}, {40, 40});
    renderer->render(painter, kDamageCanvas);
    EXPECT_TRUE(whole(renderer->redrawn())) << "the first frame";
    Bitmap before = renderer->capture();

    renderer->render(painter, kDamageCanvas);
    EXPECT_TRUE(renderer->redrawn().empty()) << "a still frame";

    // A mark in the top right corner moves: nothing else is drawn, and no pixel elsewhere changes.
    paint(painter, {500, 920}, {40, 40});
    renderer->render(painter, kDamageCanvas);
    // In pixels the mark goes from 500..520 across and 20..40 down to 510..530 and 10..30. Both
    // places together span 500..530 by 10..40, so this rectangle leaves a margin of ten pixels
    // around them.
    const PixelRect corner{490, 0, 50, 50};
    ASSERT_FALSE(renderer->redrawn().empty());
    // A rectangle equal to its own intersection with the corner lies wholly inside it.
    for (const PixelRect& r : renderer->redrawn())
        EXPECT_EQ(r.intersect(corner), r) << r.x << ", " << r.y << " " << r.width << "x" << r.height;
    Bitmap after = renderer->capture();
    int inCorner = 0, elsewhere = 0;
    for (int y = 0; y < kDamageOutput.height; ++y)
        for (int x = 0; x < kDamageOutput.width; ++x)
            if (before.row(y)[x] != after.row(y)[x]) ++(x >= corner.x && y < corner.bottom() ? inCorner : elsewhere);
    EXPECT_GT(inCorner, 0);
    EXPECT_EQ(elsewhere, 0);

    renderer->invalidate();
    renderer->render(painter, kDamageCanvas);
    EXPECT_TRUE(whole(renderer->redrawn())) << "after being invalidated";

    // The mark now covers 500 by 900 of the 540 by 960 pixels, about 87 percent.
    paint(painter, {0, 0}, {1000, 1800});
    renderer->render(painter, kDamageCanvas);
    EXPECT_TRUE(whole(renderer->redrawn())) << "most of the screen changed";

    // The commands are the same and the scale stays at one half, but the canvas is now 800 pixels
    // tall instead of 960, so everything on the output has to be laid out anew.
    renderer->render(painter, {1080, 1600});
    EXPECT_TRUE(whole(renderer->redrawn())) << "the canvas changed size";
}

// Gives the box around the rectangles, whatever their order or division. Since that hides gaps,
// the test compares the area too.
PixelRect united(const std::vector<PixelRect>& rects) {
    PixelRect all;
    for (const PixelRect& r : rects) all = all.unite(r);
    return all;
}

TEST(DamageRendering, MatchesTheFramesByTheirStartAndEndAndPairsWhatIsBetween) {
    auto drawn = [](std::uint64_t picture, PixelRect bounds) {
        return DrawnCommand{{.picture = picture}, nullptr, bounds};
    };
    const PixelRect a{0, 0, 10, 10}, b{100, 0, 10, 10}, c{0, 100, 10, 10}, d{200, 200, 10, 10};
    struct Case {
        const char* name;
        std::vector<DrawnCommand> before, now;
        std::vector<PixelRect> expected;
    };
    // In "one moved" command 1 matches from the start and 3 from the end, which leaves 2 at b
    // against 2 at d: both the old and the new place are damaged. In "a new source" number and
    // bounds agree and just the pointer differs, which must count as a change.
    const Case cases[] = {
        {"alike", {drawn(1, a), drawn(2, b)}, {drawn(1, a), drawn(2, b)}, {}},
        {"one moved", {drawn(1, a), drawn(2, b), drawn(3, c)}, {drawn(1, a), drawn(2, d), drawn(3, c)}, {b, d}},
        {"pairs in between",
         {drawn(1, a), drawn(2, b), drawn(3, c), drawn(4, d)},
         {drawn(1, a), drawn(5, b), drawn(3, c), drawn(4, d)},
         {b}},
        {"one more", {drawn(1, a), drawn(3, c)}, {drawn(1, a), drawn(2, b), drawn(3, c)}, {b}},
        {"one gone, all between count",
         {drawn(1, a), drawn(2, b), drawn(3, c), drawn(4, d)},
         {drawn(1, a), drawn(3, c), drawn(4, d)},
         {b}},
        {"nothing before", {}, {drawn(1, a), drawn(2, d)}, {a, d}},
        {"a new source", {drawn(1, a)}, {{{.picture = 1}, &a, a}}, {a}},
    };
    for (const Case& k : cases) {
        DamageRegion damage = damageBetween(k.before, k.now);
        EXPECT_EQ(united(damage.rects()), united(k.expected)) << k.name;
        // The expected rectangles do not overlap, so their areas add up. For "one moved" that is
        // 200, whereas a region that merged b and d into one box would report 110 * 210 = 23100.
        long long area = 0;
        for (const PixelRect& r : k.expected) area += r.area();
        EXPECT_EQ(damage.area(), area) << k.name;
    }
}

TEST(DamageRendering, ARegionJoinsWhatOverlapsAndKeepsFewRectangles) {
    DamageRegion region(3);
    region.add({0, 0, 10, 10});
    region.add({5, 5, 10, 10});
    ASSERT_EQ(region.rects().size(), 1u);
    EXPECT_EQ(region.rects()[0], (PixelRect{0, 0, 15, 15}));
    // An empty rectangle must not use up one of the three places.
    region.add({});
    region.add({100, 0, 10, 10});
    region.add({0, 100, 10, 10});
    // The fourth rectangle exceeds the limit of three. Joined with the one at {100, 0} it makes
    // {100, 0, 12, 30}, far less than a box reaching to either of the others.
    region.add({102, 20, 10, 10});  // joins the nearest
    ASSERT_EQ(region.rects().size(), 3u);
    for (PixelRect r :
         {PixelRect{0, 0, 15, 15}, PixelRect{100, 0, 10, 10}, PixelRect{0, 100, 10, 10}, PixelRect{102, 20, 10, 10}}) {
        bool held = false;
        // Each added rectangle must lie wholly in a single kept one.
        for (const PixelRect& kept : region.rects()) held = held || kept.intersect(r) == r;
        EXPECT_TRUE(held) << r.x << ", " << r.y;
    }
    EXPECT_EQ(region.area(), 15 * 15 + 12 * 30 + 10 * 10);
}

}  // namespace
}  // namespace engine
