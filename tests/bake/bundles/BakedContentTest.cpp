/*
 * Loads the bundles the build has baked through the app's own loader and checks that the samples
 * in them can be found and shown. Settings and version come first, because the loader in the scene
 * takes its address from them. Frames then run until it reports completion. The sprites are
 * painted offscreen, saved as a PNG and sampled at two points to see that the layers really were
 * drawn.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "core/content/AssetBundleUtil.h"
#include "core/state/AppSetting.h"
#include "engine/bundle/BundleCache.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/Renderer.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace {

namespace fs = std::filesystem;
using namespace BundleUtil;

// What the build baked from content/, read as the app reads it, from the local folder.
TEST(BakedContent, TheSamplesLoadAndShow) {
    fs::path baked = MIRANOWA_BAKED_DIR;
    ASSERT_TRUE(fs::exists(baked / "stamp")) << "nothing baked in " << baked;
    fs::path cache = fs::path(::testing::TempDir()) / "baked-content-cache";
    engine::Engine engine;
    auto http = std::make_shared<engine::HttpClient>(engine);
    engine.provide(http);
    engine.provide(std::make_shared<engine::BundleCache>(engine, http, cache));
    AppSetting::webBundleUrl = baked.string();
    // Protocol 0 makes webBundleUrl a folder on disk, so nothing is fetched over the network.
    AppSetting::webBundleProtocol = 0;
    int version = AssetBundleUtil::VersionOfStampFile(baked / "stamp");
    // An empty stamp counts as version 1, so a higher number shows that a real one was read.
    EXPECT_GT(version, 1);
    AssetBundleUtil::SetBundleVersion(version);

    // Set when the scene is built; until then it is null, which is why the loop below checks it
    // first.
    AssetBundleUtil* util = nullptr;
    engine.scenes().define("Load", [&](engine::Scene& scene) {
        auto& manager = scene.root().addChild("AssetBundleManager");
        util = &manager.add<AssetBundleUtil>();
        util->assetBundleRootPathArray = {"TopMenu", "Audio", "Video"};
    });
    engine.scenes().load("Load");
    // Bundles open on the cache's own thread, in real time.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Gives up after 20 s of real time. The short sleep leaves the processor to the thread that
    // opens the bundles.
    while (!(util && util->GetComplete()) && std::chrono::steady_clock::now() < end) {
        engine.frame(1.0 / 30);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(util && util->GetComplete());
    ASSERT_FALSE(util->GetError());

    engine::Sprite portrait = util->GetBundleSprite("TopMenu", "sample_portrait_happy_0");
    engine::Sprite mouth = util->GetBundleSprite("TopMenu", "sample_portrait_0_mouth");
    engine::Sprite badge = util->GetBundleSprite("TopMenu", "sample_badge");
    engine::Sprite tile = util->GetBundleSprite("TopMenu", "sample_tile");
    ASSERT_TRUE(portrait && mouth && badge && tile);
    EXPECT_EQ(portrait.size(), (engine::Vec2{400, 700}));
    // The mouth is a sprite as large as the portrait, so drawing both around the same centre puts
    // it in its place.
    EXPECT_EQ(mouth.size(), portrait.size());
    EXPECT_TRUE(util->GetBundleSprite("TopMenu", "sample_panel").sliced());
    auto chime = util->GetBundleAudioClip("Audio", "sample_chime");
    ASSERT_TRUE(chime);
    EXPECT_GT(chime->length(), 5.0);
    EXPECT_TRUE(util->GetBundleVideoClip("Video", "sample_fade"));

    engine::Painter painter;
    painter.sprite(portrait, engine::Rect::centred({-250, 300}, portrait.size()));
    painter.sprite(mouth, engine::Rect::centred({-250, 300}, mouth.size()));
    painter.sprite(badge, engine::Rect::centred({250, 300}, badge.size()));
    painter.sprite(tile, engine::Rect::centred({250, -200}, {256, 256}));
    // Half the canvas in each direction: 1080x1920 units are drawn on 540x960 pixels.
    auto renderer = engine::Renderer::offscreen({540, 960});
    renderer->render(painter, {1080, 1920});
    engine::Bitmap shot = renderer->capture();
    auto path = ::testing::TempDir() + "baked-samples.png";
    // Saved before the colours are checked, so that a failure there leaves a picture to look at.
    ASSERT_TRUE(engine::writePng(shot, path));
    std::printf("the samples as shown: %s\n", path.c_str());
    // The face laid over the body shows its skin, and the badge its violet.
    auto at = [&](engine::Vec2 canvas) {
        return shot.row(static_cast<int>(480 - canvas.y / 2))[static_cast<int>(270 + canvas.x / 2)];
    };
    // Counted from the portrait's top left corner at (-450, 650): 200 to the right, its middle,
    // and 90 down, which gives (-250, 560).
    std::uint32_t skin = at({-250 - 200 + 200, 300 + 350 - 60 - 30});
    EXPECT_GT((skin >> 16) & 0xff, 200u) << std::hex << skin;
    // A point 140 left of the badge's centre. The colours are held to loose bounds, so small
    // differences from scaling and blending do not matter.
    std::uint32_t violet = at({250 - 140, 300});
    EXPECT_LT((violet >> 8) & 0xff, 0x60u) << std::hex << violet;
    EXPECT_GT(violet & 0xff, 0x50u) << std::hex << violet;
}

}  // namespace
