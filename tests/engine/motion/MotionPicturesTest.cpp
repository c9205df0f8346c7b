#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/gfx/Painter.h"
#include "engine/gfx/Picture.h"
#include "engine/gfx/Renderer.h"
#include "engine/motion/CutoutFade.h"
#include "engine/motion/MotionScene.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Path.h"
#include "engine/motion/Shine.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

// Renders each effect as the renderer shows it and checks the pixels that make it what it is. With MIRANOWA_SHOTS
// set to a folder, the pictures are also written there to be looked at.
namespace engine {
namespace {

using testing::MotionScene;

constexpr PixelSize kShot{540, 960};

struct Panel : Component {
    explicit Panel(Color c) : color(c) {}
    void Draw(Painter& painter) const override { painter.fill(object().localRect(), color); }
    Color color;
};

// A card face: a coloured field inside a white border.
class CardPicture final : public Picture {
public:
    explicit CardPicture(std::uint32_t field) : Picture({}), _field(field) {}
    SharedBitmap rasterise(const RasterRequest&) const override {
        auto bitmap = std::make_shared<Bitmap>(PixelSize{100, 150}, 0xffffffff);
        for (int y = 8; y < 142; ++y)
            for (int x = 8; x < 92; ++x) bitmap->row(y)[x] = (y / 20 + x / 20) % 2 ? _field : (_field & 0xfff0f0f0);
        bitmap->opaque = true;
        return bitmap;
    }

private:
    std::uint32_t _field;
};

// A four-pointed star, opaque inside.
class StarPicture final : public Picture {
public:
    StarPicture() : Picture({}) {}
    SharedBitmap rasterise(const RasterRequest&) const override {
        auto bitmap = std::make_shared<Bitmap>(PixelSize{200, 200});
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                float u = std::abs(x - 99.5f) / 100, v = std::abs(y - 99.5f) / 100;
                if (std::sqrt(u) + std::sqrt(v) < 1) bitmap->row(y)[x] = 0xffffffff;
            }
        return bitmap;
    }
};

std::uint32_t pixelAt(const Bitmap& shot, Vec2 canvas) {
    Viewport v = fitCanvas(shot.size, {1080, 1920});
    Vec2 p = canvasToPixel(v, canvas);
    return shot.row(static_cast<int>(p.y))[static_cast<int>(p.x)];
}
int brightness(std::uint32_t pixel) {
    return (pixel >> 16 & 0xff) + (pixel >> 8 & 0xff) + (pixel & 0xff);
}
int red(std::uint32_t pixel) {
    return pixel >> 16 & 0xff;
}
int blue(std::uint32_t pixel) {
    return pixel & 0xff;
}

Bitmap shoot(MotionScene& world, const char* name) {
    Painter painter;
    world.engine.draw(painter);
    auto renderer = Renderer::offscreen(kShot);
    renderer->render(painter, {1080, 1920});
    Bitmap shot = renderer->capture();
    if (const char* folder = std::getenv("MIRANOWA_SHOTS")) {
        EXPECT_TRUE(writePng(shot, (std::filesystem::path(folder) / name).string()));
    }
    return shot;
}

void backdrop(Object& root, Color color) {
    auto& back = root.addChild("Backdrop");
    back.transform.size = {1080, 1920};
    back.add<Panel>(color);
}

TEST(MotionPictures, ParticlesBurstFromTheirEmitter) {
    MotionScene world([](Object& root) {
        backdrop(root, Color::rgb(0x141a33));
        auto& sparks = root.addChild("Sparks");
        sparks.transform.position = {0, 200};
        auto& p = sparks.add<ParticleSystem>();
        p.bursts = {{0, 80}};
        p.rateOverTime = 0;
        p.startLifetime = {0.8f, 1.2f};
        p.startSpeed = {250, 700};
        p.startSize = {24, 70};
        p.startColor = {Color::rgb(0xffd766), Color::rgb(0xff7a3d)};
        p.gravity = {0, -900};
        p.sizeOverLifetime = {{0, 1}, {1, 0.3f}};
        p.colorOverLifetime = {{0, kWhite}, {0.6f, kWhite}, {1, kWhite.withAlpha(0)}};
        p.additive = true;
    });
    world.run(0.35);
    Bitmap shot = shoot(world, "particles.png");
    // Sparks lie around the emitter; the far corners stay dark.
    int lit = 0;
    for (float x = -400; x <= 400; x += 20)
        for (float y = -200; y <= 600; y += 20) lit += brightness(pixelAt(shot, {x, y})) > 300;
    EXPECT_GT(lit, 40);
    EXPECT_LT(brightness(pixelAt(shot, {-520, -940})), 120);
}

TEST(MotionPictures, ShineSweepsInsideItsObjectOnly) {
    MotionScene world([](Object& root) {
        backdrop(root, Color::rgb(0x202020));
        auto& button = root.addChild("Button");
        button.transform.size = {640, 180};
        button.add<Panel>(Color::rgb(0x6a3fa0));
        auto& shine = button.add<Shine>();
        shine.width = 140;
        shine.duration = 1;
        shine.color = kWhite.withAlpha(0.7f);
    });
    world.run(0.5, 0.125);
    Bitmap shot = shoot(world, "shine.png");
    // Half way across, the band's middle passes the centre; the button's ends keep their colour.
    EXPECT_GT(brightness(pixelAt(shot, {0, 0})), brightness(pixelAt(shot, {-280, 0})) + 150);
    EXPECT_LT(std::abs(brightness(pixelAt(shot, {280, 0})) - brightness(pixelAt(shot, {-280, 0}))), 12);
    // Above the button the band is clipped away.
    EXPECT_LT(brightness(pixelAt(shot, {0, 110})), 110);
}

TEST(MotionPictures, CutoutHalfOpen) {
    for (auto shape : {CutoutFade::Shape::Circle, CutoutFade::Shape::Sprite}) {
        MotionScene world([shape](Object& root) {
            backdrop(root, Color::rgb(0x3c8d5a));
            auto& stripe = root.addChild("Stripe");
            stripe.transform.size = {1080, 200};
            stripe.add<Panel>(Color::rgb(0xe0c040));
            auto& fade = root.addChild("Fade").add<CutoutFade>();
            fade.shape = shape;
            fade.mask = Sprite("star", {200, 200}, std::make_shared<StarPicture>());
            fade.centre = {0, 300};
        });
        world.find("Fade").get<CutoutFade>()->FadeIn(1);
        world.run(0.5, 0.125);
        bool circle = shape == CutoutFade::Shape::Circle;
        Bitmap shot = shoot(world, circle ? "cutout-circle.png" : "cutout-star.png");
        // The hole shows the scene around its centre; the corners are still covered.
        EXPECT_GT(brightness(pixelAt(shot, {0, 300})), 200);
        EXPECT_GT(red(pixelAt(shot, {0, 0})), 180);
        EXPECT_LT(brightness(pixelAt(shot, {-530, -950})), 10);
        EXPECT_LT(brightness(pixelAt(shot, {530, 950})), 10);
    }
}

TEST(MotionPictures, AFanOfCardsUnderACamera) {
    MotionScene world([](Object& root) {
        auto& table = root.addChild("Table");
        table.sortChildrenByDepth = true;
        auto& camera = table.add<Camera>();
        camera.background = Color::rgb(0x1d5c3a);
        // An arc of a circle of six units round a point below the table.
        std::vector<Vec2> arcPoints;
        for (float degrees = 100; degrees >= 80; degrees -= 5)
            arcPoints.push_back(Vec2{std::cos(degrees * 0.0174533f), std::sin(degrees * 0.0174533f)} * 6);
        auto& arc = table.addChild("Arc");
        arc.transform.position = {0, -5};
        arc.add<PathCurve>(Path(arcPoints));
        auto& hand = table.addChild("Hand");
        hand.sortChildrenByDepth = true;
        const std::uint32_t fields[] = {0xffc0392b, 0xff2c3e50, 0xffc0392b, 0xff2c3e50, 0xff8e44ad};
        for (int i = 0; i < 5; ++i) {
            auto& card = hand.addChild("Card" + std::to_string(i));
            // The first card is nearest, so the sort must draw the row from the right.
            card.transform.z = 0.2f * i;
            auto& r = card.add<SpriteRenderer>(Sprite("card", {100, 150}, std::make_shared<CardPicture>(fields[i])));
            r.size = {1.2f, 1.8f};
        }
    });
    std::vector<Object*> cards;
    for (int i = 0; i < 5; ++i) cards.push_back(&world.find("Table/Hand/Card" + std::to_string(i)));
    // Each card stands along the arc's normal: its rotation is the direction of travel.
    world.find("Table/Arc").get<PathCurve>()->distribute(cards, 0, 1, true);
    world.run(0.1);
    Bitmap shot = shoot(world, "cards.png");

    Camera& camera = *world.find("Table").get<Camera>();
    // Where cards 0 and 1 overlap, card 0 (nearer) shows: its red, not card 1's dark blue.
    Vec2 a = cards[0]->transform.position, b = cards[1]->transform.position;
    Vec2 between = camera.worldToScreen({(a.x * 0.4f + b.x * 0.6f), (a.y * 0.4f + b.y * 0.6f) - 0.3f, 0});
    std::uint32_t overlap = pixelAt(shot, between);
    EXPECT_GT(red(overlap), blue(overlap) + 60) << std::hex << overlap;
    // Outside the cards, the camera's background.
    EXPECT_GT((pixelAt(shot, {0, 800}) >> 8 & 0xff), 70);
}

}  // namespace
}  // namespace engine
