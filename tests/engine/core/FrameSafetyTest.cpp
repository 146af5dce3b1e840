// A scene load or a free asked for while the runtime walks its objects must not free what the
// walk still reads: it waits for the end of the frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

// Asks for the load from the callback named in `where`, once.
struct Loader : Component {
    std::string where;
    bool asked = false;
    std::function<void()> load;

    void Ask(const char* here) {
        if (asked || where != here) return;
        asked = true;
        load();
    }
    void Start() override {
        if (where == "routine") StartRoutine(AskNextFrame());
        if (where == "delayed call") Invoke([this] { Ask("delayed call"); }, 0);
    }
    Routine AskNextFrame() {
        co_await NextFrame{};
        Ask("routine");
    }
    void Update() override { Ask("Update"); }
    void LateUpdate() override { Ask("LateUpdate"); }
    void OnApplicationPause(bool) override { Ask("pause"); }
};

// Counts the Updates it gets after the loader; freed with the scene.
struct Follower : Component {
    int* updates = nullptr;
    void Update() override { ++*updates; }
};

struct Case {
    const char* where;
};

class LoadInsideAWalk : public ::testing::TestWithParam<Case> {
protected:
    tl::test::World world;
    Runtime& rt = world.runtime();
    int followerUpdates = 0;

    void SetUp() override {
        rt.RegisterScene("A", [this] {
            auto& loader = GameObject::Create("loader").AddComponent<Loader>();
            loader.where = GetParam().where;
            loader.load = [this] { rt.LoadSceneNow("B"); };
            for (int i = 0; i < 20; ++i)
                GameObject::Create("follower").AddComponent<Follower>().updates = &followerUpdates;
        });
        rt.RegisterScene("B", [] { GameObject::Create("inB"); });
        rt.LoadSceneNow("A");
    }
};

TEST_P(LoadInsideAWalk, WaitsForTheEndOfTheFrameAndFreesNothingEarly) {
    Handle<GameObject> loader(GameObject::Find("loader"));
    bool sawB = false;
    for (int frame = 0; frame < 6 && !sawB; ++frame) {
        if (std::string(GetParam().where) == "pause" && frame == 2) {
            rt.SendApplicationPause(true);
            // Asked outside a frame, but during the walk over the components.
            EXPECT_EQ(rt.activeScene(), "A");
            EXPECT_TRUE(loader);
        }
        const int before = followerUpdates;
        world.Step();
        sawB = rt.activeScene() == "B";
        if (sawB && std::string(GetParam().where) == "Update") {
            EXPECT_EQ(followerUpdates - before, 20);  // the rest of the frame still ran
        }
    }
    EXPECT_TRUE(sawB);
    EXPECT_FALSE(loader);
    EXPECT_NE(GameObject::Find("inB"), nullptr);
    EXPECT_EQ(GameObject::Find("follower"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(AskedFrom, LoadInsideAWalk,
                         ::testing::Values(Case{"Update"}, Case{"LateUpdate"}, Case{"routine"},
                                           Case{"delayed call"}, Case{"pause"}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = info.param.where;
                             for (auto& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

}  // namespace

namespace {
// A child made under an object already destroyed goes with it; the frame must not keep walking
// its freed components.
TEST(FreeAtEndOfFrame, TakesAChildAddedAfterTheDestroy) {
    tl::test::World world;
    int updates = 0;
    auto& doomed = GameObject::Create("doomed");
    Destroy(doomed);
    auto& late = GameObject::Create("late child", &doomed);
    late.AddComponent<Follower>().updates = &updates;
    Handle<GameObject> child(late);
    world.Step();
    EXPECT_FALSE(child);
    const int seen = updates;
    world.Step(2);
    EXPECT_EQ(updates, seen);
}
}  // namespace
