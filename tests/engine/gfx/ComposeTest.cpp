#include "engine/gfx/Compose.h"

#include <gtest/gtest.h>

#include "engine/gfx/BitmapCache.h"
#include "engine/gfx/LayeredPicture.h"
#include "engine/gfx/Pixels.h"

namespace engine {
namespace {

using testing::near;
using testing::Rgb;
using testing::rgbOf;

TEST(Compose, APictureShrunkFarAveragesItsPixels) {
    // Red and blue in one-pixel squares: shrunk tenfold, neither may win.
    auto checks = std::make_shared<Bitmap>(PixelSize{200, 120});
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x) checks->row(y)[x] = (x + y) % 2 ? 0xffff0000u : 0xff0000ffu;
    checks->opaque = true;
    SharedBitmap small = scaleBitmap(checks, {20, 12});
    ASSERT_EQ(small->size, (PixelSize{20, 12}));
    EXPECT_TRUE(small->opaque);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_TRUE(near(rgbOf(small->row(y)[x]), Rgb{128, 0, 128}, 8)) << x << ", " << y;
}

TEST(Compose, AnOddSizedPictureShrunkKeepsItsPartsInPlace) {
    // White on the left 60 of 201 columns and the top 40 of 121 rows, black elsewhere.
    auto corner = std::make_shared<Bitmap>(PixelSize{201, 121}, 0xff000000u);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) corner->row(y)[x] = 0xffffffffu;
    SharedBitmap small = scaleBitmap(corner, {20, 12});
    // 60 of 201 columns come to 6 of 20, 40 of 121 rows to 4 of 12; the pixels beside each edge are left out.
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 20; ++x) {
            if (x == 5 || x == 6 || y == 3 || y == 4) continue;
            Rgb want = x < 6 && y < 4 ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
            ASSERT_TRUE(near(rgbOf(small->row(y)[x]), want, 12)) << x << ", " << y;
        }
    }
}

