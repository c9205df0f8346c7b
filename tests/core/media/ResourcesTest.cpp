/*
 * Checks how pictures are loaded from a resource folder, with real PNG files in a temporary one.
 * Loading gives a sprite that knows its size, while the pixels are made only on drawing and are
 * owned by the renderer's cache. The fixture points Resources at the folder before each test and
 * requires that no test logs an error.
 */
#include "core/media/Resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/gfx/BitmapCache.h"
#include "engine/gfx/Renderer.h"

namespace {

class ResourcePictures : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::resetErrorCount();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() / ("resources-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "Cat");
        Resources::SetFolder(folder);
    }
    void TearDown() override {
        // Resources lets go of the folder before it is deleted, so the next test does not start
        // with a path that is gone.
        Resources::SetFolder({});
        std::filesystem::remove_all(folder);
        // This holds for the broken and the absent picture too: they must give an empty sprite
        // without logging an error. The count is reset in SetUp(), so errors from earlier tests do
        // not matter.
        EXPECT_EQ(engine::Log::errorCount(), 0);
    }

    engine::SharedBitmap draw(const engine::Sprite& sprite) {
        engine::Vec2 size = sprite.size();
        // Draws at the picture's own size, one pixel for one, so the result can be compared
        // exactly with what was written.
        return sprite.picture()->rasterise({size, {static_cast<int>(size.x), static_cast<int>(size.y)}, cache});
    }

    std::filesystem::path folder;
    engine::BitmapCache cache{16u << 20};
};

TEST_F(ResourcePictures, AreDecodedWhenDrawnAndKeepNoPixelsOfTheirOwn) {
    engine::Bitmap picture({3, 2}, 0xff204060);
    picture.pixels[1] = 0x80800000;
    ASSERT_TRUE(engine::writePng(picture, (folder / "Cat" / "cat_talk_0.png").string()));

    engine::Sprite sprite = Resources::LoadSprite("Cat/cat_talk_0");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite.size(), (engine::Vec2{3, 2}));
    EXPECT_EQ(Resources::LoadSprite("Cat/cat_talk_0"), sprite);
    // Two loads have put nothing into the cache, so reading the size did not leave decoded pixels
    // there.
    EXPECT_EQ(cache.count(), 0u);

    // The shared pointer returned by draw() dies at the end of this statement. A weak pointer that
    // is still alive afterwards shows that the cache holds the bitmap; a shared one would keep it
    // alive itself and spoil the check after clear().
    std::weak_ptr<const engine::Bitmap> drawn = draw(sprite);
    ASSERT_FALSE(drawn.expired());
    EXPECT_EQ(drawn.lock()->pixels, picture.pixels);
    // The pixels live in the renderer's cache, which may give them up: the sprite does not hold them for the run.
    cache.clear();
    EXPECT_TRUE(drawn.expired());
    // With the cache emptied, the same sprite has to produce its pixels anew.
    EXPECT_EQ(draw(sprite)->pixels, picture.pixels);
}

TEST_F(ResourcePictures, AFileThatIsNoPictureGivesNoSprite) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // load.
    std::ofstream(folder / "Cat" / "cat_talk_1.png") << "not a picture";
    EXPECT_FALSE(Resources::LoadSprite("Cat/cat_talk_1"));
    EXPECT_FALSE(Resources::LoadSprite("Cat/none"));
}

}  // namespace
