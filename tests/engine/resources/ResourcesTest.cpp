/*
 * Checks that the loader turns paths without an extension into JSON text or records, refuses paths
 * that leave the root, and chooses its root in a fixed order. The fixture writes a small directory
 * tree into the temporary folder and points the loader at it through a RootOverride, so its tests
 * depend on those files alone. The plain TEST cases set their own override or pass explicit inputs
 * to ChooseRoot. Failures are observed through a LogCapture, which is created ahead of the call
 * whose message it has to hold.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace {

// The defaults matter to the load test: a key absent from the JSON leaves its member as
// initialised here, so lvl_1.json, which has no name, yields "unnamed".
struct Level {
    int number = 0;
    std::vector<int> enemies;
    std::string name = "unnamed";
};
TL_RECORD(Level, number, enemies, name)

namespace fs = std::filesystem;

// A temporary root with a few files; restores the previous root afterwards.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's files;
        // the remove_all below clears what an aborted run with the same id left behind.
        root_ = fs::temp_directory_path() / ("tl-resources-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "levels");
        Write("lvl_1.json", R"({"number":1,"enemies":[2,3]})");
        // Well-formed JSON with the wrong type for number: LoadText accepts it, while Load<Level>
        // has to fail on the field.
        Write("levels/boss.json", R"({"number":"nine"})");
        Write("broken.json", "{");
        Write("empty.json", "");
        Write("plain.txt", "{}");
        // A directory whose name looks like a resource file, to show that a matching name is not
        // enough.
        fs::create_directories(root_ / "folder.json");
        // The root is switched last, once the whole tree exists.
        override_.emplace(root_.string());
    }
    void TearDown() override {
        // Put the previous root back before the tree is deleted, so the loader is not left
        // pointing at a removed folder.
        override_.reset();
        fs::remove_all(root_);
    }
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // test reads it. A stream does not create folders: the parent of name must exist already.
        // Binary mode keeps the bytes as written.
        std::ofstream(root_ / name, std::ios::binary) << text;
    }

    fs::path root_;
    std::optional<engine::Resources::RootOverride> override_;
};

}  // namespace

TEST_F(ResourcesTest, LoadsTextByPathWithoutExtension) {
    engine::LogCapture log;
    EXPECT_EQ(engine::Resources::LoadText("lvl_1"), R"({"number":1,"enemies":[2,3]})");
    EXPECT_EQ(engine::Resources::LoadText("levels/boss"), R"({"number":"nine"})");
    EXPECT_EQ(engine::Resources::LoadText("./lvl_1"), R"({"number":1,"enemies":[2,3]})");
    // An empty file is a successful load of an empty string, which differs from the false result
    // of a missing file.
    EXPECT_EQ(engine::Resources::LoadText("empty"), "");
    EXPECT_TRUE(engine::Resources::Exists("lvl_1"));
    EXPECT_FALSE(engine::Resources::Exists("lvl_2"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(ResourcesTest, RefusesPathsOutsideTheRootAndMissingFiles) {
    // "levels/.." stays inside the tree but names the root itself, and is refused too. The last
    // entry needs the explicit length: five characters, the zero byte and "x" make 7, whereas a
    // plain literal would stop at the zero and become the valid "lvl_1".
    const std::vector<std::string> refused = {
        "",
        "/etc/passwd",
        "..",
        "../outside",
        "levels/../../outside",
        "levels/..",
        "levels\\boss",
        std::string("lvl_1\0x", 7),
    };
    for (const std::string& path : refused) {
        // A new capture for each path, so that a message logged for an earlier one cannot satisfy
        // the check.
        engine::LogCapture log;
        EXPECT_FALSE(engine::Resources::LoadText(path)) << path;
        EXPECT_FALSE(engine::Resources::Exists(path)) << path;
        EXPECT_TRUE(log.HasError("Resources: refused path")) << path;
    }
    // These paths are well formed but name no resource. The loader adds the extension itself, so
    // "lvl_1.json" does not find lvl_1.json, "plain" does not match plain.txt, and "folder" meets
    // a directory.
    for (const char* path : {"lvl_2", "plain", "plain.txt", "lvl_1.json", "folder"}) {
        engine::LogCapture log;
        EXPECT_FALSE(engine::Resources::LoadText(path)) << path;
        EXPECT_TRUE(log.HasError(path)) << path;
    }
    // Names that merely contain dots are fine.
    EXPECT_TRUE(engine::Resources::IsValidPath("a..b/..c/d.."));
}

TEST_F(ResourcesTest, LoadReadsRecordsAndLogsFailuresWithThePath) {
    engine::LogCapture log;
    auto level = engine::Resources::Load<Level>("lvl_1");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->number, 1);
    EXPECT_EQ(level->enemies, (std::vector<int>{2, 3}));
    EXPECT_EQ(level->name, "unnamed");
    // Counted before the failing loads below, because the same capture goes on recording them.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

    EXPECT_FALSE(engine::Resources::Load<Level>("levels/boss"));
    // The message carries the path as the caller gave it, then the field, then the reason.
    EXPECT_TRUE(log.HasError("Resources: cannot read \"levels/boss\": number: expected integer"));
    EXPECT_FALSE(engine::Resources::Load<Level>("broken"));
    EXPECT_TRUE(log.HasError("Resources: cannot read \"broken\": malformed JSON"));
    EXPECT_FALSE(engine::Resources::Load<Level>("../outside"));
}

// An override lasts as long as its owner: nested ones unwind in order and an empty one is the
// default root.
TEST(Resources, AnOverrideEndsWithItsOwner) {
    const std::string before = engine::Resources::Root();
    const char* env = std::getenv("TL_RESOURCES_DIR");
    // The expected default: a variable that is set but empty counts as unset and gives way to the
    // source tree.
    const std::string fallback =
        env && *env ? std::string(env) : std::string(TL_SOURCE_DIR "/assets/Resources");
    {
        engine::Resources::RootOverride elsewhere("/somewhere/else");
        EXPECT_EQ(engine::Resources::Root(), "/somewhere/else");
        {
            // An empty override selects the default root; it does not inherit "/somewhere/else"
            // from the enclosing one.
            engine::Resources::RootOverride fresh("");
            EXPECT_EQ(engine::Resources::Root(), fallback);
        }
        EXPECT_EQ(engine::Resources::Root(), "/somewhere/else");
    }
    EXPECT_EQ(engine::Resources::Root(), before);
}

// Every file of a missing or empty folder is missing: the folder is named, once.
TEST(Resources, AMissingOrEmptyFolderIsNamedOnce) {
    const fs::path base = fs::temp_directory_path() / ("tl-folders-" + std::to_string(::getpid()));
    fs::remove_all(base);
    fs::create_directories(base / "empty");
    // A folder holding only files of another type still counts as empty.
    std::ofstream(base / "empty" / "notes.txt") << "{}";
    struct Case {
        fs::path root;
        const char* said;
    };
    for (const Case& c :
         {Case{base / "missing", "does not exist"}, Case{base / "empty", "is empty"}}) {
        SCOPED_TRACE(c.said);
        engine::LogCapture log;
        // Declared after the capture, so anything logged while the root changes is recorded as
        // well.
        engine::Resources::RootOverride root(c.root.string());
        EXPECT_FALSE(engine::Resources::Exists("lvl_1"));
        EXPECT_FALSE(engine::Resources::LoadText("lvl_2"));
        EXPECT_FALSE(engine::Resources::Exists("data_buy_monster"));
        // Three lookups through two different functions must share a single report. Adding the
        // comparison result counts the matching lines.
        size_t named = 0;
        for (const auto& line : log.Lines())
            named += line.text.find("resource folder " + c.root.string() + " " + c.said) !=
                     std::string::npos;
        EXPECT_EQ(named, 1u);
    }
    fs::remove_all(base);
}

// Where the shipped files are looked for when nothing set a root: the environment wins, then the
// folder an install puts beside the executable, then the source tree.
TEST(Resources, DefaultRootPrefersTheEnvironmentThenTheInstalledFolder) {
    const fs::path prefix = fs::temp_directory_path() / ("tl-prefix-" + std::to_string(::getpid()));
    fs::remove_all(prefix);
    const fs::path bin = prefix / TL_INSTALL_BINDIR;
    // Normalising folds away the steps that lead out of the bin folder, so the path can be
    // compared as text with the result of ChooseRoot.
    const fs::path installed = (bin / TL_INSTALLED_RESOURCES).lexically_normal();
    fs::create_directories(bin);
    fs::create_directories(installed);
    const fs::path bare = prefix / "elsewhere" / "bin";  // no share/ beside it
    fs::create_directories(bare);
    const std::string source = TL_SOURCE_DIR "/assets/Resources";
    struct Case {
        const char* what;
        std::string environment;
        fs::path executableDir;
        std::string expected;
    };
    // The environment value is expected back exactly as given. An empty executable folder means
    // its location is unknown, which skips the installed folder and leaves the source tree.
    const Case cases[] = {
        {"installed", "", bin, installed.string()},
        {"environment over installed", "/data/mine", bin, "/data/mine"},
        {"environment alone", "/data/mine", bare, "/data/mine"},
        {"not installed", "", bare, source},
        {"executable unknown", "", fs::path(), source},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::Resources::ChooseRoot(c.environment, c.executableDir), c.expected)
            << c.what;
    // Ties the two build macros together: joined, they must lead from the bin folder to this place
    // under the prefix.
    EXPECT_EQ(installed, prefix / "share" / "tiny-legions" / "Resources");
    fs::remove_all(prefix);
}
