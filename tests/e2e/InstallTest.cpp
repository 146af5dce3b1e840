// The game installed into a prefix of its own, as `cmake --install` puts it there, starts and
// plays a level reading the shipped files it installed, with no help from the source tree's path.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "BuildPaths.h"
#include "tests/support/TempDir.h"

namespace tl::test {
namespace {

namespace fs = std::filesystem;

TEST(InstallTest, TheInstalledGamePlaysALevelFromItsOwnFiles) {
    TempDir dir;
    const fs::path prefix = dir / "prefix";
    const std::string install = std::string("'") + TL_CMAKE_COMMAND + "' --install '" +
                                TL_BINARY_DIR + "' --prefix '" + prefix.string() + "' >'" +
                                (dir / "install.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0) << ReadFile(dir / "install.txt");

    const fs::path game = prefix / TL_INSTALL_BINDIR / "tiny-legions";
    const fs::path resources =
        (prefix / TL_INSTALL_BINDIR / TL_INSTALLED_RESOURCES).lexically_normal();
    EXPECT_TRUE(fs::is_regular_file(game));
    EXPECT_TRUE(fs::is_regular_file(resources / "lvl_1.json"));
    EXPECT_TRUE(fs::is_regular_file(resources / "data_all_coin_for_each_level.json"));
    const std::string entry = ReadFile(prefix / "share/applications/tiny-legions.desktop");
    EXPECT_NE(entry.find("\nExec=tiny-legions\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=tiny-legions\n"), std::string::npos) << entry;
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/icons/hicolor/scalable/apps/tiny-legions.svg"));

    // Run from another folder, with no root in the environment: only its own path leads it to
    // the files.
    const std::string run =
        "cd '" + dir.Path().string() + "' && env -u TL_RESOURCES_DIR '" + game.string() +
        "' --headless --bot --seed 5 --seconds 90 --debug-log --data-dir '" +
        (dir / "data").string() + "' >/dev/null 2>'" + (dir / "stderr.txt").string() + "'";
    ASSERT_EQ(std::system(run.c_str()), 0) << ReadFile(dir / "stderr.txt");
    const std::string log = ReadFile(dir / "stderr.txt");
    EXPECT_NE(log.find("Resources: reading from " + resources.string() + "\n"), std::string::npos)
        << log.substr(0, 2000);
    EXPECT_EQ(log.find("Resources: no file"), std::string::npos) << log.substr(0, 2000);

    // The first level was started and ended.
    bool started = false, ended = false;
    for (const std::string& line : TempDir::LinesOf(dir / "data" / "events.jsonl")) {
        const auto record = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(record.is_discarded()) << line;
        if (record.value("type", "") != "progression") continue;
        if (record["parts"].at(0) != "LEVEL1") continue;
        const std::string status = record.value("status", "");
        started = started || status == "Start";
        ended = ended || (started && (status == "Complete" || status == "Fail"));
    }
    EXPECT_TRUE(started);
    EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace tl::test
