/*
 * Pins down when components get their callbacks, and what stays valid while objects are created,
 * disabled and destroyed. Most tests attach a Recorder, which writes each callback to a shared
 * journal, then step the world and compare the journal with an exact list, so both a missing and
 * an extra call fail. Later tests cover exceptions, handles, transform parenting and which classes
 * the update lists pick up.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

// Global so that components and plain lambdas can write to one sequence; it outlives each test,
// which is why SetUp clears it.
std::vector<std::string> journal;

// Logs every callback with its object's name.
class Recorder : public Component {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        // Runs after the note, so whatever the hook causes is listed behind this object's Update.
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool f) override { Note(f ? "Focus" : "Blur"); }
    std::function<void()> onUpdate;

private:
    void Note(const char* what) { journal.push_back(gameObject().name() + "." + what); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    // Hands over the entries and leaves the journal empty, so each check covers only what happened
    // since the last one.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
    tl::test::World world;
};

using V = std::vector<std::string>;

TEST_F(LifecycleTest, AwakeAtOnceStartNextFrameThenUpdates) {
    auto& go = GameObject::Create("a");
    go.AddComponent<Recorder>();
    EXPECT_EQ(Take(), (V{"a.Awake", "a.OnEnable"}));
    world.Step();
    EXPECT_EQ(Take(), (V{"a.Start", "a.Update", "a.LateUpdate"}));
    world.Step();
    EXPECT_EQ(Take(), (V{"a.Update", "a.LateUpdate"}));
}

// The names are out of alphabetical order, so only creation order can give this result. The first
// frame is thrown away because it also holds the Starts. All Updates come before any LateUpdate.
TEST_F(LifecycleTest, UpdatesRunInCreationOrder) {
    for (const char* n : {"c", "a", "b"}) GameObject::Create(n).AddComponent<Recorder>();
    world.Step();
    Take();
    world.Step();
    EXPECT_EQ(Take(), (V{"c.Update", "a.Update", "b.Update", "c.LateUpdate", "a.LateUpdate",
                         "b.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
    auto& a = GameObject::Create("a").AddComponent<Recorder>();
    world.Step();
    a.onUpdate = [&] {
        GameObject::Create("b").AddComponent<Recorder>();
        // Clears the hook so it fires once. This destroys the lambda that is running, so it must
        // stay its last statement.
        a.onUpdate = nullptr;
    };
    Take();
    world.Step();
    // The newcomer wakes at once but gets neither Update nor LateUpdate in this frame; its Start
    // comes first in the next.
    EXPECT_EQ(Take(), (V{"a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
    world.Step();
    EXPECT_EQ(Take(), (V{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

// Noted when the store frees it, which is the last work of a frame.
class NotesItsFree : public Component {
public:
    ~NotesItsFree() override { journal.push_back("free"); }
};

// One frame holding every kind of work, each noting itself: they run in the order Loop.cpp
// documents, whatever order they were set up in.
TEST_F(LifecycleTest, AFrameRunsItsWorkInTheDocumentedOrder) {
    auto& a = GameObject::Create("a").AddComponent<Recorder>();
    // Gets the Start of a out of the way, so the measured frame holds just the one of b.
    world.Step();
    Runtime& rt = world.runtime();
    // Listed in another order than the expected one, so the phase has to decide, not the order of
    // registration.
    const std::pair<Phase, const char*> systems[] = {
        {Phase::Render, "render"},      {Phase::Animators, "animators"},
        {Phase::Triggers, "triggers"},  {Phase::Services, "services"},
        {Phase::UiEvents, "ui events"}, {Phase::Input, "input"},
    };
    for (auto [phase, name] : systems) rt.AddSystem(phase, [n = name] { journal.push_back(n); });
    auto& doomed = GameObject::Create("doomed");
    doomed.AddComponent<NotesItsFree>();
    a.onUpdate = [&] {
        // Only marks the object here; its memory goes at the end of the frame, so "free" comes
        // last although this runs in Update.
        Destroy(doomed);
        a.onUpdate = nullptr;
    };
    a.Invoke([] { journal.push_back("delayed call"); }, 0.0f);
    a.StartRoutine([]() -> Routine {
        co_await NextFrame{};
        journal.push_back("routine");
    }());
    float v = 0;
    // Ten seconds long, so a single frame cannot finish it and the setter runs in the measured
    // frame.
    rt.tweens().To<float>(
        a.gameObject().GetInstanceID(), [&] { return v; },
        [&](const float& x) {
            v = x;
            journal.push_back("tween");
        },
        1.0f, 10.0f);
    GameObject::Create("b").AddComponent<Recorder>();
    // Drops the Awake and OnEnable notes made while setting up.
    Take();
    world.Step();
    EXPECT_EQ(Take(), (V{"input", "ui events", "services", "b.Start", "a.Update", "b.Update",
                         "routine", "delayed call", "triggers", "animators", "tween",
                         "a.LateUpdate", "b.LateUpdate", "render", "free"}));
}

TEST_F(LifecycleTest, SceneLoadRunsEveryAwakeBeforeAnyStart) {
    world.runtime().RegisterScene("S", [] {
        auto& p = GameObject::Create("p");
        p.AddComponent<Recorder>();
        auto& c = GameObject::Create("c", &p);
        c.AddComponent<Recorder>();
        auto& off = GameObject::Create("off");
        // Switched off before the component is added, so its Recorder never wakes and no "off"
        // entry appears in the journal.
        off.SetActive(false);
        off.AddComponent<Recorder>();
    });
    world.runtime().LoadScene("S");
    EXPECT_TRUE(Take().empty());  // loads take effect at the end of the frame
    world.Step();
    // Only Awake and OnEnable here: the load happens at the end of this frame, too late for any
    // Start.
    EXPECT_EQ(Take(), (V{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    world.Step();
    EXPECT_EQ(Take(),
              (V{"p.Start", "c.Start", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate"}));
    EXPECT_NE(GameObject::Find("p"), nullptr);
    EXPECT_EQ(GameObject::Find("off"), nullptr);  // Find skips inactive objects
}

TEST_F(LifecycleTest, SetActiveFalseDisablesAtOnceAndStopsRoutines) {
    auto& go = GameObject::Create("a");
    auto& r = go.AddComponent<Recorder>();
    int ticks = 0;
    // The counter comes in as a parameter, not a capture. A coroutine keeps its parameters in its
    // own frame, but captures live in the lambda object, which is gone after this statement while
    // the routine runs on.
    r.StartRoutine([](int& t) -> Routine {
        for (;;) {
            ++t;
            co_await NextFrame{};
        }
    }(ticks));
    world.Step(2);
    Take();
    go.SetActive(false);
    EXPECT_EQ(Take(), (V{"a.OnDisable"}));
    int before = ticks;
    world.Step(3);
    EXPECT_EQ(ticks, before);
    EXPECT_TRUE(Take().empty());
    go.SetActive(true);
    EXPECT_EQ(Take(), (V{"a.OnEnable"}));  // no second Awake or Start
    world.Step();
    EXPECT_EQ(Take(), (V{"a.Update", "a.LateUpdate"}));
    EXPECT_EQ(ticks, before);  // routines do not come back by themselves
}

// Adding a component to an inactive object holds back even Awake. The first activation makes it up
// at once, and Start still waits for the next frame.
TEST_F(LifecycleTest, InactiveAtCreationAwakesOnFirstActivation) {
    auto& go = GameObject::Create("a");
    go.SetActive(false);
    go.AddComponent<Recorder>();
    world.Step();
    EXPECT_TRUE(Take().empty());
    go.SetActive(true);
    EXPECT_EQ(Take(), (V{"a.Awake", "a.OnEnable"}));
    world.Step();
    EXPECT_EQ(Take(), (V{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyMarksAtOnceAndHandleReadsNullAfterTheFrame) {
    auto& parent = GameObject::Create("p");
    auto& pr = parent.AddComponent<Recorder>();
    auto& child = GameObject::Create("c", &parent);
    child.AddComponent<Recorder>();
    world.Step();
    Take();
    Handle<Recorder> hp(&pr);
    Handle<GameObject> hc(&child);
    Destroy(parent);
    // The parent goes before its child, and each object is disabled before it is destroyed.
    EXPECT_EQ(Take(), (V{"p.OnDisable", "p.OnDestroy", "c.OnDisable", "c.OnDestroy"}));
    EXPECT_TRUE(hp);  // still there until the end of the frame
    // A handle answers two questions: as a bool, whether the object still exists in memory;
    // through alive, whether it has not been destroyed. Between Destroy and the end of the frame
    // the two differ.
    EXPECT_FALSE(hp.alive());
    world.Step();
    EXPECT_TRUE(Take().empty());  // no callbacks after Destroy
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
}

TEST_F(LifecycleTest, DestroyingAnotherObjectDuringUpdateIsSafe) {
    auto& a = GameObject::Create("a").AddComponent<Recorder>();
    auto& bObj = GameObject::Create("b");
    bObj.AddComponent<Recorder>();
    world.Step();
    Handle<GameObject> hb(&bObj);
    a.onUpdate = [&] {
        // Later frames would find the handle empty, so it is tested before use.
        if (hb) Destroy(*hb);
    };
    Take();
    world.Step();
    // The victim had not had its turn yet, so there is no b.Update; the walk passes over it and
    // goes on to the LateUpdates.
    EXPECT_EQ(Take(), (V{"a.Update", "b.OnDisable", "b.OnDestroy", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ApplicationFocusReachesActiveComponents) {
    GameObject::Create("a").AddComponent<Recorder>();
    auto& off = GameObject::Create("off");
    off.AddComponent<Recorder>();
    // Disabled after it was awake and enabled, so it is being inactive now that keeps the focus
    // change from it.
    off.SetActive(false);
    Take();
    world.runtime().SendApplicationFocus(false);
    EXPECT_EQ(Take(), (V{"a.Blur"}));
}

// Exceptions end only the callback that threw.
class Thrower : public Component {
public:
    int updates = 0;
    void Update() override {
        // Counted before the throw, so the test can tell that the component is still called after
        // failing.
        ++updates;
        throw std::runtime_error("update failed");
    }
};

TEST_F(LifecycleTest, ExceptionsAreCaughtAtEveryBoundary) {
    LogCapture cap;
    auto& go = GameObject::Create("t");
    auto& t = go.AddComponent<Thrower>();
    auto& ok = GameObject::Create("ok").AddComponent<Recorder>();
    t.StartRoutine([]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }());
    // Due after 0.1 s, and the tween below after 0.05 s; both have to fall within the ten frames
    // stepped.
    t.Invoke([] { throw std::runtime_error("invoke failed"); }, 0.1f);
    float v = 0;
    world.runtime()
        .tweens()
        .To<float>(
            go.GetInstanceID(), [&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 0.05f)
        .OnComplete([] { throw std::runtime_error("tween failed"); });
    world.Step(10);
    EXPECT_TRUE(cap.HasError("update failed"));
    EXPECT_TRUE(cap.HasError("routine failed"));
    EXPECT_TRUE(cap.HasError("invoke failed"));
    EXPECT_TRUE(cap.HasError("tween failed"));
    EXPECT_EQ(t.updates, 10);
    // The tween throws from its completion callback, by which time the final value has been set.
    EXPECT_FLOAT_EQ(v, 1.0f);
    (void)ok;
    // The neighbour missed no frame, although the component before it threw in each one.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "ok.Update"), 10);
}

TEST_F(LifecycleTest, HandleConvertsAndCompares) {
    auto& go = GameObject::Create("a");
    auto& r = go.AddComponent<Recorder>();
    Handle<Recorder> h(r);
    // Converting to a base handle is implicit; going back down takes As, which checks the real
    // type and gives null when it does not fit.
    Handle<Component> base = h;
    EXPECT_TRUE(base == h);
    EXPECT_EQ(base.As<Recorder>().get(), &r);
    EXPECT_EQ(base.As<Thrower>().get(), nullptr);
    Handle<Recorder> none;
    EXPECT_FALSE(none);
}

TEST_F(LifecycleTest, TransformParentingKeepsWorldPose) {
    auto& p = GameObject::Create("p");
    p.transform().SetLocalPosition({1, 2, 3});
    p.transform().SetLocalScale({2, 2, 2});
    auto& c = GameObject::Create("c");
    c.transform().SetPosition({5, 5, 5});
    // Keeps the world position by default, so the local one is worked out from the parent: (5 - 1)
    // / 2 = 2 on x.
    c.transform().SetParent(&p.transform());
    EXPECT_NEAR(c.transform().position().x, 5, 1e-5);
    EXPECT_NEAR(c.transform().localPosition().x, 2, 1e-5);
    EXPECT_EQ(p.transform().childCount(), 1);
    // An index past the last child gives null.
    EXPECT_EQ(p.transform().GetChild(1), nullptr);
    // With false the local values are kept instead, so local x = 2 becomes world x = 2 and the
    // object moves.
    c.transform().SetParent(nullptr, false);
    EXPECT_NEAR(c.transform().position().x, 2, 1e-5);
    // Forward is the local +z axis, turned here to point at the target.
    c.transform().LookAt(c.transform().position() + glm::vec3(0, 0, 10));
    EXPECT_NEAR(c.transform().forward().z, 1, 1e-5);
    c.transform().LookAt(c.transform().position() + glm::vec3(3, 0, 0));
    EXPECT_NEAR(c.transform().forward().x, 1, 1e-5);
}

}  // namespace

namespace {
// Knows nothing of components, so a handle to it has to find the scene object behind the
// interface.
struct IPing {
    virtual ~IPing() = default;
    virtual int Ping() = 0;
};
struct Pinger : engine::Component, IPing {
    int Ping() override { return 7; }
};

TEST(Handle, HoldsAnInterfaceOfAComponentAndReadsNullAfterDestroy) {
    tl::test::World world;
    auto& p = engine::GameObject::Create("p").AddComponent<Pinger>();
    // IPing is a second base of Pinger, so this pointer need not equal the component's address;
    // the handle must follow the component's life all the same.
    engine::Handle<IPing> h(static_cast<IPing*>(&p));
    ASSERT_TRUE(h);
    EXPECT_EQ(h->Ping(), 7);
    engine::Destroy(p.gameObject());
    EXPECT_FALSE(h.alive());
    world.Step();
    EXPECT_FALSE(h);
    struct Plain : IPing {
        int Ping() override { return 1; }
    } plain;
    EXPECT_FALSE(engine::Handle<IPing>(&plain));  // not a scene object: no handle
}
}  // namespace

namespace {
// The frame visits only components whose class has an Update; the lists must still see one
// declared in a base class or kept protected, in creation order with the rest.
struct Counted : engine::Component {
    // Used without a check, so it must be set before the first step.
    std::vector<std::string>* log = nullptr;
    void Note(const char* what) { log->push_back(what); }
};
struct UpdatesInBase : Counted {
    void Update() override { Note("base"); }
};
// Declares no Update of its own; looking only at the class itself would miss it.
struct InheritsUpdate : UpdatesInBase {};
struct ProtectedUpdate : Counted {
protected:
    // Cannot be called from outside through this type, yet the frame must still reach it.
    void Update() override { Note("protected"); }
    void LateUpdate() override { Note("late"); }
};
struct NoUpdate : Counted {};

TEST(UpdateDispatch, ReachesInheritedAndProtectedOverridesInCreationOrder) {
    tl::test::World world;
    std::vector<std::string> log;
    engine::GameObject::Create("a").AddComponent<InheritsUpdate>().log = &log;
    engine::GameObject::Create("b").AddComponent<NoUpdate>().log = &log;
    engine::GameObject::Create("c").AddComponent<ProtectedUpdate>().log = &log;
    engine::GameObject::Create("d").AddComponent<UpdatesInBase>().log = &log;
    world.Step();
    // The two "base" entries are a and d with c between them, which shows that the different
    // classes share one creation order. NoUpdate adds nothing, and "late" follows every Update.
    EXPECT_EQ(log, (std::vector<std::string>{"base", "protected", "base", "late"}));
}
}  // namespace
