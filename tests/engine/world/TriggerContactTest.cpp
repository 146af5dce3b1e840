#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "tests/engine/world/ColliderBuilders.h"
#include "tests/support/World.h"

using namespace engine;
using tl::test::AddBox;
using tl::test::AddCapsule;
using tl::test::AddSphere;

namespace {

std::vector<std::string> contacts;

// Notes "self<-other" for every trigger contact it hears of.
class Listener : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        contacts.push_back(gameObject().name() + "<-" + other.gameObject().name());
        if (onEnter) onEnter(other);
    }
    std::function<void(Collider&)> onEnter;
};

class WorldTriggers : public ::testing::Test {
protected:
    void SetUp() override { contacts.clear(); }
    std::vector<std::string> Take() { return std::exchange(contacts, {}); }

    template <class C>
    C& Listened(C& collider) {
        collider.gameObject().template AddComponent<Listener>();
        return collider;
    }

    tl::test::World world;
};

using V = std::vector<std::string>;

TEST_F(WorldTriggers, EnterOncePerOverlapAndAgainAfterSeparating) {
    auto& shot = Listened(AddSphere("shot", {-3, 0, 0}, 0.25f));
    shot.isTrigger = true;
    Listened(AddBox("unit", {0, 0, 0}, {1, 1, 1}));
    world.Step();
    EXPECT_EQ(Take(), V{});

    shot.transform().SetLocalPosition({-0.6f, 0, 0});  // just touching the face
    world.Step();
    EXPECT_EQ(Take(), (V{"shot<-unit", "unit<-shot"}));
    shot.transform().SetLocalPosition({0.2f, 0, 0});
    world.Step(5);
    EXPECT_EQ(Take(), V{});  // still overlapping: no second enter

    shot.transform().SetLocalPosition({3, 0, 0});
    world.Step();
    EXPECT_EQ(Take(), V{});
    shot.transform().SetLocalPosition({0.5f, 0, 0});
    world.Step();
    EXPECT_EQ(Take(), (V{"shot<-unit", "unit<-shot"}));
}

TEST_F(WorldTriggers, TwoSolidCollidersNeverReportAndOneObjectDoesNotTouchItself) {
    Listened(AddSphere("a", {0, 0, 0}, 1.0f));
    Listened(AddSphere("b", {0.5f, 0, 0}, 1.0f));
    auto& self = Listened(AddSphere("self", {10, 0, 0}, 1.0f));
    auto& second = self.gameObject().AddComponent<BoxCollider>();
    second.isTrigger = true;
    world.Step(2);
    EXPECT_EQ(Take(), V{});
}

