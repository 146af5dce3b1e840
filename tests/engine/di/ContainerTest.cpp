/*
 * Tests dependency injection end to end: where bindings find or make their objects, how long those
 * are shared, what errors say, and how template containers and factories sit on top of the scene's
 * container. A test loads a scene whose builder creates objects and installs bindings; components
 * are then injected and awakened before the load returns. Probes resolve contracts from inside
 * Inject and store what they got in the test's locals, while constructors, Inject and Awake append
 * to one shared journal. Results are checked by address, by journal order, or by the exact text of
 * an InjectError.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "tests/support/World.h"

using namespace engine;
using namespace engine::di;

namespace ditest {

// Shared by the tests in this file, so the fixture clears it before each one. Its order is the
// evidence for what ran before what.
std::vector<std::string> journal;

struct Audio : Component {};
struct GamePlayController : Component {};

struct IAnim {
    virtual ~IAnim() = default;
    virtual int Kind() const = 0;
};
// The interface is not the first base, so a wrong pointer cast shows up in Kind().
struct Anim : Component, IAnim {
    int Kind() const override { return 7; }
};

struct Clock {
    int ticks = 0;
};
struct Score {
    // Asks for shared ownership, so the clock lives at least as long as this object. The container
    // passes itself in as the resolver, while Clock and Lazy are made by their default
    // constructors.
    explicit Score(Resolver& r) : clock(r.ResolveShared<Clock>()) {
        journal.push_back("Score.ctor");
    }
    std::shared_ptr<Clock> clock;
};
struct Lazy {
    Lazy() { journal.push_back("Lazy.ctor"); }
};

struct CycleB;
// Each constructor resolves the other type, so resolving either one can never finish by itself.
// The constructor of CycleA is defined further down, where both types are complete.
struct CycleA {
    explicit CycleA(Resolver& r);
};
struct CycleB {
    explicit CycleB(Resolver& r) { r.Resolve<CycleA>(); }
};
CycleA::CycleA(Resolver& r) {
    r.Resolve<CycleB>();
}

// Journals its Inject and Awake; what it resolves is set by the test.
struct Probe : Component {
    // May be left empty; the probe then just journals its Inject.
    std::function<void(Resolver&)> onInject;
    void Inject(Resolver& r) override {
        journal.push_back(gameObject().name() + ".Inject");
        if (onInject) onInject(r);
    }
    void Awake() override { journal.push_back(gameObject().name() + ".Awake"); }
};

// Added at run time: injected as it is added.
struct AnimUser : Component {
    IAnim* anim = nullptr;
    // Resolve throws when there is no binding, so anim is set whenever this returns normally. By
    // the time AddComponent returns at run time, a caller can read it.
    void Inject(Resolver& r) override { anim = &r.Resolve<IAnim>(); }
};

// What a unit template carries: a scene service and an animation from its own sub-container.
struct Unit : Component {
    // The handle refers to an object owned by the scene, while anim points at a component on the
    // unit's own child.
    Handle<Audio> audio;
    IAnim* anim = nullptr;
    void Inject(Resolver& r) override {
        journal.push_back(gameObject().name() + ".Inject");
        audio = r.Resolve<Audio>();
        anim = &r.Resolve<IAnim>();
    }
    void Awake() override { journal.push_back(gameObject().name() + ".Awake"); }
};

}  // namespace ditest

namespace {

using namespace ditest;
using V = std::vector<std::string>;

class DiFixture : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    // Registers the builder under one fixed name and runs it at once, so a test can call this
    // repeatedly and get its newest builder. Injection and Awake are over when it returns, which
    // is why tests read their captured locals straight afterwards. A builder that captures locals
    // by reference must not be loaded again after those locals are gone.
    void Load(std::function<void()> build) {
        world.runtime().RegisterScene("S", std::move(build));
        world.runtime().LoadSceneNow("S");
    }
    // Needs a loaded scene whose builder called InstallScene, since the injector is dereferenced
    // without a null check. Fetch it again after a load, because the next scene has a container of
    // its own.
    Container& scene() { return *dynamic_cast<Container*>(world.runtime().injector()); }
    // Hands over the journal and leaves it empty, so the next call returns only what happened in
    // between.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    tl::test::World world;
};

// For scene builders only: a component added at run time is injected before the hook is set.
Probe& AddProbe(const std::string& name, std::function<void(Resolver&)> onInject) {
    auto& p = GameObject::Create(name).AddComponent<Probe>();
    p.onInject = std::move(onInject);
    return p;
}

// A unit template whose installer gives it a new Anim on its child "body".
TemplateRef UnitTemplate(const std::string& name) {
    return MakeTemplate(
        name,
        [](GameObject& root) {
            GameObject::Create("body", &root);
            root.AddComponent<Unit>();
        },
        [](Container& c) {
            // Relies on the template's builder having run already, with "body" as the first child
            // of the new instance.
            GameObject& body = *c.root()->children().front();
            // PerResolve makes another Anim on the body for each resolution. A unit that has been
            // injected once therefore carries one, and a second request under it brings the count
            // to two.
            c.Bind<IAnim>().To<Anim>().AddedTo(body).PerResolve();
        });
}

// ---------------------------------------------------------------- sources

class DiSourceTest : public DiFixture {};

TEST_F(DiSourceTest, FromHierarchyFindsComponentsOnInactiveObjects) {
    Audio* deep = nullptr;
    Audio* got = nullptr;
    Load([&] {
        // The hook is stored here but runs after the builder has finished, so it may rely on
        // objects and bindings that are set up further down.
        AddProbe("p", [&](Resolver& r) { got = &r.Resolve<Audio>(); });
        auto& off = GameObject::Create("off");
        off.SetActive(false);
        deep = &GameObject::Create("child", &off).AddComponent<Audio>();
        InstallScene([](Container& c) { c.Bind<Audio>().FoundInScene().Shared(); });
    });
    EXPECT_EQ(got, deep);
}

TEST_F(DiSourceTest, FromComponentOnUsesThatObjectOnly) {
    Audio* onBoard = nullptr;
    Audio* got = nullptr;
    Load([&] {
        // A decoy made before the board: a search of the whole scene could return this Audio
        // instead of the board's.
        GameObject::Create("first").AddComponent<Audio>();
        auto& board = GameObject::Create("board");
        onBoard = &board.AddComponent<Audio>();
        AddProbe("p", [&](Resolver& r) { got = &r.Resolve<Audio>(); });
        InstallScene([&](Container& c) { c.Bind<Audio>().FoundOn(board).Shared(); });
    });
    EXPECT_EQ(got, onBoard);
}

TEST_F(DiSourceTest, FromComponentInChildrenSearchesUnderTheReceiver) {
    // The child is found when it is active or when inactive objects are included. An inactive
    // child without that option gives null.
    struct Case {
        bool inactiveChild;
        bool includeInactive;
        bool found;
    };
    for (Case k : {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}}) {
        SCOPED_TRACE(::testing::Message() << k.inactiveChild << k.includeInactive);
        Anim* mine = nullptr;
        IAnim* got = nullptr;
        Load([&] {
            auto& other = GameObject::Create("other");
            // A second Anim outside the probe's subtree. Finding it would mean that the search did
            // not start at the component being injected.
            GameObject::Create("x", &other).AddComponent<Anim>();
            // TryResolve gives null when the source finds nothing, where Resolve would throw out
            // of Inject.
            auto& p = AddProbe("p", [&](Resolver& r) { got = r.TryResolve<IAnim>(); });
            auto& child = GameObject::Create("child", &p.gameObject());
            child.SetActive(!k.inactiveChild);
            mine = &child.AddComponent<Anim>();
            InstallScene(
                [&](Container& c) { c.Bind<IAnim>().To<Anim>().FoundUnder(k.includeInactive); });
        });
        if (!k.found) {
            EXPECT_EQ(got, nullptr);
            continue;
        }
        // The cast moves the pointer from the Anim object to its IAnim base, so both sides compare
        // the same subobject. Kind() then goes through that base's virtual table.
        ASSERT_EQ(got, static_cast<IAnim*>(mine));
        EXPECT_EQ(got->Kind(), 7);
    }
}

TEST_F(DiSourceTest, FromNewComponentOnAddsToThatObject) {
    GameObject* target = nullptr;
    Audio* got = nullptr;
    Load([&] {
        target = &GameObject::Create("target");
        AddProbe("p", [&](Resolver& r) { got = &r.Resolve<Audio>(); });
        InstallScene([&](Container& c) { c.Bind<Audio>().AddedTo(*target).Shared(); });
    });
    ASSERT_NE(got, nullptr);
    // The component was not there before, so finding it on the target shows that the container
    // added it.
    EXPECT_EQ(target->GetComponent<Audio>(), got);
}

TEST_F(DiSourceTest, FromInstanceSharesTheObjectAndFromNewResolvesItsOwnNeeds) {
    auto clock = std::make_shared<Clock>();
    Load([&] {
        InstallScene([&](Container& c) {
            // The binding shares ownership of the test's clock instead of copying it, so the three
            // checks below compare with the same object. Score reaches it through its constructor.
            c.Bind<Clock>().UsingObject(clock);
            c.Bind<Score>().MadeFresh().Shared();
        });
    });
    EXPECT_EQ(&scene().Resolve<Clock>(), clock.get());
    std::shared_ptr<Clock> shared = scene().ResolveShared<Clock>();
    EXPECT_EQ(shared, clock);
    EXPECT_EQ(scene().Resolve<Score>().clock, clock);
}

// ---------------------------------------------------------------- scopes and ids

class DiScopeTest : public DiFixture {};

TEST_F(DiScopeTest, SingleIsSharedTransientIsNewPerResolution) {
    struct Case {
        const char* name;
        bool component;
        bool single;
    };
    for (Case k : {Case{"component single", true, true}, Case{"component transient", true, false},
                   Case{"plain single", false, true}, Case{"plain transient", false, false}}) {
        SCOPED_TRACE(k.name);
        // Holds the distinct addresses that the two probes received. Counting addresses works for
        // transients because the first object is expected to be alive when the second is made;
        // otherwise an address could be reused.
        std::set<const void*> seen;
        GameObject* target = nullptr;
        Load([&] {
            target = &GameObject::Create("target");
            for (const char* n : {"p", "q"})
                AddProbe(n, [&](Resolver& r) {
                    seen.insert(k.component ? static_cast<const void*>(&r.Resolve<Audio>())
                                            : static_cast<const void*>(&r.Resolve<Lazy>()));
                });
            InstallScene([&](Container& c) {
                if (k.component) {
                    auto b = c.Bind<Audio>().AddedTo(*target);
                    k.single ? b.Shared() : b.PerResolve();
                } else {
                    auto b = c.Bind<Lazy>().MadeFresh();
                    k.single ? b.Shared() : b.PerResolve();
                }
            });
        });
        // Two probes resolve once each: a shared binding gives one address for both, a transient
        // one gives two.
        EXPECT_EQ(seen.size(), k.single ? 1u : 2u);
        if (k.component) {
            // For components the number found on the target must agree with the addresses, so an
            // extra component that nobody received would be noticed.
            EXPECT_EQ(target->GetComponents<Audio>().size(), seen.size());
        }
    }
}

TEST_F(DiScopeTest, IdsSelectTheirOwnBinding) {
    Audio *left = nullptr, *right = nullptr, *plain = nullptr;
    Load([&] {
        auto& a = GameObject::Create("a");
        left = &a.AddComponent<Audio>();
        auto& b = GameObject::Create("b");
        right = &b.AddComponent<Audio>();
        auto& c = GameObject::Create("c");
        plain = &c.AddComponent<Audio>();
        InstallScene([&](Container& k) {
            // The id can be given after the source, as here, or before it, as on the next line.
            k.Bind<Audio>().FoundOn(a).Named("left").Shared();
            k.Bind<Audio>().Named("right").FoundOn(b).Shared();
            k.Bind<Audio>().FoundOn(c).Shared();
        });
    });
    EXPECT_EQ(&scene().Resolve<Audio>("left"), left);
    EXPECT_EQ(&scene().Resolve<Audio>("right"), right);
    EXPECT_EQ(&scene().Resolve<Audio>(), plain);
    // An id without a binding yields null; the binding with no id is not used as a fallback.
    EXPECT_EQ(scene().TryResolve<Audio>("up"), nullptr);
}

// ---------------------------------------------------------------- created at once

class DiCreatedAtOnceTest : public DiFixture {};

TEST_F(DiCreatedAtOnceTest, CreatedAtOnceBeforeAnyInjectOrAwakeAndLazyOnlyWhenAsked) {
    LogCapture cap;
    Load([&] {
        AddProbe("a", {});
        auto& off = GameObject::Create("off");
        off.SetActive(false);
        // This probe has no hook and sits on an inactive object: it is injected with the others
        // but does not awake during the load.
        off.AddComponent<Probe>();
        auto& board = GameObject::Create("board");
        InstallScene([&](Container& c) {
            c.Bind<Clock>().MadeFresh().Shared();
            // Building Score at once also builds the lazy Clock, because its constructor resolves
            // it. "Score.ctor" must come first in the journal, ahead of any Inject.
            c.Bind<Score>().MadeFresh().Shared().CreatedAtOnce();
            c.Bind<Lazy>().MadeFresh().Shared();
            // The board has no such component, so creating this one at load fails. The failure
            // goes to the log and the load carries on, as the complete journal below shows.
            c.Bind<GamePlayController>().FoundOn(board).Shared().CreatedAtOnce();
        });
    });
    // Inactive objects are injected too; they wake later.
    EXPECT_EQ(Take(), (V{"Score.ctor", "a.Inject", "off.Inject", "a.Awake"}));
    // A created-at-once binding with no source is reported while the scene loads.
    EXPECT_TRUE(
        cap.HasError("di: no source for 'ditest::GamePlayController' (id \"\"): no "
                     "'ditest::GamePlayController' on object 'board'"));
    // The first request builds the object, which is why its constructor is missing from the
    // journal up to here.
    scene().Resolve<Lazy>();
    EXPECT_EQ(Take(), (V{"Lazy.ctor"}));
}

TEST_F(DiCreatedAtOnceTest, EachSceneLoadBuildsAFreshContainer) {
    Load([&] {
        InstallScene([](Container& c) { c.Bind<Lazy>().MadeFresh().Shared().CreatedAtOnce(); });
    });
    Container* first = &scene();
    // Loading by name runs the registered builder again, and with it InstallScene. The shared Lazy
    // is built once per container, so two loads journal two constructors.
    world.runtime().LoadSceneNow("S");
    EXPECT_NE(&scene(), first);
    EXPECT_EQ(Take(), (V{"Lazy.ctor", "Lazy.ctor"}));
}

// ---------------------------------------------------------------- errors

class DiErrorTest : public DiFixture {};

TEST_F(DiErrorTest, MessagesNameTheContractAndId) {
    // One failing setup: the bindings to install, the request that must throw, and the full text
    // expected from it.
    struct Case {
        const char* message;
        std::function<void(Container&, GameObject& board)> bind;
        std::function<void(Container&)> resolve;
    };
    const std::vector<Case> cases = {
        {"di: no binding for 'ditest::GamePlayController' (id \"\")",
         {},
         [](Container& c) { c.Resolve<GamePlayController>(); }},
        {"di: no binding for 'ditest::Audio' (id \"right\")",
         [](Container& c, GameObject& b) { c.Bind<Audio>().FoundOn(b).Named("left"); },
         [](Container& c) { c.Resolve<Audio>("right"); }},
        {"di: no source for 'ditest::Audio' (id \"\"): no 'ditest::Audio' on object 'board'",
         [](Container& c, GameObject& b) { c.Bind<Audio>().FoundOn(b); },
         [](Container& c) { c.Resolve<Audio>(); }},
        {"di: no source for 'ditest::IAnim' (id \"x\"): no 'ditest::Anim' in the hierarchy",
         [](Container& c, GameObject&) { c.Bind<IAnim>().To<Anim>().FoundInScene().Named("x"); },
         [](Container& c) { c.Resolve<IAnim>("x"); }},
        {"di: no source for 'ditest::Audio' (id \"\"): it has no source",
         [](Container& c, GameObject&) { c.Bind<Audio>().Shared(); },
         [](Container& c) { c.Resolve<Audio>(); }},
        {"di: no source for 'ditest::Audio' (id \"\"): its object is gone",
         [](Container& c, GameObject& b) {
             // The object is destroyed after it was bound and before anything is resolved, so the
             // binding outlives its target.
             c.Bind<Audio>().AddedTo(b);
             Destroy(b);
         },
         [](Container& c) { c.Resolve<Audio>(); }},
        {"di: cycle resolving 'ditest::CycleA' (id \"\") -> 'ditest::CycleB' (id \"\") -> "
         "'ditest::CycleA' (id \"\")",
         [](Container& c, GameObject&) {
             // Resolving A constructs B, which asks for A again while it is still being made. The
             // message lists that path in order, A -> B -> A.
             c.Bind<CycleA>().MadeFresh().Shared();
             c.Bind<CycleB>().MadeFresh();
         },
         [](Container& c) { c.Resolve<CycleA>(); }},
        {"di: two bindings for 'ditest::Lazy' (id \"\")",
         [](Container& c, GameObject&) {
             // Binding the same contract and id twice is accepted here; the error comes when the
             // contract is resolved.
             c.Bind<Lazy>().MadeFresh();
             c.Bind<Lazy>().MadeFresh();
         },
         [](Container& c) { c.Resolve<Lazy>(); }},
        {"di: 'ditest::Audio' (id \"\") is a component; resolve it by reference",
         [](Container& c, GameObject& b) {
             // The component exists and is bound, so the request itself is what fails: a component
             // cannot be handed out as a shared pointer.
             b.AddComponent<Audio>();
             c.Bind<Audio>().FoundOn(b);
         },
         [](Container& c) { c.ResolveShared<Audio>(); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.message);
        Load([&] {
            auto& board = GameObject::Create("board");
            InstallScene([&](Container& c) {
                // The first case installs no bindings, and calling an empty std::function would
                // throw std::bad_function_call.
                if (k.bind) k.bind(c, board);
            });
        });
        try {
            k.resolve(scene());
            // Reached when resolve returns normally. The macro records a failure and does not
            // throw, so the catch below is not entered.
            ADD_FAILURE() << "no error";
        } catch (const InjectError& e) {
            EXPECT_EQ(std::string(e.what()), k.message);
        }
    }
}

TEST_F(DiErrorTest, FailedInjectIsLoggedAndTheSceneGoesOn) {
    LogCapture cap;
    bool otherGotIt = false;
    Load([&] {
        GameObject::Create("audio").AddComponent<Audio>();
        AddProbe("broken", [](Resolver& r) { r.Resolve<GamePlayController>(); });
        // Comes after the broken probe in creation order, so receiving its Audio shows that
        // injection went on past the exception.
        AddProbe("fine", [&](Resolver& r) { otherGotIt = r.TryResolve<Audio>() != nullptr; });
        InstallScene([](Container& c) { c.Bind<Audio>().FoundInScene().Shared(); });
    });
    EXPECT_TRUE(cap.HasError("Inject: di: no binding for 'ditest::GamePlayController' (id \"\")"));
    EXPECT_TRUE(otherGotIt);
    // The component whose Inject failed still awakes, so its Awake can run with dependencies
    // unset.
    EXPECT_EQ(Take(), (V{"broken.Inject", "fine.Inject", "broken.Awake", "fine.Awake"}));
}

// ---------------------------------------------------------------- sub-containers

class DiSubContainerTest : public DiFixture {};

TEST_F(DiSubContainerTest, TemplateBindingsAnswerFirstThenTheScene) {
    for (bool duringBuild : {true, false}) {
        SCOPED_TRACE(duringBuild ? "instantiated by the scene builder" : "instantiated later");
        const TemplateRef unitT = UnitTemplate("unit");
        Anim* sceneAnim = nullptr;
        Audio* audio = nullptr;
        IAnim* probeGot = nullptr;
        Unit* unit = nullptr;
        Load([&] {
            sceneAnim = &GameObject::Create("anim").AddComponent<Anim>();
            audio = &GameObject::Create("audio").AddComponent<Audio>();
            AddProbe("p", [&](Resolver& r) { probeGot = &r.Resolve<IAnim>(); });
            // The unit is created before InstallScene is called, yet it needs the scene's Audio.
            // Its injection therefore has to wait until the scene's bindings are in place.
            if (duringBuild) unit = Instantiate(unitT).GetComponent<Unit>();
            InstallScene([](Container& c) {
                c.Bind<Audio>().FoundInScene().Shared();
                c.Bind<IAnim>().To<Anim>().FoundInScene().PerResolve();
            });
        });
        if (!duringBuild) unit = Instantiate(unitT).GetComponent<Unit>();
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(probeGot, static_cast<IAnim*>(sceneAnim));
        // The template binds no Audio, so this request falls through to the scene's container.
        EXPECT_EQ(unit->audio.get(), audio);
        // The template's own binding puts the Anim on "body", the first child. The unit must hold
        // that one although the scene binds IAnim too.
        Anim* own = unit->gameObject().children().front()->GetComponent<Anim>();
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(unit->anim, static_cast<IAnim*>(own));
    }
}

TEST_F(DiSubContainerTest, ComponentsAddedLaterUseTheNearestContainer) {
    Anim* sceneAnim = nullptr;
    Load([&] {
        sceneAnim = &GameObject::Create("anim").AddComponent<Anim>();
        GameObject::Create("audio").AddComponent<Audio>();
        InstallScene([](Container& c) {
            c.Bind<Audio>().FoundInScene().Shared();
            c.Bind<IAnim>().To<Anim>().FoundInScene().PerResolve();
        });
    });
    GameObject& unit = Instantiate(UnitTemplate("unit"));
    GameObject& body = *unit.children().front();
    // Taken after the unit's own injection, which has already added an Anim to the body. Just the
    // request below should add to it.
    const size_t before = body.GetComponents<Anim>().size();
    // The new object hangs under the body, so going up its parents meets the unit's container
    // before the scene's.
    IAnim* inUnit = GameObject::Create("late", &body).AddComponent<AnimUser>().anim;
    // This object has no unit above it, so the scene's container answers with the Anim created in
    // the builder.
    IAnim* inScene = GameObject::Create("elsewhere").AddComponent<AnimUser>().anim;
    EXPECT_EQ(body.GetComponents<Anim>().size(), before + 1);
    // Components are listed in the order they were added, so the last one is the Anim made for
    // this request.
    EXPECT_EQ(inUnit, static_cast<IAnim*>(body.GetComponents<Anim>().back()));
    EXPECT_EQ(inScene, static_cast<IAnim*>(sceneAnim));
}

// ---------------------------------------------------------------- factories

class DiFactoryTest : public DiFixture {};

TEST_F(DiFactoryTest, FactoriesByIdMakeInjectedUnitsOfTheirTemplate) {
    std::vector<TemplateRef> templates;
    // Template names count from 1 while the vector counts from 0, so "Short3" is templates[2], the
    // one bound to id "ShortLevel3" below.
    for (int i = 1; i <= 3; ++i) templates.push_back(UnitTemplate(Format("Short{0}", i)));
    Audio* audio = nullptr;
    Load([&] {
        audio = &GameObject::Create("audio").AddComponent<Audio>();
        InstallScene([&](Container& c) {
            c.Bind<Audio>().FoundInScene().Shared();
            for (int i = 0; i < 3; ++i)
                c.BindTemplateFactory<Unit>(Format("ShortLevel{0}", i + 1))
                    .FromTemplate(templates[i])
                    .CreatedAtOnce();
        });
    });
    // Discards what the load journalled, so the check below covers the two Create calls alone.
    Take();
    Factory<Unit>& f = scene().ResolveFactory<Unit>("ShortLevel3");
    // Resolving the same id twice gives the same factory object; the units it creates are new each
    // time.
    EXPECT_EQ(&f, &scene().ResolveFactory<Unit>("ShortLevel3"));
    Unit& a = f.Create();
    Unit& b = f.Create();
    EXPECT_NE(&a, &b);
    for (Unit* u : {&a, &b}) {
        EXPECT_EQ(u->gameObject().name(), "Short3");
        EXPECT_EQ(u->gameObject().fromTemplate(), templates[2]);
        EXPECT_EQ(u->audio.get(), audio);
        EXPECT_EQ(u->anim,
                  static_cast<IAnim*>(u->gameObject().children().front()->GetComponent<Anim>()));
    }
    // Create injects and awakens a unit before it returns, so the two units' entries do not
    // interleave.
    EXPECT_EQ(Take(), (V{"Short3.Inject", "Short3.Awake", "Short3.Inject", "Short3.Awake"}));
    EXPECT_EQ(scene().ResolveFactory<Unit>("ShortLevel1").Create().gameObject().name(), "Short1");
}

TEST_F(DiFactoryTest, MissingTemplateOrProductIsReported) {
    LogCapture cap;
    // Its builder adds nothing, so the root lacks the Unit that the factory has to return.
    TemplateRef empty = MakeTemplate("empty", [](GameObject&) {});
    Load([&] {
        InstallScene([&](Container& c) {
            c.BindTemplateFactory<Unit>("Empty").FromTemplate(empty);
            // A null template is reported in the log during the load. The empty template is a
            // valid one, so its problem appears later, when Create looks for the product.
            c.BindTemplateFactory<Unit>("ShortLevel9").FromTemplate(nullptr);
        });
    });
    EXPECT_TRUE(cap.HasError(
        "di: no template for 'engine::di::Factory<ditest::Unit>' (id \"ShortLevel9\")"));
    try {
        scene().ResolveFactory<Unit>("Empty").Create();
        ADD_FAILURE() << "no error";
    } catch (const InjectError& e) {
        EXPECT_STREQ(
            e.what(),
            "di: template 'empty' has no 'ditest::Unit' on its root (factory id \"Empty\")");
    }
    // The failed Create had already built an instance. After one step it must be gone, so that a
    // failed call leaves no stray object in the scene.
    world.Step();
    EXPECT_EQ(GameObject::Find("empty"), nullptr);
}

// ---------------------------------------------------------------- cached singles

class DiCacheTest : public DiFixture {};

TEST_F(DiCacheTest, DestroyedSingleResolvesAgainFromItsSourceOrThrows) {
    GameObject* first = nullptr;
    Load([&] {
        first = &GameObject::Create("first");
        first->AddComponent<Audio>();
        InstallScene([](Container& c) { c.Bind<Audio>().FoundInScene().Shared(); });
    });
    // Resolving here fills the shared binding's cache, so the checks that follow test whether a
    // stale entry is dropped.
    EXPECT_EQ(&scene().Resolve<Audio>(), first->GetComponent<Audio>());
    // The object is marked now and removed during the next step. Between the two, neither the
    // cache nor the search of the scene may return its Audio.
    Destroy(*first);
    Audio& second = GameObject::Create("second").AddComponent<Audio>();
    EXPECT_EQ(&scene().Resolve<Audio>(), &second);  // marked for destruction already counts
    world.Step();
    EXPECT_EQ(&scene().Resolve<Audio>(), &second);
    Destroy(second);
    world.Step();
    // With both objects gone the source finds nothing, so Resolve throws instead of returning a
    // reference to a destroyed component.
    EXPECT_THROW(scene().Resolve<Audio>(), InjectError);
}

}  // namespace
