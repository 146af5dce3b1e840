// The built game in a real window on a virtual display: the frame it saves must be the window's
// size and show a scene, not an empty or single-coloured buffer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "BuildPaths.h"
#include "engine/render/Png.h"

namespace fs = std::filesystem;

namespace {

bool HaveXvfbRun() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

fs::path FreshDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / (name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

}  // namespace

TEST(WindowScreenshot, DemoSceneInAWindowSavesAFullFrame) {
    if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed";
    fs::path dir = FreshDir("tl-window-shot");
    fs::path shot = dir / "demo.png";
    // The display's own libraries keep a few allocations to the end; our leaks are checked by
    // the headless runs. No sound card is needed either.
    std::string cmd =
        "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "
        "'-screen 0 1280x1024x24' '" TL_GAME_EXE
        "' --scene Demo --frames 30 "
        "--data-dir '" +
        (dir / "data").string() + "' --screenshot '" + shot.string() + "' 2>'" +
        (dir / "stderr.txt").string() + "'";
    int rc = std::system(cmd.c_str());
    ASSERT_EQ(rc, 0) << cmd;
    ASSERT_TRUE(fs::exists(shot));

    auto image = engine::ReadPng(shot);
    ASSERT_TRUE(image) << "not a PNG the game writes";
    EXPECT_EQ(image->width, 540);
    EXPECT_EQ(image->height, 960);
    std::set<std::uint32_t> colours;
    for (size_t i = 0; i + 3 < image->pixels.size(); i += 4)
        colours.insert(std::uint32_t(image->pixels[i]) << 16 |
                       std::uint32_t(image->pixels[i + 1]) << 8 | image->pixels[i + 2]);
    // Board cells, two armies, shading, text: far more than a handful.
    EXPECT_GT(colours.size(), 50u);
    fs::remove_all(dir);
}
