/*
 * Encodes a small colour ramp with libwebp in four ways and checks that the decoder returns the
 * expected premultiplied pixels and states beforehand how much memory decoding takes. ramp()
 * supplies both the encoder's input and the expected values, so the two cannot drift apart. A
 * second test feeds in bytes that cannot be decoded and checks that they fail with the bitmap left
 * empty.
 */
#include "engine/gfx/ImageDecoder.h"

#include <gtest/gtest.h>
#include <webp/encode.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr int kWidth = 64, kHeight = 40;

// Straight RGBA bytes: a red to blue ramp, its right half translucent when `translucent`.
std::vector<std::uint8_t> ramp(bool translucent) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Runs from 0 at x = 0 to exactly 255 at x = 63; dividing by kWidth would stop short
            // of full blue.
            auto level = static_cast<std::uint8_t>(x * 255 / (kWidth - 1));
            std::uint8_t alpha = translucent && x >= kWidth / 2 ? 128 : 255;
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(255 - level), 40, level, alpha});
        }
    return rgba;
}

enum class Kind { LossyOpaque, LossyAlpha, LossyRawAlpha, Lossless };

// Returns the bytes of a WebP file, or an empty string when importing or encoding fails, which the
// caller has to check.
std::string encode(Kind kind) {
    auto rgba = ramp(kind != Kind::LossyOpaque);
    WebPConfig config;
    WebPConfigInit(&config);
    config.lossless = kind == Kind::Lossless;
    // 0 stores the alpha plane uncompressed, which is what sets LossyRawAlpha apart from
    // LossyAlpha.
    config.alpha_compression = kind == Kind::LossyRawAlpha ? 0 : 1;
    WebPPicture picture;
    WebPPictureInit(&picture);
    // Keeps the samples as ARGB; converting them to YUV on import would already lose colour before
    // the lossless encoder saw them.
    picture.use_argb = 1;
    picture.width = kWidth;
    picture.height = kHeight;
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    // The RGBX import ignores the fourth byte, so the opaque file carries no alpha. The last
    // argument is the length of a row in bytes.
    bool ok = kind == Kind::LossyOpaque ? WebPPictureImportRGBX(&picture, rgba.data(), kWidth * 4)
                                        : WebPPictureImportRGBA(&picture, rgba.data(), kWidth * 4);
    ok = ok && WebPEncode(&config, &picture);
    // Copied before the writer is cleared, since that frees the memory it points to.
    std::string bytes = ok ? std::string(reinterpret_cast<const char*>(writer.mem), writer.size) : std::string();
    WebPPictureFree(&picture);
    WebPMemoryWriterClear(&writer);
    return bytes;
}

// What each kind of file takes while it decodes, a bitmap's 4 bytes a pixel included: a compressed alpha plane is
// decoded a word a pixel beside the byte a pixel it ends in.
TEST(ImageDecoder, DecodesEachKindOfWebpAndCountsTheRoomItTakes) {
    struct Case {
        Kind kind;
        std::size_t bytesPerPixel;
        bool opaque;
        int tolerance;  // of a channel, against the straight colours premultiplied
    };
    const Case cases[] = {
        {Kind::LossyOpaque, 4, true, 24},
        {Kind::LossyAlpha, 9, false, 24},
        {Kind::LossyRawAlpha, 5, false, 24},
        {Kind::Lossless, 9, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        std::string bytes = encode(c.kind);
        ASSERT_FALSE(bytes.empty());
        // For 64 by 40 pixels this is 10240 bytes at 4 a pixel, 12800 at 5 and 23040 at 9.
        EXPECT_EQ(decodingRoomFor(bytes), c.bytesPerPixel * kWidth * kHeight);

        Bitmap bitmap;
        std::string error;
        ASSERT_TRUE(decodeImage(bytes, bitmap, error)) << error;
        ASSERT_EQ(bitmap.size, (PixelSize{kWidth, kHeight}));
        EXPECT_EQ(bitmap.opaque, c.opaque);
        auto expected = ramp(c.kind != Kind::LossyOpaque);
        // Steps of 13 and 7 still reach the last row, 39, and the last column, 63.
        for (int y = 0; y < kHeight; y += 13)
            for (int x = 0; x < kWidth; x += 7) {
                const std::uint8_t* want = &expected[(static_cast<std::size_t>(y) * kWidth + x) * 4];
                std::uint32_t pixel = bitmap.row(y)[x];
                int alpha = want[3];
                // Alpha is compared exactly even for the lossy kinds, as the encoder's default
                // quality keeps the alpha plane without loss.
                ASSERT_EQ(static_cast<int>(pixel >> 24), alpha) << x << "," << y;
                // Adding 127 rounds to the nearest: a green of 40 at alpha 128 gives (5120 + 127)
                // / 255 = 20.
                auto premultiplied = [&](int channel) { return (want[channel] * alpha + 127) / 255; };
                EXPECT_NEAR(static_cast<int>(pixel >> 16 & 0xff), premultiplied(0), c.tolerance) << x << "," << y;
                EXPECT_NEAR(static_cast<int>(pixel >> 8 & 0xff), premultiplied(1), c.tolerance) << x << "," << y;
                EXPECT_NEAR(static_cast<int>(pixel & 0xff), premultiplied(2), c.tolerance) << x << "," << y;
            }
    }
}

// Bytes that are no picture, or a header that claims more than is accepted, take no room and are refused.
TEST(ImageDecoder, RefusesWhatIsNoPictureWithoutTakingRoom) {
    std::string lossy = encode(Kind::LossyAlpha);
    // The header survives the cut but half of the data is missing, so the failure has to come from
    // the decoding itself.
    std::string truncated = lossy.substr(0, lossy.size() / 2);
    std::string noise = "RIFF\x10\0\0\0WEBPVP8X";
    for (const std::string& bytes : {std::string(), std::string("not a picture"), noise}) {
        EXPECT_EQ(decodingRoomFor(bytes), 0u);
        Bitmap bitmap;
        std::string error;
        EXPECT_FALSE(decodeImage(bytes, bitmap, error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(bitmap.pixels.empty());
    }
    Bitmap bitmap;
    std::string error;
    EXPECT_FALSE(decodeImage(truncated, bitmap, error));
    EXPECT_TRUE(bitmap.pixels.empty());
}

}  // namespace
}  // namespace engine