// A mover crosses a plate 0.02 thick from 5 units in front of it to 5 units behind it in one
// frame; it never stands inside the plate at a frame boundary.
struct TunnelCase {
    const char* name;
    std::function<Collider&()> mover;
    bool plateMovesToo;
};
void PrintTo(const TunnelCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<TunnelCase> kTunnelCases = {
    {"SmallSphere",
     []() -> Collider& {
         return AddSphere("mover", {0, 0, -5}, 0.05f);
     },
     false},
    {"Capsule",
     []() -> Collider& {
         return AddCapsule("mover", {0, 0, -5}, 0.1f, 0.6f, CapsuleCollider::Y);
     },
     false},
    {"Box",
     []() -> Collider& {
         return AddBox("mover", {0, 0, -5}, {0.2f, 0.2f, 0.2f});
     },
     false},
    {"SphereAndPlateBothMoving",
     []() -> Collider& {
         return AddSphere("mover", {0, 0, -5}, 0.05f);
     },
     true},
};

class WorldTriggersSwept : public WorldTriggers,
                           public ::testing::WithParamInterface<TunnelCase> {};

TEST_P(WorldTriggersSwept, FastMoverDoesNotTunnelThroughAThinPlate) {
    Collider& mover = Listened(GetParam().mover());
    mover.isTrigger = true;
    auto& plate = Listened(AddBox("plate", {0, 0, 0}, {4, 4, 0.02f}));
    world.Step();
    ASSERT_TRUE(Take().empty());

    mover.transform().SetLocalPosition({0, 0, 5});
    if (GetParam().plateMovesToo) {
        // Relative to the plate the mover still crosses it.
        plate.transform().SetLocalPosition({0, 0, 2});
        mover.transform().SetLocalPosition({0, 0, 7});
    }
    world.Step();
    EXPECT_EQ(Take(), (V{"mover<-plate", "plate<-mover"}));
    mover.transform().SetLocalPosition({0, 0, 15});
    plate.transform().SetLocalPosition({0, 0, 0});
    world.Step(2);
    EXPECT_EQ(Take(), V{});
}

INSTANTIATE_TEST_SUITE_P(World, WorldTriggersSwept, ::testing::ValuesIn(kTunnelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A small fast sphere crossing a thin post in one step, passing on either side of its axis (so
// either collider comes first along x) near enough to touch or just too far.
TEST_F(WorldTriggers, FastSphereMeetsAThinPostOnlyWithinReach) {
    struct Case {
        const char* post;
        float x;
        bool touches;
    };
    const Case cases[] = {
        {"capsule", -0.1f, true}, {"capsule", 0.1f, true}, {"capsule", -0.2f, false},
        {"capsule", 0.2f, false}, {"sphere", -0.1f, true}, {"sphere", 0.1f, true},
        {"sphere", -0.2f, false}, {"sphere", 0.2f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.post << " at x " << c.x);
        // Reach: 0.05 + 0.1 from the post's axis.
        Collider& post = std::string(c.post) == "capsule"
                             ? static_cast<Collider&>(
                                   AddCapsule("post", {0, 0, 0}, 0.1f, 3.0f, CapsuleCollider::Y))
                             : AddSphere("post", {0, 0, 0}, 0.1f);
        Listened(post);
        auto& ball = Listened(AddSphere("ball", {c.x, 0.5f, -5}, 0.05f));
        ball.isTrigger = true;
        if (std::string(c.post) == "sphere")
            ball.transform().SetLocalPosition(
                {ball.transform().localPosition().x, 0.0f, ball.transform().localPosition().z});
        world.Step();
        ASSERT_EQ(Take(), V{});
        ball.transform().SetLocalPosition(
            {ball.transform().localPosition().x, ball.transform().localPosition().y, 5.0f});
        world.Step();
        EXPECT_EQ(Take(), (c.touches ? V{"post<-ball", "ball<-post"} : V{}));
        Destroy(post.gameObject());
        Destroy(ball.gameObject());
        world.Step();
    }
}

TEST_F(WorldTriggers, PathThatPassesBesideThePlateDoesNotReport) {
    auto& mover = Listened(AddSphere("mover", {3, 0, -5}, 0.05f));
    mover.isTrigger = true;
    Listened(AddBox("plate", {0, 0, 0}, {4, 4, 0.02f}));
    world.Step();
    mover.transform().SetLocalPosition({3, 0, 5});
    world.Step();
    EXPECT_EQ(Take(), V{});
}

// Neither collider moves, yet the pair changes: it must be tested again, not keep its answer.
TEST_F(WorldTriggers, AStandingPairIsTestedAgainWhenAShapeOrTheTriggerFlagChanges) {
    auto& zone = Listened(AddSphere("zone", {0, 0, 0}, 0.5f));
    zone.isTrigger = true;
    auto& unit = Listened(AddSphere("unit", {2, 0, 0}, 0.5f));
    world.Step(3);
    EXPECT_EQ(Take(), V{});
    zone.radius = 1.6f;
    world.Step();
    EXPECT_EQ(Take(), (V{"zone<-unit", "unit<-zone"}));
    world.Step(3);
    EXPECT_EQ(Take(), V{});  // still touching, nothing moved: no second enter

    // Without a trigger the pair is no contact; with one again it enters anew.
    zone.isTrigger = false;
    world.Step(2);
    EXPECT_EQ(Take(), V{});
    unit.isTrigger = true;
    world.Step();
    EXPECT_EQ(Take(), (V{"zone<-unit", "unit<-zone"}));
}

// Pairs enter in the order their colliders were created, whatever their places.
TEST_F(WorldTriggers, PairsEnterInCreationOrderWhereverTheyStand) {
    auto& mid = Listened(AddSphere("mid", {0, 0, 0}, 0.5f));
    Listened(AddSphere("west", {-6, 0, 0}, 0.5f));
    auto& east = Listened(AddSphere("east", {6, 0, 0}, 0.5f));
    mid.isTrigger = true;
    east.isTrigger = true;
    world.Step();
    EXPECT_EQ(Take(), V{});
    // One step from east to west crosses mid and ends on west.
    east.transform().SetLocalPosition({-6.2f, 0, 0});
    world.Step();
    EXPECT_EQ(Take(), (V{"mid<-east", "east<-mid", "west<-east", "east<-west"}));
}

// The sweep keeps its order from pass to pass: a runner that overtakes every post along x, one
// post freed on the way and one collider whose pose is not a number must not unsettle it.
TEST_F(WorldTriggers, ARunnerOvertakingPostsMeetsEachOnceWhateverLeavesOnTheWay) {
    std::vector<Collider*> posts;
    for (int i = 0; i < 5; ++i)
        posts.push_back(
            &Listened(AddSphere("post" + std::to_string(i), {-8.0f + 4 * i, 0, 0}, 0.5f)));
    auto& lost = Listened(AddSphere("lost", {std::nanf(""), 0, 0}, 0.5f));
    lost.isTrigger = true;
    auto& runner = Listened(AddSphere("runner", {-11, 0, 0}, 0.3f));
    runner.isTrigger = true;
    world.Step();
    V met;
    for (int x = -10; x <= 10; ++x) {
        if (x == -1) Destroy(posts[2]->gameObject());
        if (x == 6) lost.transform().SetLocalPosition({10, 0, 0});  // a number again: it counts
        runner.transform().SetLocalPosition({float(x), 0, 0});
        world.Step();
        for (auto& c : Take()) met.push_back(c);
    }
    EXPECT_EQ(met, (V{"post0<-runner", "runner<-post0", "post1<-runner", "runner<-post1",
                      "post3<-runner", "runner<-post3", "post4<-runner", "runner<-post4",
                      "lost<-runner", "runner<-lost"}));
}

TEST_F(WorldTriggers, NewlyCountedCollidersAreNotSweptFromWhereTheyWere) {
    Listened(AddBox("wall", {5, 0, 0}, {0.1f, 4, 4}));
    // Created at the origin and placed beyond the wall before its first contact pass.
    auto& fresh = Listened(AddSphere("fresh", {0, 0, 0}, 0.2f));
    fresh.isTrigger = true;
    fresh.transform().SetLocalPosition({10, 0, 0});
    world.Step();
    EXPECT_EQ(Take(), V{});

    // Moved back across the wall while inactive.
    fresh.gameObject().SetActive(false);
    world.Step();
    fresh.transform().SetLocalPosition({0, 0, 0});
    fresh.gameObject().SetActive(true);
    world.Step();
    EXPECT_EQ(Take(), V{});
}

TEST_F(WorldTriggers, InactiveOrDisabledCollidersStayOutUntilTheyCountAgain) {
    auto& zone = Listened(AddSphere("zone", {0, 0, 0}, 1.0f));
    zone.isTrigger = true;
    auto& unit = Listened(AddSphere("unit", {0.5f, 0, 0}, 0.5f));
    unit.SetEnabled(false);
    world.Step(2);
    EXPECT_EQ(Take(), V{});
    unit.SetEnabled(true);
    world.Step();
    EXPECT_EQ(Take(), (V{"zone<-unit", "unit<-zone"}));

    // Leaving by deactivation ends the contact, so coming back enters again.
    unit.gameObject().SetActive(false);
    world.Step();
    unit.gameObject().SetActive(true);
    world.Step();
    EXPECT_EQ(Take(), (V{"zone<-unit", "unit<-zone"}));
}

TEST_F(WorldTriggers, EveryComponentHearsItAndAThrowEndsOnlyItsOwnCall) {
    LogCapture log;
    auto& shot = AddSphere("shot", {0, 0, 0}, 0.5f);
    shot.isTrigger = true;
    auto& thrower = shot.gameObject().AddComponent<Listener>();
    thrower.onEnter = [](Collider&) { throw std::runtime_error("boom"); };
    auto& off = shot.gameObject().AddComponent<Listener>();
    off.SetEnabled(false);  // a disabled component still hears contacts
    Listened(AddSphere("unit", {0.5f, 0, 0}, 0.5f));
    world.Step();
    EXPECT_EQ(Take(), (V{"shot<-unit", "shot<-unit", "unit<-shot"}));
    EXPECT_TRUE(log.HasError("boom"));
}

TEST_F(WorldTriggers, DestroyingInACallbackEndsThatContactSafely) {
    // A projectile that removes itself on its first hit, with two targets reached together.
    auto& shot = AddSphere("shot", {0, 0, -3}, 0.2f);
    shot.isTrigger = true;
    auto& hitter = shot.gameObject().AddComponent<Listener>();
    hitter.onEnter = [&](Collider&) { Destroy(shot.gameObject()); };
    shot.gameObject().AddComponent<Listener>();  // after the destroy: never called
    Listened(AddSphere("first", {0, 0, -1}, 0.3f));
    Listened(AddSphere("second", {0, 0, 1}, 0.3f));
    world.Step();
    shot.transform().SetLocalPosition({0, 0, 3});  // sweeps through both
    world.Step();
    EXPECT_EQ(Take(), (V{"shot<-first"}));
    world.Step(2);
    EXPECT_EQ(Take(), V{});
}

TEST_F(WorldTriggers, CallbackMayCreateAndDisableColliders) {
    auto& shot = Listened(AddSphere("shot", {0, 0, 0}, 0.5f));
    shot.isTrigger = true;
    auto& unit = Listened(AddSphere("unit", {0.5f, 0, 0}, 0.5f));
    shot.gameObject().GetComponent<Listener>()->onEnter = [&](Collider& other) {
        other.SetEnabled(false);
        for (int i = 0; i < 50; ++i) AddSphere("spawned", {100, 0, 0}, 0.5f);
    };
    world.Step();
    EXPECT_EQ(Take(), (V{"shot<-unit"}));  // the unit's collider no longer counts
    EXPECT_FALSE(unit.enabled());
    world.Step();
    EXPECT_EQ(Take(), V{});
}

TEST(WorldTriggerInstall, OneSystemPerRuntimeHoweverManyColliders) {
    contacts.clear();
    tl::test::World world;
    physics::Install(world.runtime());
    physics::Install(world.runtime());
    auto& shot = AddSphere("shot", {0, 0, 0}, 0.5f);
    shot.gameObject().AddComponent<Listener>();
    shot.isTrigger = true;
    AddSphere("unit", {0.5f, 0, 0}, 0.5f).gameObject().AddComponent<Listener>();
    world.Step();
    // A second system would keep its own contacts and report the pair a second time.
    EXPECT_EQ(contacts, (V{"shot<-unit", "unit<-shot"}));
    contacts.clear();
}

}  // namespace
