#include "engine/motion/Path.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/motion/MotionScene.h"

namespace engine {
namespace {

using testing::MotionScene;

constexpr float kPi = 3.14159265f;

TEST(PathTest, LengthsAndPointsFollowTheCurve) {
    Path circle = Path::circle({10, 20}, 100);
    EXPECT_NEAR(circle.length(), 2 * kPi * 100, 0.5f);
    for (float t : {0.f, 0.125f, 0.25f, 0.6f}) {
        Vec2 p = circle.pointAtTime(t);
        EXPECT_NEAR((p - Vec2{10, 20}).length(), 100, 0.1f) << t;
        // Counter-clockwise from the rightmost point, at an even pace.
        float angle = std::atan2(p.y - 20, p.x - 10);
        EXPECT_NEAR(std::remainder(angle - t * 2 * kPi, 2 * kPi), 0, 0.01f) << t;
    }
    // A closed path wraps beyond its end; the direction of travel is the tangent.
    EXPECT_NEAR((circle.pointAtTime(1.25f) - circle.pointAtTime(0.25f)).length(), 0, 1e-3f);
    EXPECT_NEAR(std::remainder(circle.angleAtTime(0.25f) - 180, 360), 0, 0.5f);

    Path line({{0, 0}, {30, 0}, {30, 40}}, Path::Kind::CatmullRom);
    EXPECT_GT(line.length(), 69.f);  // at least the chords
    EXPECT_LT(line.length(), 75.f);
    EXPECT_EQ(line.pointAtTime(0), (Vec2{0, 0}));
    EXPECT_NEAR((line.pointAtTime(1) - Vec2{30, 40}).length(), 0, 1e-3f);
    EXPECT_NEAR((line.pointAtTime(2) - Vec2{30, 40}).length(), 0, 1e-3f);  // an open path stops
    // A Catmull-Rom curve passes through its middle point.
    float nearest = 1e9;
    for (float t = 0; t <= 1; t += 0.001f) nearest = std::min(nearest, (line.pointAtTime(t) - Vec2{30, 0}).length());
    EXPECT_LT(nearest, 0.2f);
    // Ping-pong comes back.
    EXPECT_NEAR((line.pointAtDistance(line.length() * 1.5f, Path::End::PingPong) - line.pointAtTime(0.5f)).length(), 0,
                1e-3f);

    Path bezier({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, Path::Kind::Bezier);
    EXPECT_NEAR((bezier.pointAtTime(0.5f) - Vec2{5, 7.5f}).length(), 0, 0.05f);
}

TEST(PathTest, PlacesObjectsAlongItAndFollowsAtASpeed) {
    MotionScene world([](Object& root) {
        auto& ring = root.addChild("Ring");
        ring.transform.position = {200, 0};
        ring.add<PathCurve>(Path::circle({0, 0}, 100));
        for (int i = 0; i < 4; ++i) root.addChild("Card" + std::to_string(i));
        auto& walker = root.addChild("Walker").add<PathFollower>();
        walker.path = ring.get<PathCurve>();
        walker.speed = 2 * kPi * 100 / 4;  // a quarter turn a second
        walker.orient = true;
    });
    auto& ring = *world.find("Ring").get<PathCurve>();
    std::vector<Object*> cards;
    for (int i = 0; i < 4; ++i) cards.push_back(&world.find("Card" + std::to_string(i)));
    ring.distribute(cards, 0, 1, true);
    // Four evenly round the closed ring, in the parent's units: the ring lies 200 to the right.
    Vec2 expected[] = {{300, 0}, {200, 100}, {100, 0}, {200, -100}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR((cards[i]->transform.position - expected[i]).length(), 0, 0.2f) << i;
        EXPECT_NEAR(std::remainder(cards[i]->transform.rotation - (90 + 90 * i), 360), 0, 0.5f) << i;
    }

    world.run(1, 0.125);
    Object& walker = world.find("Walker");
    EXPECT_NEAR((walker.transform.position - Vec2{200, 100}).length(), 0, 0.5f);
    EXPECT_NEAR(std::remainder(walker.transform.rotation - 180, 360), 0, 0.5f);
}

}  // namespace
}  // namespace engine
