// One game per data directory: the lock is held while its owner lives, never by a file that a
// dead process left behind, and never through a planted link.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "app/InstanceLock.h"
#include "tests/support/TempDir.h"

namespace tl::test {
namespace {

using app::InstanceLock;

TEST(InstanceLockTest, ASecondHolderIsTurnedAwayUntilTheFirstLetsGo) {
    TempDir dir;
    {
        InstanceLock first(dir.Path());
        ASSERT_EQ(first.state(), InstanceLock::State::Held);
        // Both holders live in one process, so the lock has to exclude by object and not by
        // process.
        EXPECT_EQ(InstanceLock(dir.Path()).state(), InstanceLock::State::Busy);
    }
    EXPECT_EQ(InstanceLock(dir.Path()).state(), InstanceLock::State::Held);
}

// The child takes the lock and reports through a pipe; SIGKILL then ends it without running
// destructors, so nothing tidies up after it.
TEST(InstanceLockTest, TheLockFileOfAKilledProcessDoesNotBlock) {
    TempDir dir;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Taken after the fork, so the parent has no share in it.
        InstanceLock held(dir.Path());
        const char state = held.state() == InstanceLock::State::Held ? 'h' : 'x';
        (void)!::write(ready[1], &state, 1);
        ::pause();
        ::_exit(0);
    }
    char state = 0;
    // Blocks until the child has tried for the lock, so the Busy check cannot run too early.
    ASSERT_EQ(::read(ready[0], &state, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(state, 'h');
    EXPECT_EQ(InstanceLock(dir.Path()).state(), InstanceLock::State::Busy);

    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // Without the leftover file the last check would prove nothing.
    ASSERT_TRUE(std::filesystem::exists(dir / InstanceLock::kFileName));
    EXPECT_EQ(InstanceLock(dir.Path()).state(), InstanceLock::State::Held);
}

TEST(InstanceLockTest, ALinkInPlaceOfTheLockFileIsNotFollowed) {
    TempDir dir;
    dir.Write("elsewhere", "");
    std::filesystem::create_symlink(dir / "elsewhere", dir / InstanceLock::kFileName);
    InstanceLock lock(dir.Path());
    // The link's target exists and could be opened, so the refusal has to come from the link
    // itself.
    EXPECT_EQ(lock.state(), InstanceLock::State::Unavailable);
    EXPECT_FALSE(lock.reason().empty());
}

}  // namespace
}  // namespace tl::test
