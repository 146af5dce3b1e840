/*
 * Checks how the default data directory follows from XDG_DATA_HOME and HOME, and that working it
 * out leaves the disk alone while EnsureDir creates the directories. Both tests change the process
 * environment through a scoped guard, so the next test finds the old values again.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "engine/io/DataDir.h"
#include "tests/support/TempDir.h"

namespace {

// Sets or unsets an environment variable for the scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old text is copied before Apply runs, because setenv may invalidate the pointer
        // getenv returned. A variable that was unset leaves old_ empty, so the destructor unsets
        // it instead of setting it to "".
        if (const char* old = getenv(name)) old_ = old;
        Apply(value);
    }
    ~ScopedEnv() { Apply(old_); }

private:
    void Apply(const std::optional<std::string>& v) {
        if (v)
            setenv(name_, v->c_str(), 1);
        else
            unsetenv(name_);
    }
    // Held as a bare pointer, so the name must outlive the guard; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(KeyValueStoreDataDir, DefaultFollowsTheEnvironment) {
    struct Case {
        std::optional<std::string> xdg, home;
        std::string want;
    };
    const std::vector<Case> cases = {
        {"/x/data", "/home/u", "/x/data/tiny-legions"},
        {std::nullopt, "/home/u", "/home/u/.local/share/tiny-legions"},
        {"", "/home/u", "/home/u/.local/share/tiny-legions"},
        {"relative/dir", "/home/u", "/home/u/.local/share/tiny-legions"},
        {std::nullopt, std::nullopt, "./tiny-legions-data"},
        {std::nullopt, "", "./tiny-legions-data"},
    };
    for (auto& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
        EXPECT_EQ(engine::DefaultDataDir(), std::filesystem::path(c.want))
            << c.xdg.value_or("<unset>") << " / " << c.home.value_or("<unset>");
    }
}

TEST(KeyValueStoreDataDir, DefaultCreatesNothingAndEnsureDirDoes) {
    tl::test::TempDir dir;
    ScopedEnv xdg("XDG_DATA_HOME", dir.Path().string());
    const auto data = engine::DefaultDataDir();
    EXPECT_FALSE(std::filesystem::exists(data));
    EXPECT_TRUE(engine::EnsureDir(data / "a/b"));
    EXPECT_TRUE(std::filesystem::is_directory(data / "a/b"));
    EXPECT_TRUE(engine::EnsureDir(data / "a/b"));
    tl::test::WriteFile(dir / "file", "x");
    // A plain file is not accepted as the directory, nor as a parent of one.
    EXPECT_FALSE(engine::EnsureDir(dir / "file"));
    EXPECT_FALSE(engine::EnsureDir(dir / "file/sub"));
}

}  // namespace
