// The screens tool plays the real scenes and saves every screen and popup: each picture is a full
// frame of the window, and each popup or overlay shows over the board instead of leaving it as it
// was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "BuildPaths.h"
#include "engine/render/Png.h"
#include "tests/support/TempDir.h"

namespace {

// Share of pixels that differ clearly between two pictures of one size.
double Changed(const engine::RgbaImage& a, const engine::RgbaImage& b) {
    size_t changed = 0;
    for (size_t i = 0; i + 3 < a.pixels.size(); i += 4) {
        const int d = std::abs(a.pixels[i] - b.pixels[i]) +
                      std::abs(a.pixels[i + 1] - b.pixels[i + 1]) +
                      std::abs(a.pixels[i + 2] - b.pixels[i + 2]);
        changed += d > 40;
    }
    return double(changed) / double(a.pixels.size() / 4);
}

// Each theme is its own run of the tool, so the two go side by side.
void SavesEveryScreen(const char* theme) {
    tl::test::TempDir dir;
    const std::string cmd = "SDL_AUDIODRIVER=dummy '" TL_SCREENS_EXE "' '" + dir.Path().string() +
                            "' " + theme + " >/dev/null 2>'" +
                            (dir.Path() / "stderr.txt").string() + "'";
    if (std::system(cmd.c_str()) != 0) {
        std::ifstream err(dir.Path() / "stderr.txt");
        FAIL() << cmd << "\n" << std::string(std::istreambuf_iterator<char>(err), {});
    }
    auto load = [&](const std::string& name) {
        auto image = engine::ReadPng(dir.Path() / (std::string(theme) + "_" + name + ".png"));
        EXPECT_TRUE(image) << theme << " " << name;
        if (image) {
            EXPECT_EQ(image->width, 540);
            EXPECT_EQ(image->height, 960);
        }
        return image;
    };
    ASSERT_TRUE(load("setup"));
    // The popups open over the next level's board.
    const auto setup = load("next_level");
    ASSERT_TRUE(setup);
    for (const char* name :
         {"victory", "defeat", "new_unit", "free_unit", "new_environment", "settings", "cards",
          "tutorial", "watch_ads", "review", "interstitial", "rewarded", "offline", "consent"}) {
        const auto shot = load(name);
        if (shot && shot->pixels.size() == setup->pixels.size()) {
            EXPECT_GT(Changed(*setup, *shot), 0.1) << theme << " " << name;
        }
    }
    // The banner is a strip at the bottom.
    const auto banner = load("banner");
    if (banner) {
        EXPECT_GT(Changed(*setup, *banner), 0.01) << theme;
    }
    // One theme asked, one theme drawn.
    const char* other = std::string(theme) == "normal" ? "halloween" : "normal";
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / (std::string(other) + "_setup.png")));
}

TEST(ScreensToolHalloweenTest, SavesEveryScreen) {
    SavesEveryScreen("halloween");
}

TEST(ScreensToolNormalTest, SavesEveryScreen) {
    SavesEveryScreen("normal");
}

}  // namespace
