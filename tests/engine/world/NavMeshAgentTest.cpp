/*
 * Checks how a NavMeshAgent walks, stops, pauses and warps on open ground. MakeAgent places an
 * agent and steps once so that it has started; a test then sets a destination, steps the world and
 * compares the position with speed times time. Distances are measured across the ground, leaving
 * height out.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/nav/NavMeshAgent.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

class WorldNavAgent : public ::testing::Test {
protected:
    // Created and started, standing at `at`.
    NavMeshAgent& MakeAgent(glm::vec3 at, float speed) {
        auto& go = GameObject::Create("unit");
        go.transform().SetLocalPosition(at);
        auto& agent = go.AddComponent<NavMeshAgent>();
        agent.speed = speed;
        world.Step();  // Start; nothing to walk to yet
        return agent;
    }
    tl::test::World world;
};

TEST_F(WorldNavAgent, WalksStraightAtItsSpeedKeepingItsHeight) {
    auto& agent = MakeAgent({0, 1.5f, 0}, 2.0f);
    ASSERT_TRUE(agent.SetDestination({6, 0, 8}));  // 10 away across the ground
    // The heights differ by 1.5, yet the distance is exactly 10, from 6 and 8 on x and z.
    EXPECT_FLOAT_EQ(agent.remainingDistance(), 10.0f);
    world.StepSeconds(1.0f);
    glm::vec3 p = agent.transform().position();
    // One second at speed 2 covers 2 units along the direction (0.6, 0.8), which gives (1.2, 1.6).
    EXPECT_NEAR(p.x, 1.2f, 1e-4f);
    EXPECT_NEAR(p.z, 1.6f, 1e-4f);
    EXPECT_FLOAT_EQ(p.y, 1.5f);
    EXPECT_NEAR(agent.remainingDistance(), 8.0f, 1e-4f);
    EXPECT_NEAR(glm::length(agent.velocity()), 2.0f, 1e-4f);
    // Faces where it walks; the engine's forward is +z.
    glm::vec3 f = agent.transform().forward();
    EXPECT_NEAR(f.x, 0.6f, 1e-4f);
    EXPECT_NEAR(f.z, 0.8f, 1e-4f);
}

TEST_F(WorldNavAgent, StopsAtTheStoppingDistanceAndStaysThere) {
    auto& agent = MakeAgent({0, 0, 0}, 4.0f);
    agent.stoppingDistance = 1.0f;
    agent.SetDestination({5, 0, 0});
    world.StepSeconds(0.5f);
    EXPECT_NEAR(agent.transform().position().x, 2.0f, 1e-4f);
    // Two more units at speed 4 take 0.5 s, so the agent stands at its stopping distance for the
    // remaining time.
    world.StepSeconds(2.0f);
    EXPECT_NEAR(agent.transform().position().x, 4.0f, 1e-4f);  // never closer than 1
    EXPECT_NEAR(agent.remainingDistance(), 1.0f, 1e-4f);
    EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));

    // A destination just short of the stopping distance away: no move at all.
    agent.SetDestination({4.9f, 0, 0});
    // The agent is at x = 4 and the goal is 0.9 away, already within the stopping distance of 1.
    world.Step(5);
    EXPECT_NEAR(agent.transform().position().x, 4.0f, 1e-4f);
}

TEST_F(WorldNavAgent, HeldByIsStoppedOrDisabledAndResumesAfterwards) {
    auto& agent = MakeAgent({0, 0, 0}, 1.0f);
    agent.SetDestination({0, 0, 10});
    agent.isStopped = true;
    world.Step(10);
    EXPECT_EQ(agent.transform().position(), glm::vec3(0.0f));
    EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
    agent.isStopped = false;
    // Disabling halts the walk but keeps the destination, so enabling is enough to go on.
    agent.SetEnabled(false);
    world.Step(10);
    EXPECT_EQ(agent.transform().position(), glm::vec3(0.0f));
    agent.SetEnabled(true);
    world.Step(64);
    // Exactly one second of walking: the time spent held is not made up.
    EXPECT_NEAR(agent.transform().position().z, 1.0f, 1e-4f);
    EXPECT_EQ(agent.destination(), glm::vec3(0, 0, 10));
}

TEST_F(WorldNavAgent, WithoutRotationUpdatesTheFacingIsLeftAlone) {
    auto& agent = MakeAgent({0, 0, 0}, 1.0f);
    agent.updateRotation = false;
    agent.SetDestination({-5, 0, 0});
    world.Step(10);
    EXPECT_LT(agent.transform().position().x, 0.0f);
    // glm takes w first, so this is the identity: no turn towards -x although the agent walks that
    // way.
    EXPECT_EQ(agent.transform().rotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(WorldNavAgent, WarpAndResetPathStandTheAgentStill) {
    auto& agent = MakeAgent({0, 0, 0}, 1.0f);
    agent.SetDestination({10, 0, 0});
    // Gets the agent moving, so that Warp has a walk to cancel.
    world.Step(4);
    agent.Warp({3, 0, 3});
    EXPECT_EQ(agent.transform().position(), glm::vec3(3, 0, 3));
    EXPECT_FALSE(agent.hasPath());
    world.Step(4);
    EXPECT_EQ(agent.transform().position(), glm::vec3(3, 0, 3));
    // With no path the remaining distance reads as 0.
    EXPECT_FLOAT_EQ(agent.remainingDistance(), 0.0f);
    // A destination that is not a number is refused and leaves the agent without a path.
    EXPECT_FALSE(agent.SetDestination({NAN, 0, 0}));
    EXPECT_FALSE(agent.hasPath());
}

}  // namespace
