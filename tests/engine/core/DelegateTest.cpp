/*
 * Checks delegate identity and the multicast list built on it. Removal works by comparing
 * delegates, so the equality rules in the first test decide what the later ones can take out. The
 * rest stress Invoke: a listener that throws, listeners that edit the list while it is being
 * walked, and listeners whose object has been destroyed.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

// Writes to a list owned by the test, so out must be set before a bound delegate is invoked. A
// also records its argument, which must hold an int or any_cast throws.
struct Listener : Component {
    std::vector<std::string>* out = nullptr;
    void A(std::any v) { out->push_back("A" + std::to_string(std::any_cast<int>(v))); }
    void B(std::any) { out->push_back("B"); }
};

using D = Delegate<void(std::any)>;

TEST(Delegate, EqualByObjectAndMethod) {
    tl::test::World world;
    auto& x = GameObject::Create("x").AddComponent<Listener>();
    auto& y = GameObject::Create("y").AddComponent<Listener>();
    EXPECT_TRUE(D::Bind(&x, &Listener::A) == D::Bind(&x, &Listener::A));
    EXPECT_FALSE(D::Bind(&x, &Listener::A) == D::Bind(&x, &Listener::B));
    EXPECT_FALSE(D::Bind(&x, &Listener::A) == D::Bind(&y, &Listener::A));
    // Lambdas have no identity of their own; the address of this variable supplies one. Two with
    // the same key are equal, and two without a key are not, even with the same body.
    int key = 0;
    EXPECT_TRUE(D::Lambda([](std::any) {}, &key) == D::Lambda([](std::any) {}, &key));
    EXPECT_FALSE(D::Lambda([](std::any) {}) == D::Lambda([](std::any) {}));
}

TEST(Delegate, MulticastRunsInOrderAndRemovesTheLastMatch) {
    tl::test::World world;
    std::vector<std::string> out;
    auto& x = GameObject::Create("x").AddComponent<Listener>();
    x.out = &out;
    MulticastDelegate<void(std::any)> m;
    m.Add(D::Bind(&x, &Listener::A));
    m.Add(D::Bind(&x, &Listener::B));
    m.Add(D::Bind(&x, &Listener::A));
    m.Invoke(1);
    EXPECT_EQ(out, (std::vector<std::string>{"A1", "B", "A1"}));
    // The later of the two A entries goes, leaving A, B rather than B, A.
    EXPECT_TRUE(m.Remove(D::Bind(&x, &Listener::A)));
    out.clear();
    m.Invoke(2);
    EXPECT_EQ(out, (std::vector<std::string>{"A2", "B"}));
    // Only one A is left, so two removals cannot both succeed.
    EXPECT_FALSE(m.Remove(D::Bind(&x, &Listener::A)) && m.Remove(D::Bind(&x, &Listener::A)));
}

TEST(Delegate, AFailingListenerIsLoggedAndTheOthersStillRun) {
    LogCapture log;
    std::vector<int> out;
    MulticastDelegate<void(int)> m;
    m.Add(Delegate<void(int)>::Lambda([&](int v) { out.push_back(v); }));
    // Sits between two working listeners, so the 30 below proves the walk went on after the throw.
    m.Add(Delegate<void(int)>::Lambda([](int) { throw std::runtime_error("listener failed"); }));
    m.Add(Delegate<void(int)>::Lambda([&](int v) { out.push_back(v * 10); }));
    EXPECT_NO_THROW(m.Invoke(3));
    EXPECT_EQ(out, (std::vector<int>{3, 30}));
    EXPECT_TRUE(log.HasError("listener failed"));
}

TEST(Delegate, ListenersMayRemoveThemselvesOrOthersDuringInvoke) {
    std::vector<int> out;
    MulticastDelegate<void(int)> m;
    int k1 = 0, k2 = 0;
    auto second = Delegate<void(int)>::Lambda([&](int v) { out.push_back(v * 10); }, &k2);
    m.Add(Delegate<void(int)>::Lambda(
        [&](int v) {
            out.push_back(v);
            // The key alone decides the match, so an empty lambda is enough to name this entry.
            m.Remove(Delegate<void(int)>::Lambda({}, &k1));  // itself
            m.Remove(second);                                // and the next one
        },
        &k1));
    m.Add(second);
    m.Invoke(1);  // the list as it was when the call began... minus removed entries
    // The second listener was removed before its turn, so its 10 is missing even from this first
    // call.
    EXPECT_EQ(out, (std::vector<int>{1}));
    m.Invoke(2);
    EXPECT_EQ(out, (std::vector<int>{1}));
    EXPECT_TRUE(m.Empty());
}

TEST(Delegate, DestroyedObjectsAreReleasedEvenIfTheyForget) {
    tl::test::World world;
    std::vector<std::string> out;
    auto& x = GameObject::Create("x").AddComponent<Listener>();
    x.out = &out;
    MulticastDelegate<void(std::any)> m;
    m.Add(D::Bind(&x, &Listener::B));
    // Nothing calls Remove here: the bound delegate itself has to notice that its component is
    // gone.
    Destroy(x.gameObject());
    m.Invoke(0);  // marked: already quiet
    world.Step();
    m.Invoke(0);  // freed: pruned, never dereferenced
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(m.Empty());
}

}  // namespace
