#include "engine/world/Camera.h"

#include <gtest/gtest.h>

#include "engine/gfx/Painter.h"
#include "engine/gfx/Picture.h"
#include "engine/motion/MotionScene.h"
#include "engine/world/Physics.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {
namespace {

using testing::MotionScene;

// A table seen through a camera that shows 5 units above and below (2, 1): 192 canvas units to the world unit.
struct CameraTest : ::testing::Test {
    MotionScene world{[](Object& root) {
        auto& table = root.addChild("Table");
        table.setTag("MainCamera");
        table.sortChildrenByDepth = true;
        auto& camera = table.add<Camera>();
        camera.orthographicSize = 5;
        camera.position = {2, 1, -10};
        // Two cards overlapping on the left half of the back one; the later card of a hand lies nearer.
        auto& hand = table.addChild("Hand");
        hand.transform.position = {1, 0};
        hand.sortChildrenByDepth = true;
        for (int i = 0; i < 2; ++i) {
            auto& card = hand.addChild("Card" + std::to_string(i));
            card.transform.position = {0.275f * i, 0};
            card.transform.z = -0.2f * i;
            card.add<SpriteRenderer>().size = {0.5f, 0.75f};
            card.add<BoxCollider>();
        }
    }};
    Camera& camera = *world.find("Table").get<Camera>();
};

TEST_F(CameraTest, ScreenAndWorldRoundTrip) {
    EXPECT_EQ(Camera::main(), &camera);
    EXPECT_FLOAT_EQ(camera.unitsPerWorldUnit(), 192);
    EXPECT_EQ(camera.worldToScreen({2, 1, 0}), (Vec2{0, 0}));
    Vec2 screen = camera.worldToScreen({3, -1.5f, 0});
    EXPECT_NEAR(screen.x, 192, 1e-3);
    EXPECT_NEAR(screen.y, -480, 1e-3);
    for (Vec2 p : {Vec2{0, 0}, Vec2{-540, 960}, Vec2{123.5f, -77}}) {
        Vec3 w = camera.screenToWorld(p, 10);
        EXPECT_FLOAT_EQ(w.z, 0);
        Vec2 back = camera.worldToScreen(w);
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
    Rect view = camera.viewRect();
    EXPECT_NEAR(view.height, 10, 1e-4);
    EXPECT_NEAR(view.width, 5.625f, 1e-4);
    EXPECT_NEAR(view.centre().x, 2, 1e-4);
}

TEST_F(CameraTest, DrawsTheWorldFarFirstInCanvasUnits) {
    struct Blank final : Picture {
        Blank() : Picture({}) {}
        SharedBitmap rasterise(const RasterRequest&) const override { return nullptr; }
    };
    Sprite face("face", {50, 75}, std::make_shared<Blank>());
    for (auto* card : {"Table/Hand/Card0", "Table/Hand/Card1"}) world.find(card).get<SpriteRenderer>()->setSprite(face);
    // The front card was made first, so the depth sort has to move it.
    world.find("Table/Hand").setSiblingIndex(0);
    world.find("Table/Hand/Card1").setSiblingIndex(0);
    Painter painter;
    world.engine.draw(painter);
    ASSERT_EQ(painter.commands().size(), 2u);
    auto centre = [&](int i) {
        auto& c = painter.commands()[i];
        return c.transform.apply(c.rect.centre());
    };
    // Card 0 lies at world (1, 0), one unit left and one down from the camera.
    EXPECT_NEAR(centre(0).x, -192, 1e-3);
    EXPECT_NEAR(centre(0).y, -192, 1e-3);
    EXPECT_NEAR(centre(1).x, -192 + 0.275f * 192, 1e-3);
    EXPECT_NEAR(painter.commands()[0].transform.a * painter.commands()[0].rect.width, 96, 1e-3);
}

TEST_F(CameraTest, ARayPicksTheFrontCard) {
    auto pick = [&](Vec3 world) -> std::string {
        auto hit = Physics::raycast(camera.screenPointToRay(camera.worldToScreen(world)));
        return hit ? hit->object->name() : "";
    };
    // Card 0 spans x 0.75..1.25, card 1 spans 1.025..1.525 and lies in front.
    EXPECT_EQ(pick({0.9f, 0, 0}), "Card0");
    EXPECT_EQ(pick({1.1f, 0.3f, 0}), "Card1");
    EXPECT_EQ(pick({1.4f, 0, 0}), "Card1");
    EXPECT_EQ(pick({1.6f, 0, 0}), "");
    EXPECT_EQ(pick({1.1f, 0.4f, 0}), "");

    auto hits = Physics::raycastAll(camera.screenPointToRay(camera.worldToScreen({1.1f, 0, 0})));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].distance, 9.8f, 1e-4);
    EXPECT_NEAR(hits[0].point.z, -0.2f, 1e-4);

