/*
 * Builds sprites from encoded bytes, SVG text, plain bitmaps and layer descriptions, then
 * rasterises their pictures into a bitmap cache and compares the pixels, written as 32-bit
 * premultiplied ARGB. Faults in single files must end in an empty sprite and a warning, while
 * faults in layers surface as logged errors at drawing time. The fixture ties the tests together
 * through the global error count, which has to be zero again when a test ends.
 */
#include "engine/gfx/Sprite.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "engine/gfx/BitmapCache.h"
#include "engine/gfx/Picture.h"
#include "engine/gfx/Pixels.h"
#include "engine/gfx/Renderer.h"

namespace engine {
namespace {

using testing::LogRecorder;
using testing::pngBytes;

// 4 by 2, lossless: red, green, blue, half-covered white; then black, black, black, nothing.
const std::string kWebp(
    "\x52\x49\x46\x46\x36\x00\x00\x00\x57\x45\x42\x50\x56\x50\x38\x4c\x2a\x00\x00\x00\x2f\x03\x40\x00\x10\x2f\x20"
    "\x10\x48\xda\x1f\x7a\x8d\xf9\x17\x10\x14\xf9\x3f\x9a\x80\xa0\xe8\xba\xe5\x02\x30\x5b\xca\x0e\x02\x11\x34\xd6"
    "\x08\xbb\x4c\x72\x44\xff\xa3\x05",
    62);

// Rasterises at one pixel per unit of the sprite's own size, so results compare directly with
// source pixels. The sprite must not be empty, because an empty one has a null picture.
SharedBitmap pixelsOf(const Sprite& sprite, BitmapCache& cache) {
    Vec2 size = sprite.size();
    PixelSize pixels{static_cast<int>(size.x), static_cast<int>(size.y)};
    return sprite.picture()->rasterise({size, pixels, cache});
}

class Sprites : public ::testing::Test {
protected:
    void SetUp() override { Log::resetErrorCount(); }
    void TearDown() override { EXPECT_EQ(Log::errorCount(), 0); }

    // Each test gets a new fixture and so an empty cache; read counts in one test cannot be
    // lowered by pixels cached in another.
    BitmapCache cache{64u << 20};
};

TEST_F(Sprites, DecodesPngAndWebpToPremultipliedPixels) {
    Bitmap source({3, 1});
    // The middle pixel is full green at alpha 0x80, its green already multiplied down to 0x80.
    source.pixels = {0xffff0000, 0x80008000, 0x00000000};
    Sprite png = Sprite::decode("png", pngBytes(source));
    ASSERT_TRUE(png);
    EXPECT_EQ(png.name(), "png");
    EXPECT_EQ(png.size(), (Vec2{3, 1}));
    EXPECT_FALSE(png.sliced());
    SharedBitmap decoded = pixelsOf(png, cache);
    EXPECT_EQ(decoded->pixels, source.pixels);
    EXPECT_FALSE(decoded->opaque);

    Sprite webp = Sprite::decode("webp", kWebp);
    ASSERT_TRUE(webp);
    EXPECT_EQ(webp.size(), (Vec2{4, 2}));
    std::vector<std::uint32_t> expected{0xffff0000, 0xff00ff00, 0xff0000ff, 0x80808080,
                                        0xff000000, 0xff000000, 0xff000000, 0x00000000};
    EXPECT_EQ(pixelsOf(webp, cache)->pixels, expected);

    Sprite opaque = Sprite::decode("opaque", pngBytes(Bitmap({2, 2}, 0xff102030)));
    EXPECT_TRUE(pixelsOf(opaque, cache)->opaque);
}

TEST_F(Sprites, ShownMuchSmallerTheyAreMadeSmaller) {
    Sprite big = Sprite::fromBitmap("big", testing::bands({400, 200}, {0xffff0000, 0xff0000ff}));
    // 380 of 400 is 95 percent of the width, so the full-size bitmap comes back; the quarter-size
    // request below gets one of exactly 100 by 50.
    SharedBitmap near = big.picture()->rasterise({{400, 200}, {380, 190}, cache});
    EXPECT_EQ(near->size, (PixelSize{400, 200}));  // not worth a copy
    SharedBitmap small = big.picture()->rasterise({{400, 200}, {100, 50}, cache});
    EXPECT_EQ(small->size, (PixelSize{100, 50}));
    // The bands meet at column 50 after shrinking, so columns 10 and 90 lie well clear of any
    // blending at the seam.
    EXPECT_EQ(small->row(25)[10], 0xffff0000);
    EXPECT_EQ(small->row(25)[90], 0xff0000ff);
}

// The name serves three ends: it is passed to the loader, looked for in the warning, and used as
// the test's suffix, so it must be unique and hold only characters googletest allows there.
struct BrokenFile {
    const char* name;
    std::string bytes;
    bool svg = false;
};

// A PNG's signature and header chunk take 33 bytes, so 60 keep the stated size intact and cut into
// what follows.
std::string truncatedPng() {
    return pngBytes(Bitmap({64, 64}, 0xff336699)).substr(0, 60);
}

std::string pngClaiming(std::uint32_t side) {
    std::string bytes = pngBytes(Bitmap({1, 1}, 0xffffffff));
    // Width and height sit at offsets 16 and 20, high byte first: 100000 is 0x000186a0 and is
    // written as 00 01 86 a0.
    for (int at : {16, 20})
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(side >> (24 - 8 * i));
    return bytes;
}

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenFile; otherwise failures would print the raw bytes of the object.
void PrintTo(const BrokenFile& file, std::ostream* out) {
    *out << file.name;
}

// Inheriting the fixture also brings its error check: a broken file may warn but must not log an
// error.
class BrokenFiles : public Sprites, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenFiles, GiveAnEmptySpriteAndAWarning) {
    LogRecorder log;
    const BrokenFile& file = GetParam();
    Sprite sprite = file.svg ? Sprite::fromSvg(file.name, file.bytes) : Sprite::decode(file.name, file.bytes);
    EXPECT_FALSE(sprite);
    EXPECT_EQ(sprite.name(), "");
    EXPECT_EQ(sprite.picture(), nullptr);
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.mentions(file.name));
}

