/*
 * Plays a particle system through short runs of simulated time and checks how many particles are
 * alive, how long they last and where they are. The shared scene is built with play-on-enable off,
 * so a test can change the settings before it calls Play. The seed test builds scenes of its own,
 * because it compares whole runs.
 */
#include "engine/motion/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/motion/MotionScene.h"

namespace engine {
namespace {

using testing::MotionScene;

struct ParticleSystemTest : ::testing::Test {
    MotionScene world{[](Object& root) {
        auto& sparks = root.addChild("Sparks").add<ParticleSystem>();
        sparks.playOnEnable = false;
        sparks.duration = 1;
        sparks.rateOverTime = 10;
        sparks.bursts = {{0, 5}, {0.5f, 3}};
        sparks.startLifetime = {0.4f, 0.6f};
        sparks.startSpeed = {50, 150};
    }};
    ParticleSystem& sparks = *world.find("Sparks").get<ParticleSystem>();
};

TEST_F(ParticleSystemTest, EmitsBurstsAndRateThenStopsAtTheCycleEnd) {
    EXPECT_FALSE(sparks.isPlaying());
    sparks.Play();
    // One step of 0.125 s at ten a second makes 1.25 particles due, of which only the whole one is
    // out: 5 + 1 = 6.
    world.run(0.125, 0.125);
    // The burst at 0 and one of the ten a second.
    EXPECT_EQ(sparks.particleCount(), 6u);
    world.run(0.875, 0.125);
    EXPECT_FALSE(sparks.isPlaying());
    // Everyone has a life of at most 0.6 s, so three frames after the end every particle is gone.
    EXPECT_TRUE(sparks.isAlive());
    world.run(0.625, 0.125);
    EXPECT_EQ(sparks.particleCount(), 0u);
    EXPECT_FALSE(sparks.isAlive());
}

TEST_F(ParticleSystemTest, EachParticleDiesAtItsLifetime) {
    sparks.rateOverTime = 0;
    sparks.bursts = {{0, 20}};
    sparks.Play();
    world.run(0.125, 0.125);
    ASSERT_EQ(sparks.particleCount(), 20u);
    std::vector<float> lifetimes;
    for (auto& p : sparks.particles()) {
        EXPECT_GE(p.lifetime, 0.4f);
        EXPECT_LE(p.lifetime, 0.6f);
        lifetimes.push_back(p.lifetime);
    }
    // The frame that emitted the burst does not count towards its age, so the particles are 0.25 s
    // old here, below the shortest life of 0.4 s.
    world.run(0.25, 0.125);
    EXPECT_EQ(sparks.particleCount(), 20u);
    world.run(0.25, 0.125);
    // Now half a second old.
    std::size_t left = std::count_if(lifetimes.begin(), lifetimes.end(), [](float l) { return l > 0.5f; });
    EXPECT_EQ(sparks.particleCount(), left);
    EXPECT_GT(left, 0u);
}

TEST(ParticleSystemSeed, OneSeedGivesOneRunAndAnotherSeedAnother) {
    auto positions = [](std::uint32_t seed) {
        MotionScene world(
            [](Object& root) {
                auto& dust = root.addChild("Dust").add<ParticleSystem>();
                dust.bursts = {{0, 8}};
                dust.radius = 30;
                dust.gravity = {0, -200};
            },
            {.seed = seed});
        world.run(0.3);
        std::vector<float> xy;
        for (auto& p : world.find("Dust").get<ParticleSystem>()->particles())
            xy.insert(xy.end(), {p.position.x, p.position.y});
        return xy;
    };
    auto first = positions(7);
    // Two empty lists would compare equal, so the comparison below means something only if
    // particles exist.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, positions(7));
    EXPECT_NE(first, positions(8));
}

TEST_F(ParticleSystemTest, WorldParticlesStayWhereTheyWereEmitted) {
    sparks.rateOverTime = 0;
    // With no speed, the particle could change place only by being dragged along with its emitter.
    sparks.startSpeed = 0;
    sparks.startLifetime = 5;
    sparks.bursts = {{0, 1}};
    sparks.simulationSpace = ParticleSystem::Space::World;
    Object& emitter = world.find("Sparks");
    emitter.transform.position = {100, 50};
    sparks.Play();
    world.run(0.1, 0.1);
    emitter.transform.position = {-300, 0};
    world.run(0.1, 0.1);
    ASSERT_EQ(sparks.particleCount(), 1u);
    EXPECT_EQ(sparks.particles()[0].position, (Vec2{100, 50}));

    sparks.Stop(true);
    EXPECT_EQ(sparks.particleCount(), 0u);
    sparks.simulationSpace = ParticleSystem::Space::Local;
    // The emitter still stands at (-300, 0), so a position of (0, 0) shows that local particles
    // are counted from it.
    sparks.Emit(2);
    EXPECT_EQ(sparks.particles()[0].position, (Vec2{0, 0}));
}

}  // namespace
}  // namespace engine
