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

}  // namespace
}  // namespace engine

namespace engine {
namespace {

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