    // A hidden card, or one without an enabled collider, lets the ray through.
    world.find("Table/Hand/Card1").setActive(false);
    EXPECT_EQ(pick({1.1f, 0, 0}), "Card0");
    world.find("Table/Hand/Card0").get<BoxCollider>()->setEnabled(false);
    EXPECT_EQ(pick({1.1f, 0, 0}), "");

    // A turned card is hit where it is drawn.
    auto& back = world.find("Table/Hand/Card0");
    back.get<BoxCollider>()->setEnabled(true);
    back.transform.rotation = 90;
    EXPECT_EQ(pick({1.3f, 0, 0}), "Card0");
    EXPECT_EQ(pick({1, 0.3f, 0}), "");
}

TEST_F(CameraTest, OfTwoAtOneDistanceTheOneDrawnLaterWins) {
    auto pick = [&]() -> std::string {
        auto hit = Physics::raycast(camera.screenPointToRay(camera.worldToScreen({1.1f, 0, 0})));
        return hit ? hit->object->name() : "";
    };
    auto& card0 = world.find("Table/Hand/Card0");
    auto& card1 = world.find("Table/Hand/Card1");
    card1.transform.z = 0;
    EXPECT_EQ(pick(), "Card1");
    // Switching the earlier one off and on again leaves it where it is in the tree.
    card0.get<BoxCollider>()->setEnabled(false);
    card0.get<BoxCollider>()->setEnabled(true);
    card0.setActive(false);
    card0.setActive(true);
    EXPECT_EQ(pick(), "Card1");
    // Its child comes after it and before the next card; its second collider after its first.
    auto& mark = card0.addChild("Mark");
    mark.add<BoxCollider>().size = {1, 1};
    EXPECT_EQ(pick(), "Card1");
    card1.setSiblingIndex(0);
    EXPECT_EQ(pick(), "Mark");
    auto& second = card0.add<BoxCollider>();
    second.size = {1, 1};
    auto hits = Physics::raycastAll(camera.screenPointToRay(camera.worldToScreen({1.1f, 0, 0})));
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].object.get(), &mark);
    EXPECT_EQ(hits[1].collider.get(), &second);
    EXPECT_EQ(hits[2].object.get(), &card0);
    EXPECT_EQ(hits[3].object.get(), &card1);
    // One marked for destruction is gone at once; one destroyed for good too.
    mark.destroy();
    EXPECT_EQ(pick(), "Card0");
    world.run(0.1);
    card0.destroy();
    world.run(0.1);
    EXPECT_EQ(pick(), "Card1");
}

// An overlay's collider lies over the scene below at one distance; once the overlay is gone the ray reaches down.
TEST(Physics, ALaterSceneLiesOverAnEarlierOne) {
    Engine engine;
    auto table = [](const char* name) {
        return [name](Scene& scene) {
            auto& view = scene.root().addChild("View");
            view.add<Camera>().position = {0, 0, -10};
            auto& card = view.addChild(name);
            card.add<BoxCollider>().size = {1, 1};
        };
    };
    engine.scenes().define("Below", table("Low"));
    engine.scenes().define("Above", table("High"));
    engine.scenes().load("Below");
    engine.scenes().load("Above", LoadMode::Additive);
    engine.frame(0);
    Ray ray{{0, 0, -10}, {0, 0, 1}};
    auto hits = Physics::raycastAll(ray);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object->name(), "High");
    engine.scenes().unload("Above");
    engine.frame(0);
    ASSERT_EQ(Physics::raycastAll(ray).size(), 1u);
    EXPECT_EQ(Physics::raycast(ray)->object->name(), "Low");
}

}  // namespace
}  // namespace engine
