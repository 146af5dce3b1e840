/*
 * Checks the timing of particle bursts and the point handling of a line renderer. The particle
 * fixture sets up a burst of 12 with a 0.5 s cycle and a 0.25 s life, which at 1/64 s a step means
 * 32 and 16 steps. Tests call Play or Stop, step the world and look at the count, age, position
 * and alpha of the particles.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

class WorldParticles : public ::testing::Test {
protected:
    WorldParticles() {
        auto& go = GameObject::Create("fx");
        go.transform().SetLocalPosition({2, 0, 3});
        ps = &go.AddComponent<ParticleSystem>();
        ps->burstCount = 12;
        ps->duration = 0.5f;
        ps->startLifetime = 0.25f;
        ps->startSpeed = 4.0f;
        world.Step();  // started
    }
    tl::test::World world;
    ParticleSystem* ps = nullptr;
};

TEST_F(WorldParticles, PlayBurstsAtTheTransformAndParticlesFadeOut) {
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    // The burst comes out within Play itself, with no step in between.
    ASSERT_EQ(ps->particleCount(), 12);
    for (auto& p : ps->particles()) {
        EXPECT_EQ(p.position, glm::vec3(2, 0, 3));
        EXPECT_NEAR(glm::length(p.velocity), 4.0f, 1e-4f);
    }
    world.Step(8);  // half their life
    for (auto& p : ps->particles()) {
        // 8 steps are 0.125 s, and at speed 4 that is 0.5 units. Alpha falls linearly, so half the
        // life leaves 0.5.
        EXPECT_NEAR(glm::distance(p.position, glm::vec3(2, 0, 3)), 0.5f, 1e-4f);
        EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
    }
    world.Step(8);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());  // the cycle has not ended yet
    world.Step(16);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(WorldParticles, PlayRestartsAndLoopingBurstsEveryCycle) {
    ps->Play();
    world.Step(4);
    ps->Play();
    EXPECT_FLOAT_EQ(ps->time(), 0.0f);
    for (auto& p : ps->particles()) EXPECT_FLOAT_EQ(p.age, 0.0f);
    // Still 12 and not 24: playing again replaces the old burst instead of adding to it.
    EXPECT_EQ(ps->particleCount(), 12);

    ps->loop = true;
    // Both this life and the earlier 0.25 s are shorter than the cycle, so particles of the old
    // burst cannot be in the count below.
    ps->startLifetime = 0.1f;
    world.Step(32);  // one cycle: the first burst died, the second is fresh
    EXPECT_EQ(ps->particleCount(), 12);
    EXPECT_TRUE(ps->isPlaying());
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 12);  // living particles finish
    world.Step(32);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    // Passing true removes the living particles at once, where the plain Stop above left them to
    // fade.
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST(WorldLineRenderer, LocalPointsFollowTheTransformAndBadIndicesAreRefused) {
    tl::test::World world;
    LogCapture log;
    auto& go = GameObject::Create("cell");
    go.transform().SetLocalPosition({1, 0, 2});
    go.transform().SetLocalScale(glm::vec3(2));
    auto& line = go.AddComponent<LineRenderer>();
    line.useWorldSpace = false;
    line.SetPositionCount(2);
    line.SetPosition(0, {0, 0, 0});
    line.SetPosition(1, {1, 0, 0});
    // Index 2 equals the count, the first one out of range. Each refused write logs an error and
    // does not grow the line.
    line.SetPosition(2, {9, 9, 9});
    line.SetPosition(-1, {9, 9, 9});
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_EQ(line.positionCount(), 2);
    auto w = line.WorldPositions();
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0], glm::vec3(1, 0, 2));
    // Scale comes before the offset: 1 · 2 + 1 = 3 on x.
    EXPECT_EQ(w[1], glm::vec3(3, 0, 2));
    EXPECT_EQ(line.GetPosition(5), glm::vec3(0.0f));
    // A negative count is taken as zero.
    line.SetPositionCount(-3);
    EXPECT_EQ(line.positionCount(), 0);
}

}  // namespace
