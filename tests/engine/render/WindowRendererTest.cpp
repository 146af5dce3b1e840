// The window's two renderers on a virtual display: the accelerated one (software GL there) must
// draw the picture the software renderer draws. Without a display the test runs itself again
// under xvfb-run.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "content/art/ArtLibrary.h"
#include "content/demo/DemoScene.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/World.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr const char* kTest = "WindowRenderers.AcceleratedDrawsWhatSoftwareDraws";

bool HaveXvfbRun() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The demo scene's frame through a fresh renderer of that kind in the window.
RgbaImage DrawDemo(sdl::SdlWindow& window, Runtime& runtime, sdl::WindowDrawing drawing,
                   bool* software) {
    auto renderer = sdl::SdlRenderer::ForWindow(window.sdl(), drawing);
    if (!renderer) return {};
    *software = renderer->software();
    renderer->SetKeepLastFrame(true);
    RenderSystem render(runtime, *renderer);
    render.SetEnabled(false);
    RgbaImage image;
    // Twice: the second frame comes from the still layer where there is one.
    for (int i = 0; i < 2; ++i) {
        render.RenderNow();
        image = renderer->ReadPixels();
    }
    return image;
}

}  // namespace

TEST(WindowRenderers, AcceleratedDrawsWhatSoftwareDraws) {
    if (!std::getenv("DISPLAY")) {
        if (!HaveXvfbRun()) GTEST_SKIP() << "no display and no xvfb-run";
        const fs::path log =
            fs::temp_directory_path() / ("tl-window-renderers-" + std::to_string(getpid()));
        // The display's own libraries keep a few allocations to the end.
        const std::string cmd =
            "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "
            "'-screen 0 1280x1024x24' '" +
            fs::read_symlink("/proc/self/exe").string() + "' --gtest_filter=" + kTest + " >'" +
            log.string() + "' 2>&1";
        const int rc = std::system(cmd.c_str());
        const std::string output = ReadAll(log);
        fs::remove(log);
        ASSERT_EQ(rc, 0) << output;
        if (output.find("[  SKIPPED ]") != std::string::npos) GTEST_SKIP() << output;
        return;
    }

    sdl::SdlVideo video;
    ASSERT_TRUE(video.ok());
    auto window = sdl::SdlWindow::Open("renderers");
    ASSERT_TRUE(window);
    ASSERT_EQ(Screen::width, 540);
    tl::test::World world;
    content::art::ArtLibrary::Build();
    content::demo::RegisterDemoScene(world.runtime());
    world.runtime().LoadSceneNow(content::demo::kDemoScene);
    world.Step(20);  // particles in the air

    bool software = false;
    const RgbaImage reference =
        DrawDemo(*window, world.runtime(), sdl::WindowDrawing::Software, &software);
    ASSERT_TRUE(software);
    const RgbaImage accelerated =
        DrawDemo(*window, world.runtime(), sdl::WindowDrawing::Accelerated, &software);
    if (software) GTEST_SKIP() << "the display offers no accelerated renderer";
    ASSERT_EQ(reference.width, 540);
    ASSERT_EQ(reference.height, 960);
    ASSERT_EQ(accelerated.width, reference.width);
    ASSERT_EQ(accelerated.height, reference.height);

    // The two rasterisers may put a triangle's edge one pixel apart, so a pixel matches when its
    // colour is found within one pixel of it in the other picture.
    auto at = [](const RgbaImage& img, int x, int y) {
        return &img.pixels[(size_t(y) * size_t(img.width) + size_t(x)) * 4];
    };
    auto distance = [](const std::uint8_t* p, const std::uint8_t* q) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(p[c]) - int(q[c])));
        return worst;
    };
    long long sum = 0;
    int mismatched = 0;
    for (int y = 0; y < reference.height; ++y)
        for (int x = 0; x < reference.width; ++x) {
            const std::uint8_t* p = at(reference, x, y);
            sum += distance(p, at(accelerated, x, y));
            int nearest = 255;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = std::clamp(x + dx, 0, reference.width - 1);
                    const int ny = std::clamp(y + dy, 0, reference.height - 1);
                    nearest = std::min(nearest, distance(p, at(accelerated, nx, ny)));
                }
            mismatched += nearest > 48;
        }
    const double pixels = double(reference.width) * double(reference.height);
    EXPECT_LT(double(sum) / pixels, 4.0);
    EXPECT_LT(double(mismatched) / pixels, 0.001);
}
