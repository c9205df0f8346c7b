/*
 * Checks which item picture addresses are accepted, how a picture's size is read from its first
 * bytes, and what the reading's screen shows as a result. The first two parts call the functions
 * directly with hand-made input. The last runs the app with a stored reading and looks at the
 * item's image.
 */
#include <fstream>
#include <sstream>

#include "DailyTest.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "readings/result/PictureHeader.h"
#include "readings/result/SetFortuneItemImage.h"

namespace daily {
namespace {

TEST(ItemAddressTest, OnlyHttpAndHttpsAddressesAreFetched) {
    struct Case {
        const char* url;
        bool fetched;
    };
    for (Case c : {Case{"https://miranowa.localhost/fortune_items/key.webp", true},
                   Case{"HTTP://example.test/a.png", true}, Case{"file:///etc/passwd", false},
                   Case{"javascript:alert(1)", false}, Case{"ftp://example.test/a.png", false}, Case{"https://", false},
                   Case{"https:///a.png", false}, Case{"https://example.test/a.png\r\nHost: elsewhere", false},
                   Case{"https://example.test/a b.png", false}, Case{"", false}}) {
        EXPECT_EQ(SetFortuneItemImage::FetchableAddress(c.url), c.fetched) << c.url;
    }
}

// Takes ints so that values above 127, such as 0x89, can be listed without a narrowing error. Zero
// bytes are kept, where a plain string literal would end at the first one.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

TEST(PictureHeaderTest, TheDeclaredSizeIsReadWithoutDecoding) {
    std::string png = Bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0,    13,
                             'I',  'H', 'D', 'R', 0,    0,    0x40, 0,    0, 0, 0x40, 0});  // 16384 x 16384
    // PNG stores each side in four bytes, highest first: 0, 0, 0x40, 0 is 0x4000, or 16384.
    auto size = PictureHeaderSize(png);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 16384);
    EXPECT_EQ(size->height, 16384);
    // Twenty bytes end just after the width, so the height is missing and no size is given.
    EXPECT_FALSE(PictureHeaderSize(png.substr(0, 20)));

    // The extended WebP form: 24-bit sizes less one.
    std::string webp = "RIFF" + Bytes({0, 0, 0, 0}) + "WEBPVP8X" + Bytes({10, 0, 0, 0, 0, 0, 0, 0}) +
                       Bytes({0xFF, 0x01, 0x00, 0x7F, 0x00, 0x00});
    // WebP puts the lowest byte first: FF 01 00 is 511 and gives 512, and 7F 00 00 is 127 and
    // gives 128.
    size = PictureHeaderSize(webp);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 512);
    EXPECT_EQ(size->height, 128);
    // Longer than both headers above, so it is the unknown signature that is refused, not the
    // length.
    EXPECT_FALSE(PictureHeaderSize("GIF89a and more bytes than that, surely"));

    // A picture as the content makes it.
    std::ifstream file(std::string(MIRANOWA_BAKED_DIR) + "/fortune_items/chocolate_bar.webp", std::ios::binary);
    std::stringstream real;
    real << file.rdbuf();
    // The size from the header must agree with what the decoder makes of the same bytes.
    size = PictureHeaderSize(real.str());
    ASSERT_TRUE(size);
    engine::Sprite decoded = engine::Sprite::decode("item", real.str());
    EXPECT_EQ(size->width, static_cast<int>(decoded.size().x));
    EXPECT_EQ(size->height, static_cast<int>(decoded.size().y));
}

class ItemPictureTest : public DailyTest {};

TEST_F(ItemPictureTest, ThePictureArrivesFromTheServiceAndNothingElseIsFetched) {
    struct Case {
        const char* url;
        bool shown;
    };
    // One picture the service has, one it lacks, and one address of a kind that is not fetched.
    for (Case c : {Case{"https://miranowa.localhost/fortune_items/chocolate_bar.webp", true},
                   Case{"https://miranowa.localhost/fortune_items/no_such_item.webp", false},
                   Case{"file:///etc/hostname", false}}) {
        SCOPED_TRACE(c.url);
        TearDownHost();
        auto user = User();
        // A good reading of today opens straight on its result, so no draw is needed to reach the
        // item.
        user.FortuneResult = Reading(3, 2);
        user.FortuneResult.result.itemUrl = c.url;
        Store(user, Characters());
        Start();
        Frames(5);
        auto* item = Find("ItemImage");
        // The object stays active without a picture; what hides it is the zero alpha checked
        // below.
        ASSERT_NE(item, nullptr);
        auto& image = *item->get<engine::RawImage>();
        // The fixture's check for logged errors applies here too, so a picture that can't be had
        // must not be logged as an error.
        EXPECT_EQ(image.picture != nullptr, c.shown);
        EXPECT_EQ(image.color.a, c.shown ? 1.f : 0.f);
    }
}

}  // namespace
}  // namespace daily