TEST(Compose, APictureIsHalvedUntilAtMostTwiceItsTargetAndNoFurtherThanAPixel) {
    struct Case {
        PixelSize source;
        Vec2 target;
        int halvings;
    };
    for (auto [source, target, halvings] : {Case{{1400, 2560}, {700, 1280}, 0}, Case{{1400, 2560}, {690, 1200}, 1},
                                            Case{{1400, 2560}, {350, 640}, 1}, Case{{1400, 2560}, {300, 600}, 2},
                                            // Far under a pixel: it stops at one.
                                            Case{{220, 150}, {0.1f, 0.1f}, 8}, Case{{1, 1}, {0, 0}, 0}}) {
        SCOPED_TRACE(std::to_string(source.width) + "x" + std::to_string(source.height));
        EXPECT_EQ(halvingsBefore(source, target), halvings);
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Layers of opaque colour that count how often their files are read.
struct CountedLayers {
    int reads = 0;

    SpriteLayer layer(std::string key, PixelSize size, std::uint32_t colour, Rect at) {
        std::string png = testing::pngBytes(*testing::bands(size, {colour}));
        return SpriteLayer{.key = std::move(key),
                           .read =
                               [this, png] {
                                   ++reads;
                                   return png;
                               },
                           .x = at.x,
                           .y = at.y,
                           .width = at.width,
                           .height = at.height};
    }
};

TEST(LayeredPicture, ShownAtHalfItsSizeItKeepsOnlyTheHalvesOfItsFilesReadOnceAndStaysSharp) {
    // A blue body with a red face at an odd pixel.
    CountedLayers files;
    LayeredPicture picture({200, 400}, {files.layer("body", {200, 400}, 0xff0000ffu, {0, 0, 200, 400}),
                                        files.layer("face", {80, 80}, 0xffff0000u, {61, 41, 80, 80})});
    BitmapCache cache(64u << 20);
    SharedBitmap made = picture.rasterise({{200, 400}, {100, 200}, cache});
    ASSERT_TRUE(made);
    ASSERT_EQ(made->size, (PixelSize{100, 200}));
    EXPECT_TRUE(made->opaque);
    // The face covers half of its first and last pixels on each axis and all between: no blur spreads it further.
    EXPECT_EQ(made->row(150)[50], 0xff0000ffu);
    EXPECT_EQ(made->row(50)[29], 0xff0000ffu);
    EXPECT_EQ(made->row(50)[71], 0xff0000ffu);
    EXPECT_EQ(made->row(19)[50], 0xff0000ffu);
    EXPECT_EQ(made->row(50)[31], 0xffff0000u);
    EXPECT_EQ(made->row(50)[69], 0xffff0000u);
    for (auto [x, y] : {std::pair{30, 50}, {70, 50}, {50, 20}, {50, 60}})
        EXPECT_TRUE(near(rgbOf(made->row(y)[x]), Rgb{128, 0, 128}, 2)) << x << ", " << y;
    // Each file was read once, for its size and its pixels; neither is kept whole.
    EXPECT_EQ(files.reads, 2);
    EXPECT_FALSE(cache.find({.name = "file:body"}));
    EXPECT_FALSE(cache.find({.name = "file:face"}));
    EXPECT_EQ(cache.bytes(), 100u * 200 * 4 + 41 * 41 * 4);
}

TEST(LayeredPicture, LargeLayersShrunkByLessThanHalfAreLaidOverEachOtherFirstAndLookTheSame) {
    // A blue body, a red square on it, and a green band over the middle, each file as large as the picture.
    CountedLayers files;
    std::vector<SpriteLayer> layers{files.layer("body", {300, 300}, 0xff0000ffu, {0, 0, 300, 300}),
                                    files.layer("square", {300, 300}, 0xffff0000u, {0, 0, 150, 150}),
                                    files.layer("band", {300, 300}, 0xff00ff00u, {0, 100, 300, 100})};
    LayeredPicture picture({300, 300}, layers);
    BitmapCache cache(64u << 20);
    SharedBitmap made = picture.rasterise({{300, 300}, {180, 180}, cache});
    ASSERT_TRUE(made);
    ASSERT_EQ(made->size, (PixelSize{180, 180}));
    EXPECT_TRUE(made->opaque);
    struct Spot {
        int x, y;
        Rgb colour;
    };
    for (auto [x, y, colour] : {Spot{20, 20, {255, 0, 0}}, Spot{150, 20, {0, 0, 255}}, Spot{20, 90, {0, 255, 0}},
                                Spot{150, 90, {0, 255, 0}}, Spot{100, 160, {0, 0, 255}}})
        EXPECT_TRUE(near(rgbOf(made->row(y)[x]), colour, 4)) << x << ", " << y;
}

TEST(LayeredPicture, GrowingToItsOwnSizeItIsShrunkFromItselfWithoutReadingItsFilesAgain) {
    CountedLayers files;
    // Two files as large as the picture, the second a veil of half-transparent red.
    LayeredPicture picture({300, 300}, {files.layer("ground", {300, 300}, 0xff0000ffu, {0, 0, 300, 300}),
                                        files.layer("veil", {300, 300}, 0x80800000u, {0, 0, 300, 300})});
    // Room for one picture of that size: not for both files as decoded.
    BitmapCache cache(400 * 1024);
    BitmapCache fresh(64u << 20);
    int reads = 0;  // of the files, for the picture made with the cache that it keeps
    for (int side : {180, 220, 300}) {
        int before = files.reads;
        SharedBitmap made = picture.rasterise({{300, 300}, {side, side}, cache});
        reads += files.reads - before;
        ASSERT_TRUE(made);
        ASSERT_EQ(made->size, (PixelSize{side, side}));
        EXPECT_EQ(reads, 2) << side;
        // The same pixels as made from the files at that size.
        SharedBitmap anew = picture.rasterise({{300, 300}, {side, side}, fresh});
        EXPECT_EQ(made->pixels, anew->pixels) << side;
        fresh.clear();
    }
}

TEST(LayeredPicture, AtAnotherSmallSizeItComposesFromTheHalvesItKeptWithoutReadingItsFilesAgain) {
    using testing::bands;
    using testing::pngBytes;
    int reads = 0;
    auto layer = [&](std::string key, std::uint32_t colour, float x) {
        std::string png = pngBytes(*bands({64, 64}, {colour}));
        return SpriteLayer{.key = std::move(key),
                           .read =
                               [&reads, png] {
                                   ++reads;
                                   return png;
                               },
                           .x = x,
                           .width = 32,
                           .height = 64};
    };
    LayeredPicture picture({64, 64}, {layer("left", 0xffff0000u, 0), layer("right", 0xff0000ffu, 32)});
    // Too small for the files as decoded, large enough for their halves.
    BitmapCache cache(12 * 1024);
    for (int side : {12, 10, 12}) {
        SharedBitmap made = picture.rasterise({{64, 64}, {side, side}, cache});
        ASSERT_TRUE(made);
        ASSERT_EQ(made->size, (PixelSize{side, side}));
        EXPECT_TRUE(near(rgbOf(made->row(side / 2)[1]), Rgb{255, 0, 0}));
        EXPECT_TRUE(near(rgbOf(made->row(side / 2)[side - 2]), Rgb{0, 0, 255}));
    }
    EXPECT_EQ(reads, 2);
}

}  // namespace
}  // namespace engine
