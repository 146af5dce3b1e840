/*
 * Checks the listener list behind the platform callbacks: the order of calls, what happens when a
 * listener throws, and changes made to the list while it is being called.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/Listeners.h"

using platform::ListenerId;
using platform::Listeners;
using testing::ElementsAre;

TEST(PlatformListeners, RunInOrderAndAThrowingOneEndsOnlyItself) {
    engine::LogCapture log;
    Listeners<int> event;
    std::vector<std::string> seen;
    event.Add([&](int v) { seen.push_back("a" + std::to_string(v)); });
    event.Add([](int) { throw std::runtime_error("boom"); });
    event.Add([&](int v) { seen.push_back("c" + std::to_string(v)); });
    // The first argument names the source of the call and is put before the exception's text in
    // the log, giving "Test SDK callback: boom".
    event.Invoke("Test SDK callback", 7);
    EXPECT_THAT(seen, ElementsAre("a7", "c7"));
    EXPECT_TRUE(log.HasError("Test SDK callback: boom"));
}

TEST(PlatformListeners, ChangesDuringACallTakeEffectSafely) {
    Listeners<> event;
    std::vector<std::string> seen;
    // Declared ahead of the listener because it captures both by reference: the ids are assigned
    // once Add returns and are read only when Invoke runs it.
    ListenerId second = 0;
    ListenerId first = 0;
    first = event.Add([&] {
        seen.push_back("first");
        event.Remove(first);   // removes itself while it runs
        event.Remove(second);  // and one that has not run yet
        event.Add([&] { seen.push_back("added"); });
    });
    second = event.Add([&] { seen.push_back("second"); });
    // The removed second listener is skipped at once, but the one just added waits for the next
    // Invoke.
    event.Invoke("where");
    EXPECT_THAT(seen, ElementsAre("first"));
    event.Invoke("where");
    EXPECT_THAT(seen, ElementsAre("first", "added"));
    // A null listener is refused with id 0, so the size stays at one, the listener added during
    // the first call.
    EXPECT_EQ(event.Add(nullptr), 0u);
    EXPECT_EQ(event.Size(), 1u);
}
