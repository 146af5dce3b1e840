/*
 * Checks scene switching, template instantiation and seeded random numbers against a stepped
 * world. Two small scenes are registered by name with builder functions, and tests then load them
 * at once, at the end of a frame, or through an async operation whose progress is polled.
 * LoadScene takes effect during a later Step, so assertions before and after the step see
 * different scenes. Template tests check when components awake and which pose an instance
 * receives.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

struct Marker : Component {
    // Null means that awakes are not counted. The builder below sets this after AddComponent,
    // which works because Awake is held back until the tree is complete.
    int* awakes = nullptr;
    void Awake() override {
        if (awakes) ++*awakes;
    }
};

struct SceneFixture : ::testing::Test {
    tl::test::World world;
    Runtime& rt = world.runtime();
    void SetUp() override {
        rt.RegisterScene("A", [] { GameObject::Create("inA"); });
        rt.RegisterScene("B", [] { GameObject::Create("inB"); });
    }
};

TEST_F(SceneFixture, LoadSceneSwitchesAtEndOfFrameKeepingPersistentObjects) {
    rt.LoadSceneNow("A");
    auto& keep = GameObject::Create("keep");
    DontDestroyOnLoad(keep);
    // A handle can be tested after its object is gone, which a raw pointer from Find could not.
    Handle<GameObject> inA(GameObject::Find("inA"));
    rt.LoadScene("B");
    EXPECT_TRUE(inA);
    EXPECT_EQ(rt.activeScene(), "A");
    world.Step();
    EXPECT_EQ(rt.activeScene(), "B");
    EXPECT_FALSE(inA);
    EXPECT_NE(GameObject::Find("inB"), nullptr);
    EXPECT_NE(GameObject::Find("keep"), nullptr);
}

TEST_F(SceneFixture, UnknownSceneIsALoggedErrorNotACrash) {
    LogCapture cap;
    rt.LoadScene("Nowhere");
    auto op = rt.LoadSceneAsync("Nowhere");
    world.Step();
    EXPECT_TRUE(cap.HasError("Nowhere"));
    // An operation for an unknown scene still finishes, so code that polls isDone does not wait
    // forever.
    EXPECT_TRUE(op->isDone);
}

TEST_F(SceneFixture, AsyncLoadHoldsAtExactlyPointNineUntilAllowed) {
    rt.LoadSceneNow("A");
    auto op = rt.LoadSceneAsync("B");
    op->allowSceneActivation = false;
    // Starting below zero lets the first comparison pass even when progress is still 0; after that
    // progress must not fall.
    float last = -1;
    for (int i = 0; i < 20; ++i) {
        world.Step();
        EXPECT_GE(op->progress, last);
        last = op->progress;
    }
    EXPECT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(rt.activeScene(), "A");
    op->allowSceneActivation = true;
    world.Step();
    EXPECT_FALSE(op->isDone);  // the switch comes on a later frame
    world.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(op->progress, 1.0f);
    EXPECT_EQ(rt.activeScene(), "B");
}

TEST_F(SceneFixture, InstantiateBuildsTheTemplateAndAwakesInsideTheCall) {
    int awakes = 0;
    auto tmpl = MakeTemplate("Unit", [&](GameObject& root) {
        // The builder runs once for each Instantiate, so the count on entry is 0 the first time
        // and 2 the second.
        int before = awakes;
        root.AddComponent<Marker>().awakes = &awakes;
        auto& child = GameObject::Create("Body", &root);
        child.AddComponent<Marker>().awakes = &awakes;
        EXPECT_EQ(awakes, before);  // Awakes wait for the whole tree
    });
    auto& a = Instantiate(tmpl, nullptr, {1, 0, 2});
    EXPECT_EQ(awakes, 2);
    EXPECT_EQ(a.name(), "Unit");
    EXPECT_EQ(a.transform().position(), glm::vec3(1, 0, 2));
    EXPECT_EQ(a.fromTemplate(), tmpl);
    auto& b = Instantiate(tmpl, &a.transform());
    EXPECT_EQ(awakes, 4);
    EXPECT_EQ(b.parent(), &a);
}

TEST(Random, SeededRunsRepeatAndRangesHoldTheirBounds) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 100; ++i) first.push_back(Random::Range(0, 7));
    Random::InitState(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::Range(0, 7), first[size_t(i)]);
    for (int i = 0; i < 1000; ++i) {
        // The integer range leaves out its upper bound, so -3 to 3 yields -3 through 2. The float
        // range allows both ends.
        int v = Random::Range(-3, 3);
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 3);
        float f = Random::Range(3.0f, 7.0f);
        EXPECT_GE(f, 3.0f);
        EXPECT_LE(f, 7.0f);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed integer range returns its first argument instead of failing.
    EXPECT_EQ(Random::Range(5, 2), 5);
}

}  // namespace

namespace {
TEST(Instantiate, WithoutAPoseKeepsTheLocalPoseEvenUnderAZeroScaleParent) {
    tl::test::World world;
    auto tmpl = engine::MakeTemplate("Card", [](engine::GameObject& root) {
        root.transform().SetLocalPosition({1, 2, 0});
    });
    auto& panel = engine::GameObject::Create("Panel");
    panel.transform().SetLocalScale(glm::vec3(0.0f));  // a popup at rest
    auto& card = engine::Instantiate(tmpl, &panel.transform());
    EXPECT_EQ(card.transform().localPosition(), glm::vec3(1, 2, 0));
    // A given pose has to be converted into the parent's space, and a zero scale has no inverse.
    // The check is that this conversion leaves no NaN in the local position.
    auto& placed = engine::Instantiate(tmpl, &panel.transform(), {5, 0, 0});
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(std::isnan(placed.transform().localPosition()[i]));
}
}  // namespace
