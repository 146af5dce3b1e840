/*
 * Tests what SqliteStore leaves on disk when a run goes wrong: a killed process, a second process,
 * a file that cannot grow, damaged or foreign files, rows out of range and unusable paths. Where
 * another process is needed, the test forks a child that opens its own store after the fork and
 * ends by _exit or a kill, so it does not run on into the test framework. Pipes tell one side how
 * far the other has come. The file is then opened again in the parent, and the log capture shows
 * whether an error was reported.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <limits>
#include <optional>
#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "engine/io/SqliteStore.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

TEST(SqliteStore, CreatesItsDirectoryAndWritesThroughTheWal) {
    tl::test::TempDir dir;
    const fs::path file = dir / "a/b/store.db";
    engine::LogCapture log;
    {
        engine::SqliteStore s(file);
        EXPECT_TRUE(s.Persistent());
        s.Set("coins", int64_t{120});
        // The file is looked for while the store is open, because SQLite normally removes it when
        // the last connection closes.
        EXPECT_TRUE(fs::exists(file.string() + "-wal"));
    }
    engine::SqliteStore again(file);
    EXPECT_EQ(again.Get("coins", int64_t{0}), 120);
    EXPECT_FALSE(log.HasError());
}

// Reads one counter value from the child; false on end of stream or after a long silence.
bool ReadValue(int fd, int64_t& out) {
    pollfd p{fd, POLLIN, 0};
    // poll gives 0 after 10 seconds of silence and a negative number on error. A closed writer
    // also wakes it, and the read below then returns 0 bytes, so that case is false as well.
    if (poll(&p, 1, 10000) <= 0) return false;
    // Eight bytes are far below the size up to which pipe writes are atomic, so a value does not
    // arrive in halves.
    return read(fd, &out, sizeof out) == static_cast<ssize_t>(sizeof out);
}

// Each round of the child writes `counter` = i, and in a group also `twin` = -i beside it.
struct KillCase {
    const char* name;
    bool grouped;
};

TEST(SqliteStoreCrash, KillMidWriteKeepsTheLastCommittedValue) {
    for (const KillCase c : {KillCase{"one Set", false}, KillCase{"a group of two", true}}) {
        SCOPED_TRACE(c.name);
        tl::test::TempDir dir;
        const fs::path file = dir / "store.db";
        // The seed is shown with a failure, so the same kill delays can be drawn again, though
        // process timing still varies.
        const unsigned seed = std::random_device{}();
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 rng(seed);
        // Carried from round to round: the rounds share one file, and each child must go on from
        // the value the last one left.
        int64_t stored = 0;
        for (int round = 0; round < 4; ++round) {
            int fds[2];
            ASSERT_EQ(pipe(fds), 0);
            const pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                close(fds[0]);
                engine::SqliteStore s(file);
                const int64_t first = s.Get("counter", int64_t{0}) + 1;
                for (int64_t i = first; i < first + 1000000; ++i) {
                    if (c.grouped) {
                        // The group ends with this block, before the value is reported below.
                        const engine::KeyValueStore::WriteGroup group(s);
                        s.Set("counter", i);
                        s.Set("twin", -i);
                    } else {
                        s.Set("counter", i);
                    }
                    // A value is sent only after its write has been committed. If the parent reads
                    // 57, then 57 must be in the file; 58 may be there too if the kill comes
                    // between the commit and the report.
                    if (write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(1);
                }
                _exit(0);
            }
            // Without this the parent would itself hold a write end open, and reading would not
            // see the end of the stream once the child is dead.
            close(fds[1]);
            const int wanted = std::uniform_int_distribution<int>(1, 200)(rng);
            int64_t firstReported = 0, reported = 0, v = 0;
            for (int n = 0; n < wanted && ReadValue(fds[0], v); ++n) {
                if (n == 0) firstReported = v;
                reported = v;
            }
            // The random pause of up to 3 ms lets the kill land at different points of a write.
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(rng)));
            // Values may still lie in the pipe after the kill, so the loop below drains them; only
            // then is reported the last value the child sent.
            kill(pid, SIGKILL);
            while (ReadValue(fds[0], v)) reported = v;
            close(fds[0]);
            int status = 0;
            // The child must be gone before the file is opened here, or this process would find it
            // busy.
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
            // Death by SIGKILL proves the child was still running, not finished or stopped by a
            // failed write.
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended early";
            ASSERT_GT(reported, 0) << "child reported nothing";
            EXPECT_EQ(firstReported, stored + 1) << "child did not continue from the saved value";

            engine::LogCapture log;
            engine::SqliteStore s(file);
            // The default -1 matches neither allowed result, so a lost counter fails the check.
            stored = s.Get("counter", int64_t{-1});
            EXPECT_TRUE(stored == reported || stored == reported + 1)
                << "round " << round << ": stored " << stored << ", last reported " << reported;
            if (c.grouped) {
                // Both writes of a group must come from the same round: with 57 stored, twin must
                // be -57. The default 1 is positive, so a missing twin fails.
                EXPECT_EQ(s.Get("twin", int64_t{1}), -stored) << "round " << round;
            }
            EXPECT_FALSE(log.HasError());
        }
    }
}

// Writes the mark the parent waits for, then waits to be killed.
[[noreturn]] void MarkAndWait(int fd) {
    const int64_t mark = 1;
    if (write(fd, &mark, sizeof mark) != static_cast<ssize_t>(sizeof mark)) _exit(1);
    // pause returns after a handled signal, hence the loop.
    for (;;) pause();
}

// A kill keeps a group whole once the outermost group has ended, and none of it before.
TEST(SqliteStoreCrash, KillKeepsAGroupOnlyOnceTheOutermostGroupHasEnded) {
    for (const bool outerEnded : {false, true}) {
        SCOPED_TRACE(outerEnded ? "killed after the outer group" : "killed after the inner group");
        tl::test::TempDir dir;
        const fs::path file = dir / "store.db";
        { engine::SqliteStore(file).Set("a", 1); }
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            engine::SqliteStore s(file);
            {
                const engine::KeyValueStore::WriteGroup outer(s);
                s.Set("a", 2);
                {
                    const engine::KeyValueStore::WriteGroup inner(s);
                    s.Set("b", 3);
                }
                // The inner group has ended but the outer one is open, so neither a = 2 nor b = 3
                // may survive a kill at this point.
                if (!outerEnded) MarkAndWait(fds[1]);
            }
            // The outer group was destroyed at the brace above, so both writes must be on disk by
            // now.
            MarkAndWait(fds[1]);
        }
        close(fds[1]);
        int64_t mark = 0;
        // The result is kept and asserted only after the child is killed and reaped; an earlier
        // return would leave the child waiting forever.
        const bool marked = ReadValue(fds[0], mark);
        kill(pid, SIGKILL);
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(marked) << "child ended early";

        engine::LogCapture log;
        engine::SqliteStore s(file);
        // Before the outer group ends, a keeps its old 1 and b is absent, so its default 0 comes
        // back. Afterwards both new values must be there.
        EXPECT_EQ(s.Get("a", 0), outerEnded ? 2 : 1);
        EXPECT_EQ(s.Get("b", 0), outerEnded ? 3 : 0);
        EXPECT_FALSE(log.HasError());
    }
}

// The game holds its save for the whole run: a second copy of it on the same file (here this
// process, the first being a child) finds the file busy, keeps its values for its own run, and
// neither moves nor changes the file.
TEST(SqliteStore, ASecondProcessFindsTheFileBusyAndLeavesItAlone) {
    tl::test::TempDir dir;
    const fs::path file = dir / "store.db";
    // up carries the child's mark to the parent, down carries the parent's permission to go on.
    int up[2], down[2];
    ASSERT_EQ(pipe(up), 0);
    ASSERT_EQ(pipe(down), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Each side closes the ends it does not use, so the death of the other side reads as end
        // of stream instead of a ten-second wait.
        close(up[0]);
        close(down[1]);
        {
            // The inner block makes the store close normally, since _exit runs no destructors.
            engine::SqliteStore s(file);
            s.Set("coins", 7);
            const int64_t mark = 1;
            if (write(up[1], &mark, sizeof mark) != static_cast<ssize_t>(sizeof mark)) _exit(1);
            int64_t go = 0;
            // The child keeps the file open until the parent has finished with its own store.
            if (!ReadValue(down[0], go)) _exit(2);
            s.Set("coins", 8);
        }
        _exit(0);
    }
    close(up[1]);
    close(down[0]);
    int64_t mark = 0;
    // Kept for a later EXPECT instead of an ASSERT, so that the child is still released and reaped
    // if the mark did not come.
    const bool opened = ReadValue(up[0], mark);
    {
        engine::LogCapture log;
        engine::SqliteStore second(file);
        EXPECT_TRUE(opened);
        EXPECT_FALSE(second.Persistent());
        EXPECT_TRUE(log.HasError(file.string()));
        EXPECT_TRUE(log.HasError("for this run only"));
        // The child's 7 is already committed, but the second store starts empty and gives the
        // default.
        EXPECT_EQ(second.Get("coins", 0), 0);
        second.Set("coins", 99);
        EXPECT_EQ(second.Get("coins", 0), 99);
    }
    const int64_t go = 1;
    EXPECT_EQ(write(down[1], &go, sizeof go), static_cast<ssize_t>(sizeof go));
    close(down[1]);
    close(up[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    // Status 1 means the mark could not be sent, 2 that the permission did not arrive.
    EXPECT_EQ(WEXITSTATUS(status), 0);

    // A busy file must not be mistaken for a damaged one, which would be moved to this name.
    EXPECT_FALSE(fs::exists(file.string() + ".corrupt-1"));
    engine::LogCapture log;
    // The child's last write stands; the 99 lived only in the second store.
    EXPECT_EQ(engine::SqliteStore(file).Get("coins", 0), 8);
    EXPECT_FALSE(log.HasError());
}

// A write that cannot be stored (a full disk, made with a file size limit in a child so this
// process keeps its own) is logged and lost alone: every other write, of its group too, is kept.
TEST(SqliteStore, FailedWriteIsLoggedAndKeepsThePreviousValue) {
    struct Case {
        const char* name;
        bool grouped;
        // Length of the text written to name. Both 4 << 20 (4194304) and 1 << 20 (1048576) are far
        // above the child's limit of 262144 bytes.
        size_t size;
    };
    const Case cases[] = {
        {"alone", false, 4 << 20},
        {"in a group, failing as it is written", true, 4 << 20},
        {"in a group, failing when the group commits", true, 1 << 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tl::test::TempDir dir;
        const fs::path file = dir / "store.db";
        {
            engine::SqliteStore s(file);
            s.Set("name", "old");
            s.Set("coins", 5);
        }
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Growing a file past the limit raises SIGXFSZ, which ends the process by default.
            // With the signal ignored the write fails with an error instead, and the store gets to
            // handle it.
            signal(SIGXFSZ, SIG_IGN);
            engine::LogCapture log;
            engine::SqliteStore s(file);
            // Set after the store is open, so that opening is not what fails.
            rlimit limit{256 * 1024, 256 * 1024};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
            try {
                // The optional lets one block serve both cases. The group lives until the end of
                // the try block, so its commit has run, and any error from it is logged, before
                // the log is checked below.
                std::optional<engine::KeyValueStore::WriteGroup> group;
                if (c.grouped) {
                    group.emplace(s);
                    s.Set("coins", 6);
                }
                s.Set("name", std::string(c.size, 'x'));
                // A write after the failing one, as coins was before it: both must outlive the
                // failure.
                if (c.grouped) s.Set("level", 3);
            } catch (...) {
                _exit(3);
            }
            _exit(log.HasError("cannot write name in " + file.string()) ? 0 : 4);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "2: no limit, 3: threw, 4: no error logged";

        engine::LogCapture log;
        engine::SqliteStore s(file);
        EXPECT_EQ(s.Get("name", ""), "old");
        // In a group the new coins value 6 is kept although name failed beside it; alone, the 5
        // from before the fork stands.
        EXPECT_EQ(s.Get("coins", 0), c.grouped ? 6 : 5);
        EXPECT_EQ(s.Get("level", 0), c.grouped ? 3 : 0);
        EXPECT_FALSE(log.HasError());
    }
}

// A way to spoil the store file. The cases share one directory, so apply may find the store left
// by the case before it.
struct Damage {
    const char* name;
    void (*apply)(const fs::path& file);
};

TEST(SqliteStore, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
    const std::vector<Damage> damages = {
        {"garbage bytes with a wal",
         [](const fs::path& file) {
             std::string junk(10000, '\0');
             for (size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>(i * 37 + 11);
             tl::test::WriteFile(file, junk);
             // A log file beside the garbage shows that both files are moved aside together.
             tl::test::WriteFile(file.string() + "-wal", junk.substr(0, 500));
         }},
        {"damaged schema page",
         [](const fs::path& file) {
             { engine::SqliteStore(file).Set("coins", 5); }
             std::string bytes = tl::test::ReadFile(file);
             ASSERT_GT(bytes.size(), 4096u);
             // The first 100 bytes are SQLite's file header and stay intact, so the file still
             // looks like a database and the damage lies in the schema behind it.
             std::fill(bytes.begin() + 100, bytes.begin() + 4096, '\xAB');
             tl::test::WriteFile(file, bytes);
         }},
    };
    tl::test::TempDir dir;
    const fs::path file = dir / "store.db";
    // Counts the files moved aside so far: the second case finds .corrupt-1 taken and must get
    // .corrupt-2.
    int n = 0;
    for (auto& d : damages) {
        SCOPED_TRACE(d.name);
        ++n;
        d.apply(file);
        // Read before the store opens the file, to show later that the moved copy is byte for byte
        // the same.
        const std::string damaged = tl::test::ReadFile(file);
        const bool hadWal = fs::exists(file.string() + "-wal");
        const std::string aside = file.string() + ".corrupt-" + std::to_string(n);
        engine::LogCapture log;
        {
            engine::SqliteStore s(file);
            EXPECT_TRUE(log.HasError(file.string()));
            EXPECT_TRUE(log.HasError(aside));
            EXPECT_TRUE(s.Persistent());
            EXPECT_EQ(s.Get("coins", 0), 0);
            s.Set("coins", 9);
        }
        EXPECT_EQ(tl::test::ReadFile(aside), damaged);
        // A log is moved with its database, and none appears where there was none.
        EXPECT_EQ(fs::exists(aside + "-wal"), hadWal);
        // Cleared so that the last check covers only the reopening of the fresh store.
        log.Clear();
        EXPECT_EQ(engine::SqliteStore(file).Get("coins", 0), 9);
        EXPECT_FALSE(log.HasError());
    }
}

// A database of its own, but its kv is not the table the store reads and writes.
TEST(SqliteStore, ForeignShapedKvIsMovedAsideAndAFreshStoreStarts) {
    // Each shape misses the expected table in one way: the column names, the primary key, the
    // number of columns, or being a view and not a table.
    const std::vector<std::pair<const char*, const char*>> shapes = {
        {"other columns", "CREATE TABLE kv(k TEXT PRIMARY KEY, v)"},
        {"key not the primary key", "CREATE TABLE kv(key TEXT, type INTEGER, value)"},
        {"an extra column", "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER, value, at)"},
        {"a view", "CREATE TABLE t(key, type, value); CREATE VIEW kv AS SELECT * FROM t"},
    };
    for (auto& [what, schema] : shapes) {
        SCOPED_TRACE(what);
        // Each shape has a directory of its own, so the suffix is 1 each time.
        tl::test::TempDir dir;
        const fs::path file = dir / "prefs.sqlite";
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, schema, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        const std::string original = tl::test::ReadFile(file);
        const std::string aside = file.string() + ".corrupt-1";

        engine::LogCapture log;
        {
            engine::SqliteStore s(file);
            EXPECT_TRUE(log.HasError(file.string()));
            EXPECT_TRUE(log.HasError(aside));
            // The store must start a fresh file, not fall back to memory as it does for a busy
            // one.
            EXPECT_FALSE(log.HasError("for this run only"));
            EXPECT_TRUE(s.Persistent());
            s.Set("COIN", int64_t{42});
        }
        EXPECT_EQ(tl::test::ReadFile(aside), original);
        log.Clear();
        EXPECT_EQ(engine::SqliteStore(file).Get("COIN", int64_t{0}), 42);
        EXPECT_FALSE(log.HasError());
    }
}

// A row written by hand (or by another version) whose value does not fit the type it is marked
// with is refused with a warning, and the caller's default stands.
TEST(SqliteStore, RawInt32RowOutsideItsRangeIsRefusedAndLogged) {
    struct Row {
        const char* key;
        int64_t stored;
        // Empty when the row must be refused.
        std::optional<int32_t> read;
    };
    // The rows sit on both edges of int32 and just past them. Cutting to 32 bits would turn 2^31
    // into -2147483648, -2^31 - 1 into 2147483647 and 2^40 into 0, all plausible values that must
    // not come back.
    const Row rows[] = {
        {"top", 2147483647, 2147483647},
        {"bottom", -2147483648LL, std::numeric_limits<int32_t>::min()},
        {"over", int64_t{1} << 31, std::nullopt},
        {"under", -(int64_t{1} << 31) - 1, std::nullopt},
        {"far", int64_t{1} << 40, std::nullopt},
    };
    tl::test::TempDir dir;
    const fs::path file = dir / "store.db";
    { engine::SqliteStore(file).Set("made", 1); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    for (const Row& r : rows) {
        // 1 is the file's type code of an int32.
        const std::string sql = "INSERT INTO kv(key, type, value) VALUES('" + std::string(r.key) +
                                "', 1, " + std::to_string(r.stored) + ")";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    sqlite3_close(db);
    engine::SqliteStore s(file);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        engine::LogCapture log;
        // The default 7 is not among the stored numbers, so it shows that a row was refused.
        EXPECT_EQ(s.Get(r.key, 7), r.read.value_or(7));
        // Checked both ways: a refused row must be named in the log, and a valid one must not.
        EXPECT_EQ(log.Contains(std::string("ignoring ") + r.key), !r.read.has_value());
    }
}

TEST(SqliteStore, UnusablePathFallsBackToMemoryForTheRun) {
    tl::test::TempDir dir;
    tl::test::WriteFile(dir / "plain-file", "x");
    // The first path needs a directory where a plain file stands; the second is itself a
    // directory, which cannot be opened as a database.
    for (const fs::path& file : {dir / "plain-file/sub/store.db", dir.Path()}) {
        SCOPED_TRACE(file.string());
        engine::LogCapture log;
        engine::SqliteStore s(file);
        EXPECT_TRUE(log.HasError(file.string()));
        EXPECT_FALSE(s.Persistent());
        s.Set("k", 3);
        EXPECT_EQ(s.Get("k", 0), 3);
    }
}

}  // namespace
