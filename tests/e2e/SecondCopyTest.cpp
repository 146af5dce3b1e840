// The shipped binary started twice on one data directory: the second copy says so and leaves,
// touching neither the save nor the events file; after the first is killed, the next start plays.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "BuildPaths.h"
#include "app/InstanceLock.h"
#include "tests/support/TempDir.h"

namespace tl::test {
namespace {

int RunGame(const std::string& args, const TempDir& dir, const std::string& err) {
    const std::string cmd = std::string("'") + TL_GAME_EXE + "' " + args + " --data-dir '" +
                            (dir / "data").string() + "' 2>'" + (dir / err).string() + "'";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SecondCopyTest, ASecondCopySaysTheGameIsRunningAndExitsBeforeTouchingAnyFile) {
    TempDir dir;
    const std::filesystem::path data = dir / "data";
    std::filesystem::create_directories(data);
    app::InstanceLock running(data);
    ASSERT_EQ(running.state(), app::InstanceLock::State::Held);

    EXPECT_EQ(RunGame("--headless --seconds 2 --bot", dir, "second.txt"), 3);
    const std::string said = ReadFile(dir / "second.txt");
    EXPECT_NE(said.find("already running with the data directory " + data.string()),
              std::string::npos)
        << said;
    EXPECT_FALSE(std::filesystem::exists(data / "prefs.sqlite"));
    EXPECT_FALSE(std::filesystem::exists(data / "events.jsonl"));
}

TEST(SecondCopyTest, AGameKilledWhilePlayingLeavesALockThatTheNextStartTakes) {
    TempDir dir;
    const std::filesystem::path data = dir / "data";
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        const std::string dataArg = data.string();
        ::execl(TL_GAME_EXE, TL_GAME_EXE, "--headless", "--seconds", "100000", "--data-dir",
                dataArg.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Until the first copy holds the lock; bounded, in case it never starts.
    bool held = false;
    for (int i = 0; i < 600 && !held; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (std::filesystem::exists(data))
            held = app::InstanceLock(data).state() == app::InstanceLock::State::Busy;
    }
    EXPECT_TRUE(held);
    if (held) {
        EXPECT_EQ(RunGame("--headless --seconds 1", dir, "second.txt"), 3);
    }
    ::kill(first, SIGKILL);
    ::waitpid(first, nullptr, 0);

    EXPECT_EQ(RunGame("--headless --seconds 1", dir, "third.txt"), 0)
        << ReadFile(dir / "third.txt");
    EXPECT_TRUE(std::filesystem::exists(data / "prefs.sqlite"));
}

}  // namespace
}  // namespace tl::test
