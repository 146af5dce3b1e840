/*
 * Drives the event bus through components that write their id into a shared journal when called,
 * so one string shows who ran, how often and in what order. A table of short scripts covers
 * adding, removing and pushing, with the exact error lines; the single tests after it cover the
 * argument, changes made while a push is running, destroyed objects, exceptions and scene loads.
 * The bus is reached through static calls, so each test relies on starting with no listeners left
 * over from the one before.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/gameplay/EventBus.h"
#include "tests/support/GameWorld.h"

namespace {

std::string journal;

class Ear : public engine::Component {
public:
    char id = '?';
    std::function<void(Ear&, const std::any&)> onHeard;

    // The id is written before onHeard runs, so a listener that throws or removes itself still
    // leaves its mark.
    void Hear(const std::any& argument) {
        journal += id;
        if (onHeard) onHeard(*this, argument);
    }
    // Writes a sign that no ear uses as its id, so a call to the wrong method stands out in the
    // journal.
    void Other(const std::any&) { journal += '*'; }
};

class EventBusTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }

    // Gives each ear a scene object of its own, so destroying that object silences just this ear.
    // The reference holds until a step frees the object.
    Ear& MakeEar(char id) {
        Ear& ear = engine::GameObject::Create(std::string(1, id)).AddComponent<Ear>();
        ear.id = id;
        return ear;
    }

    tl::test::GameWorld world;
    engine::LogCapture log;
};

// A script of hub operations on NormalLight by ears 'a' and 'b'.
struct Op {
    // The ear stays 0 for Push and RemoveEvent, which concern the event as a whole.
    enum Kind { Add, Remove, Push, RemoveEvent } kind;
    char ear = 0;
};

struct HubCase {
    const char* name;
    std::vector<Op> ops;
    std::string heard;                // the ears in the order they ran
    std::vector<std::string> errors;  // error lines in order
    // Whether the event still has an entry once the script is done; removing its last listener
    // drops the entry too.
    bool entryLeft;
};

// These strings must stay above kHubCases, which copies them: globals in one file are initialised
// from top to bottom.
const std::string kPushError = "Can not push. The event NormalLight not exist.";
const std::string kRemoveError = "Can not remove callback. The event NormalLight not exist.";
const std::string kRemoveEventError = "Can not remove event. The event NormalLight not exist.";

// The order of the ids matters as much as their number. With a, b, a added and one a removed, "ab"
// shows that the later registration went; dropping the earlier one would give "ba".
const HubCase kHubCases[] = {
    {"PushWithoutEntry", {{Op::Push}}, "", {kPushError}, false},
    {"RunInOrderAdded", {{Op::Add, 'b'}, {Op::Add, 'a'}, {Op::Push}}, "ba", {}, true},
    {"AddedTwiceRunsTwice", {{Op::Add, 'a'}, {Op::Add, 'a'}, {Op::Push}}, "aa", {}, true},
    {"OneRemoveLeavesOne",
     {{Op::Add, 'a'}, {Op::Add, 'a'}, {Op::Remove, 'a'}, {Op::Push}},
     "a",
     {},
     true},
    {"RemoveTakesTheLastRegistration",
     {{Op::Add, 'a'}, {Op::Add, 'b'}, {Op::Add, 'a'}, {Op::Remove, 'a'}, {Op::Push}},
     "ab",
     {},
     true},
    {"RemovingTheLastDropsTheEntry",
     {{Op::Add, 'a'}, {Op::Remove, 'a'}, {Op::Push}},
     "",
     {kPushError},
     false},
    {"RemoveWithoutEntry", {{Op::Remove, 'a'}}, "", {kRemoveError}, false},
    {"RemoveNeverAddedChangesNothing",
     {{Op::Add, 'a'}, {Op::Remove, 'b'}, {Op::Push}},
     "a",
     {},
     true},
    {"RemoveEventDropsAll",
     {{Op::Add, 'a'}, {Op::Add, 'b'}, {Op::RemoveEvent}, {Op::Push}},
     "",
     {kPushError},
     false},
    {"RemoveEventWithoutEntry", {{Op::RemoveEvent}}, "", {kRemoveEventError}, false},
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const HubCase& c, std::ostream* os) {
    *os << c.name;
}

class EventBusTable : public EventBusTest, public ::testing::WithParamInterface<HubCase> {};

TEST_P(EventBusTable, Script) {
    const HubCase& c = GetParam();
    Ear* ears[] = {&MakeEar('a'), &MakeEar('b')};
    for (const Op& op : c.ops) {
        // The letter picks the ear by its distance from 'a', so 'b' gives index 1 and a script may
        // use no other letters. A 0 gives null, which the operations without an ear never read.
        Ear* ear = op.ear ? ears[op.ear - 'a'] : nullptr;
        switch (op.kind) {
            case Op::Add:
                EventBus::AddListener(GameEvent::NormalLight, ear, &Ear::Hear);
                break;
            case Op::Remove:
                // A fresh delegate of the same object and method is the same listener.
                EventBus::RemoveListener(GameEvent::NormalLight,
                                         EventBus::Listener::Bind(ear, &Ear::Hear));
                break;
            case Op::Push:
                EventBus::Push(GameEvent::NormalLight);
                break;
            case Op::RemoveEvent:
                EventBus::RemoveEvent(GameEvent::NormalLight);
                break;
        }
    }
    EXPECT_EQ(journal, c.heard);
    std::vector<std::string> errors;
    // Other log levels are left out, but the error list must match in full, so an unexpected extra
    // error fails the case as well.
    for (auto& line : log.Lines())
        if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    EXPECT_EQ(errors, c.errors);
    EXPECT_EQ(EventBus::HasEvent(GameEvent::NormalLight), c.entryLeft);
}

INSTANTIATE_TEST_SUITE_P(Hub, EventBusTable, ::testing::ValuesIn(kHubCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventBusTest, SameMethodOfAnotherObjectOrAnotherMethodIsAnotherListener) {
    Ear& a = MakeEar('a');
    Ear& b = MakeEar('b');
    EventBus::AddListener(GameEvent::NormalLight, &a, &Ear::Hear);
    EventBus::AddListener(GameEvent::NormalLight, &a, &Ear::Other);
    // Here b was never added, and a's Other is a different method from its Hear. Matching by
    // method alone would drop a's Hear on this line and leave the journal empty.
    EventBus::RemoveListener(GameEvent::NormalLight, &b, &Ear::Hear);
    EventBus::RemoveListener(GameEvent::NormalLight, &a, &Ear::Other);
    EventBus::Push(GameEvent::NormalLight);
    EXPECT_EQ(journal, "a");
}

TEST_F(EventBusTest, EventsAreSeparate) {
    Ear& a = MakeEar('a');
    EventBus::AddListener(GameEvent::ShowNetworkError, &a, &Ear::Hear);
    EventBus::Push(GameEvent::UpdateCoinEndGame, int64_t{5});
    EXPECT_EQ(journal, "");
    EXPECT_TRUE(log.HasError("Can not push. The event UpdateCoinEndGame not exist."));
}

TEST_F(EventBusTest, ListenersReadTheArgumentWithACheckedCast) {
    Ear& a = MakeEar('a');
    bool offline = false;
    int64_t coins = 0;
    a.onHeard = [&](Ear&, const std::any& arg) {
        // The pointer form gives null for another type instead of throwing, and it wants the exact
        // type: a pushed int would not be read as int64_t.
        if (auto* b = std::any_cast<bool>(&arg)) offline = *b;
        if (auto* c = std::any_cast<int64_t>(&arg)) coins = *c;
    };
    EventBus::AddListener(GameEvent::ShowNetworkError, &a, &Ear::Hear);
    EventBus::AddListener(GameEvent::UpdateCoinEndGame, &a, &Ear::Hear);
    EventBus::Push(GameEvent::ShowNetworkError, true);
    EventBus::Push(GameEvent::UpdateCoinEndGame, int64_t{1} << 40);
    // Neither cast matches a string, so both variables keep the values from the pushes before.
    EventBus::Push(GameEvent::UpdateCoinEndGame, std::string("wrong type is ignored"));
    EXPECT_TRUE(offline);
    EXPECT_EQ(coins, int64_t{1} << 40);
}

TEST_F(EventBusTest, ListenerRemovingItselfDuringPushIsSafe) {
    Ear& a = MakeEar('a');
    Ear& b = MakeEar('b');
    a.onHeard = [](Ear& self, const std::any&) {
        EventBus::RemoveListener(GameEvent::NormalLight, &self, &Ear::Hear);
    };
    EventBus::AddListener(GameEvent::NormalLight, &a, &Ear::Hear);
    EventBus::AddListener(GameEvent::NormalLight, &b, &Ear::Hear);
    // The first push writes "ab", since b must not be skipped when a drops out ahead of it; the
    // second writes only "b".
    EventBus::Push(GameEvent::NormalLight);
    EventBus::Push(GameEvent::NormalLight);
    EXPECT_EQ(journal, "abb");
}

TEST_F(EventBusTest, ListenerRemovedByAnEarlierOneDuringPushDoesNotRun) {
    Ear& a = MakeEar('a');
    Ear& b = MakeEar('b');
    a.onHeard = [&](Ear&, const std::any&) {
        // The turn of b comes later in the same push, so the removal has to reach a push already
        // under way; walking an unchecked copy of the list would still call b.
        EventBus::RemoveListener(GameEvent::NormalLight, &b, &Ear::Hear);
    };
    EventBus::AddListener(GameEvent::NormalLight, &a, &Ear::Hear);
    EventBus::AddListener(GameEvent::NormalLight, &b, &Ear::Hear);
    EventBus::Push(GameEvent::NormalLight);
    EXPECT_EQ(journal, "a");
}

TEST_F(EventBusTest, ListenerAddedDuringPushWaitsForTheNext) {
    Ear& a = MakeEar('a');
    Ear& b = MakeEar('b');
    a.onHeard = [&](Ear& self, const std::any&) {
        EventBus::AddListener(GameEvent::NormalLight, &b, &Ear::Hear);
        // Cleared so that the second push does not add b again. It comes last because it destroys
        // the running lambda, along with its captured reference to b.
        self.onHeard = nullptr;
    };
    EventBus::AddListener(GameEvent::NormalLight, &a, &Ear::Hear);
    EventBus::Push(GameEvent::NormalLight);
    EXPECT_EQ(journal, "a");
    EventBus::Push(GameEvent::NormalLight);
    EXPECT_EQ(journal, "aab");
}

TEST_F(EventBusTest, ListenerRemovingTheWholeEventDuringPushIsSafe) {
    Ear& a = MakeEar('a');
    Ear& b = MakeEar('b');
    // The entry goes away while the push is still walking its listeners, and b, next in line, must
    // not run.
    a.onHeard = [](Ear&, const std::any&) { EventBus::RemoveEvent(GameEvent::NormalLight); };
    EventBus::AddListener(GameEvent::NormalLight, &a, &Ear::Hear);
    EventBus::AddListener(GameEvent::NormalLight, &b, &Ear::Hear);
    EventBus::Push(GameEvent::NormalLight);
    EXPECT_EQ(journal, "a");
    EXPECT_FALSE(EventBus::HasEvent(GameEvent::NormalLight));
}

TEST_F(EventBusTest, DestroyedObjectsAreReleasedWithoutRemoving) {
    Ear& a = MakeEar('a');
    Ear& b = MakeEar('b');
    EventBus::AddListener(GameEvent::NormalLight, &a, &Ear::Hear);
    EventBus::AddListener(GameEvent::NormalLight, &b, &Ear::Hear);
    engine::Destroy(a.gameObject());
    EventBus::Push(GameEvent::NormalLight);  // same frame: already quiet
    world.Step();                            // freed
    EventBus::Push(GameEvent::NormalLight);
    EXPECT_EQ(journal, "bb");
    // Nobody called RemoveListener for a; its registration went because its object was destroyed.
    EXPECT_EQ(EventBus::ListenerCount(GameEvent::NormalLight), 1);

    // With every listener gone the event counts as gone, as if they had removed themselves.
    engine::Destroy(b.gameObject());
    world.Step();
    EventBus::Push(GameEvent::NormalLight);
    EXPECT_EQ(journal, "bb");
    EXPECT_TRUE(log.HasError(kPushError));
    EXPECT_FALSE(EventBus::HasEvent(GameEvent::NormalLight));
}

TEST_F(EventBusTest, ListenerDestroyingAnotherDuringPushSkipsIt) {
    Ear& a = MakeEar('a');
    Ear& b = MakeEar('b');
    // During the push b is only marked as destroyed and is freed by the later step, so the bus has
    // to heed the mark and not wait for the memory to go.
    a.onHeard = [&](Ear&, const std::any&) { engine::Destroy(b.gameObject()); };
    EventBus::AddListener(GameEvent::NormalLight, &a, &Ear::Hear);
    EventBus::AddListener(GameEvent::NormalLight, &b, &Ear::Hear);
    EventBus::Push(GameEvent::NormalLight);
    world.Step();
    EXPECT_EQ(journal, "a");
}

TEST_F(EventBusTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    Ear& a = MakeEar('a');
    Ear& b = MakeEar('b');
    // Since Hear writes the id first, "ab" shows that a did run and threw, and that the exception
    // stopped neither b nor the caller of Push.
    a.onHeard = [](Ear&, const std::any&) { throw std::runtime_error("boom"); };
    EventBus::AddListener(GameEvent::NormalLight, &a, &Ear::Hear);
    EventBus::AddListener(GameEvent::NormalLight, &b, &Ear::Hear);
    EventBus::Push(GameEvent::NormalLight);
    EXPECT_EQ(journal, "ab");
    EXPECT_TRUE(log.HasError("boom"));
}

TEST_F(EventBusTest, TheTableOutlivesSceneLoads) {
    world.runtime().RegisterScene("Game", [] {});
    Ear& keeper = MakeEar('k');
    engine::DontDestroyOnLoad(keeper.gameObject());
    Ear& cell = MakeEar('c');
    EventBus::AddListener(GameEvent::NormalLight, &keeper, &Ear::Hear);
    EventBus::AddListener(GameEvent::NormalLight, &cell, &Ear::Hear);
    // The load takes effect in the step. It destroys c with the old scene, while k was moved out
    // of its reach, so the push finds k's registration still in the table and c's silent.
    engine::SceneManager::LoadScene("Game");
    world.Step();
    EventBus::Push(GameEvent::NormalLight);
    EXPECT_EQ(journal, "k");
}

}  // namespace