INSTANTIATE_TEST_SUITE_P(
    Sprites, BrokenFiles,
    ::testing::Values(BrokenFile{"nothing", ""}, BrokenFile{"text", "hello, world"},
                      BrokenFile{"truncatedPng", truncatedPng()}, BrokenFile{"hugePng", pngClaiming(100000)},
                      BrokenFile{"truncatedWebp", kWebp.substr(0, 40)},
                      BrokenFile{"webpHeaderOnly", kWebp.substr(0, 16)}, BrokenFile{"notSvg", "<svg", true},
                      BrokenFile{"svgWithoutSize", "<svg xmlns='http://www.w3.org/2000/svg'/>", true},
                      BrokenFile{"pngAsSvg", truncatedPng(), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sprites, LayersAreCompositedAndShareTheirPixels) {
    std::atomic<int> baseReads = 0, patchReads = 0;
    std::string blue = pngBytes(Bitmap({20, 20}, 0xff0000ff)), red = pngBytes(Bitmap({5, 5}, 0xffff0000));
    // The readers capture the counters and encoded bytes by reference, so those locals must
    // outlive the sprites. Each call counts itself, then returns a copy of the bytes.
    auto describe = [&](std::string name, float patchX) {
        return SpriteDescription{
            .name = std::move(name),
            .size = {20, 20},
            .layers = {
                {.key = "Costume/base.png", .read = [&] { return ++baseReads, blue; }, .width = 20, .height = 20},
                {.key = "Costume/patch.png",
                 .read = [&] { return ++patchReads, red; },
                 .x = patchX,
                 .y = 5,
                 .width = 10,
                 .height = 10}}};
    };
    Sprite left(describe("left", 0)), right(describe("right", 10));
    EXPECT_EQ(left.size(), (Vec2{20, 20}));
    EXPECT_EQ(baseReads + patchReads, 0);  // nothing is read before it is shown

    // Both sprites name the same two layer keys and share one cache, so four layer draws cost only
    // two reads.
    SharedBitmap a = pixelsOf(left, cache), b = pixelsOf(right, cache);
    EXPECT_EQ(baseReads, 1);
    EXPECT_EQ(patchReads, 1);
    // The patch, stretched from 5 to 10 pixels, lies 5 below the top; x from the left.
    EXPECT_EQ(a->row(10)[2], 0xffff0000);
    // The left patch covers columns 0 to 9 and rows 5 to 14, so column 15 and row 2 still show the
    // blue base. In the right sprite it covers columns 10 to 19, which swaps the colours on row
    // 10.
    EXPECT_EQ(a->row(10)[15], 0xff0000ff);
    EXPECT_EQ(a->row(2)[2], 0xff0000ff);
    EXPECT_EQ(b->row(10)[2], 0xff0000ff);
    EXPECT_EQ(b->row(10)[15], 0xffff0000);
    EXPECT_TRUE(a->opaque);
}

TEST_F(Sprites, ABrokenLayerIsAnEngineErrorOnceAndDrawsNothing) {
    LogRecorder log;
    Sprite broken(
        SpriteDescription{.name = "broken", .size = {100, 100}, .layers = {{.key = "Cards/garbage.png", .read = [] {
                                                                                return std::string("not a picture");
                                                                            }}}});
    Sprite unreadable(SpriteDescription{
        .name = "unreadable", .size = {100, 100}, .layers = {{.key = "Cards/missing.png", .read = []() -> std::string {
                                                                  // The exception must not escape rendering; its text
                                                                  // is expected in the log after the layer's key.
                                                                  throw std::runtime_error("gone");
                                                              }}}});
    Painter painter;
    painter.fill({-540, -960, 1080, 1920}, kWhite);
    painter.sprite(broken, {-200, -50, 100, 100});
    painter.sprite(unreadable, {100, -50, 100, 100});
    auto renderer = Renderer::offscreen({540, 960});
    renderer->render(painter, {1080, 1920});
    // The second pass meets the same two bad layers again, yet the count below stays at two, not
    // four.
    renderer->render(painter, {1080, 1920});
    EXPECT_EQ(Log::errorCount(), 2);
    EXPECT_TRUE(log.mentions("Cards/garbage.png"));
    EXPECT_TRUE(log.mentions("Cards/missing.png: gone"));
    // Without this the fixture's final check would fail on the two errors provoked here.
    Log::resetErrorCount();
    // The canvas is centred on the origin and drawn at half scale, so the first sprite spans
    // columns 170 to 220 and rows 455 to 505. This pixel is its centre, and the white fill must
    // still show there.
    EXPECT_EQ(renderer->capture().row(480)[195], 0xffffffff);
}

}  // namespace
}  // namespace engine
