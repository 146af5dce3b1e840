/*
 * Runs the same tests over two singleton bases, then checks a persistent object with a child
 * across scene loads. A component claims the instance when it wakes; a newcomer that finds the
 * place taken goes down with its whole scene object, while a destroyed holder gives the place up.
 * The typed fixture resets a shared hook counter before each test, and its scenes give every
 * service a value that tells which scene built it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/data/PersistGameobject.h"
#include "game/data/Singleton.h"
#include "tests/support/GameWorld.h"

namespace {

// Only a component that becomes the instance adds to this, so a count of 1 after two were built
// means the second was turned away before its hook.
int hooks = 0;

class GameService : public Utils::Singleton<GameService> {
public:
    int value = 0;

protected:
    void OnAwake() override { ++hooks; }
};

class StudioService : public Vex::Utils::Singleton<StudioService> {
public:
    int value = 0;

protected:
    void OnAwake() override { ++hooks; }
};

class Extra : public engine::Component {};

// Both bases behave alike; only the name of the persist flag differs.
template <class T>
void SetPersist(T& s, bool on) {
    // The condition depends on T, so the branch not taken is never instantiated and may name a
    // setter that T lacks.
    if constexpr (std::is_base_of_v<Utils::Singleton<T>, T>)
        s.SetDontDestroyOverload(on);
    else
        s.SetDontDestroyOnLoad(on);
}

template <class T>
class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override { hooks = 0; }

    // Built inside a scene, as the editor would: the flag is set before the object wakes.
    void RegisterScene(const char* name, bool persist, int value) {
        // Captured by value because the lambda runs when the scene loads, after this call has
        // returned.
        world.runtime().RegisterScene(name, [persist, value] {
            auto& go = engine::GameObject::Create("Service");
            auto& s = go.AddComponent<T>();
            SetPersist(s, persist);
            s.value = value;
        });
    }

    tl::test::GameWorld world;
};

using Services = ::testing::Types<GameService, StudioService>;
TYPED_TEST_SUITE(SingletonTest, Services);

TYPED_TEST(SingletonTest, InstanceIsNullBeforeAnyAndCreatesNothing) {
    EXPECT_EQ(TypeParam::Instance(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<TypeParam>(), nullptr);
    // Looked at last, so that an object made by either lookup above would show up here.
    EXPECT_TRUE(this->world.runtime().Roots().empty());
}

TYPED_TEST(SingletonTest, TheSecondObjectDestroysItsWholeSceneObject) {
    auto& first = engine::GameObject::Create("First").template AddComponent<TypeParam>();
    auto& secondGo = engine::GameObject::Create("Second");
    auto& child = engine::GameObject::Create("Child", &secondGo);
    // Handles, because these are read after the step has freed the objects, when a plain reference
    // would dangle.
    engine::Handle<Extra> extra(secondGo.AddComponent<Extra>());
    engine::Handle<engine::GameObject> childHandle(child);
    secondGo.AddComponent<TypeParam>();

    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(TypeParam::Instance(), &first);
    // The mark is set during AddComponent but the object is freed by the step, so secondGo may be
    // read here and not after it.
    EXPECT_TRUE(secondGo.IsDestroyed());
    this->world.Step();
    EXPECT_FALSE(extra);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(TypeParam::Instance(), &first);
}

TYPED_TEST(SingletonTest, APersistentInstanceSurvivesAndTheNewcomerDies) {
    this->RegisterScene("A", true, 1);
    this->RegisterScene("B", true, 2);
    this->world.runtime().LoadSceneNow("A");
    TypeParam* first = TypeParam::Instance();
    ASSERT_NE(first, nullptr);
    // Neither scene sets 42, so finding it later proves that this very object survived.
    first->value = 42;
    engine::SceneManager::LoadScene("B");
    this->world.Step(2);
    EXPECT_EQ(TypeParam::Instance(), first);
    EXPECT_EQ(TypeParam::Instance()->value, 42);
    EXPECT_EQ(this->world.runtime().template FindObjectsOfType<TypeParam>().size(), 1u);
    EXPECT_EQ(hooks, 1);
}

TYPED_TEST(SingletonTest, ADestroyedInstanceReadsNullAndTheNextOneTakesOver) {
    this->RegisterScene("A", false, 1);
    this->RegisterScene("B", false, 2);
    this->world.runtime().LoadSceneNow("A");
    TypeParam* first = TypeParam::Instance();
    ASSERT_NE(first, nullptr);

    engine::Destroy(first->gameObject());
    EXPECT_EQ(TypeParam::Instance(), nullptr);  // at once, not only once freed

    engine::SceneManager::LoadScene("B");
    this->world.Step();
    ASSERT_NE(TypeParam::Instance(), nullptr);
    EXPECT_EQ(TypeParam::Instance()->value, 2);
    EXPECT_EQ(hooks, 2);
}

TYPED_TEST(SingletonTest, APersistFlagSetAfterWakingStillKeepsTheObject) {
    this->world.runtime().RegisterScene("Next", [] {});
    auto& s = engine::GameObject::Create("Service").template AddComponent<TypeParam>();
    // Outside a scene build the component wakes inside AddComponent, so a flag looked at only on
    // waking would miss this change.
    SetPersist(s, true);
    engine::SceneManager::LoadScene("Next");
    this->world.Step(2);
    EXPECT_EQ(TypeParam::Instance(), &s);
}

TEST(PersistGameobjectTest, KeepsOneCopyWithItsChildrenAcrossLoads) {
    tl::test::GameWorld world;
    world.runtime().RegisterScene("S", [] {
        auto& root = engine::GameObject::Create("Persist");
        engine::GameObject::Create("Child", &root);
        root.AddComponent<Vex::Utils::PersistGameobject>().SetDontDestroyOnLoad(true);
    });
    world.runtime().LoadSceneNow("S");
    auto* kept = Vex::Utils::PersistGameobject::Instance();
    ASSERT_NE(kept, nullptr);
    // The reload builds a second root with its own child; the first must keep the instance and its
    // single child while the copy goes.
    engine::SceneManager::LoadScene("S");
    world.Step(2);
    EXPECT_EQ(Vex::Utils::PersistGameobject::Instance(), kept);
    EXPECT_EQ(kept->gameObject().children().size(), 1u);
    EXPECT_EQ(world.runtime().FindObjectsOfType<Vex::Utils::PersistGameobject>().size(), 1u);
}

}  // namespace
