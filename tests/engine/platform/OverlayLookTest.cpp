/*
 * Renders the engine's overlays offscreen and checks the colour of single pixels. A test opens an
 * overlay, lets frames run where it needs time, takes a bitmap with shoot and samples it with at,
 * mostly at points taken from the overlay's own rectangles. An error logged along the way fails
 * the test in TearDown.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/Renderer.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/services/RewardedAd.h"
#include "engine/services/ShareSheet.h"
#include "engine/services/WebView.h"

using namespace engine;
using namespace platform_test;

namespace {

// Paints the screen at the driver's size. With MIRANOWA_SHOTS naming a folder the picture is kept there too, to be
// looked at.
Bitmap shoot(Engine& engine, const std::string& name) {
    // Half the canvas size in each direction, which is why at() divides by two.
    auto renderer = Renderer::offscreen({540, 960});
    Painter painter;
    engine.draw(painter);
    renderer->render(painter, engine.canvasSize());
    Bitmap shot = renderer->capture();
    if (const char* folder = std::getenv("MIRANOWA_SHOTS")) writePng(shot, std::string(folder) + "/" + name + ".png");
    return shot;
}

// The colour at a canvas point of a 540 by 960 shot.
std::uint32_t at(const Bitmap& shot, Vec2 canvas) {
    // Canvas point 0, -900 becomes column 270, row 930, near the bottom. The point must lie inside
    // the canvas: x = 540 or y = -960 would already be one pixel past the edge.
    int x = int((canvas.x + 540) / 2), y = int((960 - canvas.y) / 2);
    // The mask drops the top byte, so colours compare as plain 0xRRGGBB.
    return shot.pixels[std::size_t(y) * shot.size.width + x] & 0xffffff;
}

// Accepts a range of shades: 0xD9B65D passes with red 217, green 182 and blue 93, while white
// fails because its blue is not 50 below its red.
bool golden(std::uint32_t rgb) {
    int r = (rgb >> 16) & 0xff, g = (rgb >> 8) & 0xff, b = rgb & 0xff;
    return r > 150 && g > 110 && b < r - 50;
}

class OverlayLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::resetErrorCount();
        // The builder fills in the pointer that the tests use, so the scene is loaded and a frame
        // run before any test body.
        engine.scenes().define("Main", [this](Scene& s) { view = &s.root().addChild("Holder").add<WebView>(); });
        engine.scenes().load("Main");
        engine.frame(1.0 / 30);
    }
    void TearDown() override { EXPECT_EQ(Log::errorCount(), 0); }

    Engine engine;
    WebView* view = nullptr;
};

TEST_F(OverlayLookTest, TheShareSheetHasAGoldCopyButton) {
    ShareSheet sheet(engine);
    sheet.share(
        {"ミラノワ",
         "ミラノワが\n今日のあかりを占ったよ\n【結果】とてもよい\n💛💛💛💛💛\n行動を起こすなら今日…かもしれません！🐈\n"
         "すてきな日になりそう！\n\n今日はルナが占いました。\nsite.miranowa.test  #ミラワ",
         "https://site.miranowa.test/"});
    Bitmap shot = shoot(engine, "share-sheet");
    EXPECT_TRUE(golden(at(shot, sheet.copyButton().centre() + Vec2{0, 40})));
    EXPECT_FALSE(golden(at(shot, sheet.closeButton().centre() + Vec2{0, 40})));
}

TEST_F(OverlayLookTest, TheAdvertisementCoversTheScreen) {
    RewardedAds ads(engine);
    auto ad = ads.create("house");
    ad->load();
    ad->show();
    runFor(engine, 2);
    Bitmap shot = shoot(engine, "advertisement");
    EXPECT_NE(at(shot, {0, -900}), 0u);  // no black left at the bottom
    // Six seconds in all. Nothing is checked on this second picture; it is there to be looked at.
    runFor(engine, 4);
    shoot(engine, "advertisement-earned");
}

TEST_F(OverlayLookTest, TheWebViewShowsThePageInItsMargins) {
    // Answers any address with the same page, without a network. It has to be provided before
    // loadURL asks for one.
    engine.provide(std::make_shared<WebPages>(WebPages{[](const std::string&, auto done) {
        done({200,
              R"html(<html><head><title>お知らせ</title></head><body style="margin:0;background:#f7f3ea;color:#222">
              <div style="background:#16234A;color:#D9B65D;padding:14px 16px;font-size:18px;font-weight:bold">お知らせ</div>
              <div style="padding:8px 16px">
              <p style="color:#888;font-size:12px;margin:12px 0 2px 0">2026.12.24</p>
              <p style="margin:0 0 6px 0;font-weight:bold">クリスマス限定の衣装が登場！</p>
              <p style="font-size:14px;line-height:1.7;margin:0">パートナーたちが冬の装いでお出迎え。リビングで着せ替えてみてください。</p>
              <hr style="border:0;border-top:1px solid #ddd;margin:14px 0">
              <p style="color:#888;font-size:12px;margin:0 0 2px 0">2026.12.01</p>
              <p style="margin:0 0 6px 0;font-weight:bold">新しいカードゲーム「スピード」</p>
              <ul style="font-size:14px"><li>チケット1枚で遊べます</li><li>勝つと親密度が上がります</li></ul>
              <p><a href="/news/2">過去のお知らせ</a></p></div></body></html>)html",
              ""});
    }}));
    view->setMargins(50, 400, 50, 50);
    view->setVisibility(true);
    view->loadURL("https://site.miranowa.test/news/");
    runFor(engine, 0.2);
    Bitmap shot = shoot(engine, "web-view");
    Rect page = view->area();
    // Since y points up, page.y is the lower edge: this samples near the bottom left corner, 10
    // pixels in from both sides.
    EXPECT_EQ(at(shot, {page.x + 20, page.y + 20}), 0xf7f3eau);  // the page's own background
    EXPECT_EQ(at(shot, {0, page.top() + 100}), 0u);              // nothing above its margin
}

}  // namespace
