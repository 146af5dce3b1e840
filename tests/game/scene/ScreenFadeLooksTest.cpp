// The fade at a battle's end, drawn by the software renderer over the real game scene: outside its
// round window nothing shows but the cover and the ring (and their blend at the ring's edge), at
// every size of the window, in both themes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/effects/EffectsContent.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiMesh.h"
#include "game/ui/UIScreenFade.h"
#include "tests/support/GameSceneWorld.h"

namespace {

// How far the colour lies from the straight line between the cover and the rim, in 0..255.
float OffTheBlend(const std::uint8_t* px, engine::Color a, engine::Color b) {
    const glm::vec3 p{px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f};
    const glm::vec3 from{a.r, a.g, a.b}, to{b.r, b.g, b.b};
    const glm::vec3 d = to - from;
    const float t = std::clamp(glm::dot(p - from, d) / glm::dot(d, d), 0.0f, 1.0f);
    const glm::vec3 off = p - (from + d * t);
    return std::max({std::abs(off.x), std::abs(off.y), std::abs(off.z)}) * 255.0f;
}

class ScreenFadeLooksTest : public ::testing::TestWithParam<bool> {};

TEST_P(ScreenFadeLooksTest, OutsideTheWindowOnlyTheCoverAndTheRingShow) {
    const bool halloween = GetParam();
    tl::test::GameSceneWorld world;
    ASSERT_TRUE(world.Launch());
    world.PushRemote({{"theme_game", halloween ? "0" : "1"}});
    world.Reload();
    UIScreenFade* fade = engine::FindObjectOfType<UIScreenFade>();
    ASSERT_NE(fade, nullptr);
    ASSERT_EQ(fade->Theme(), halloween ? 0 : 1);
    const UIScreenFade::Look look = content::effects::FadeLook(halloween);
    engine::UiMesh* cover = fade->ImgFade();
    ASSERT_NE(cover, nullptr);
    const float unitsToPixels =
        cover->gameObject().GetComponentInParent<engine::Canvas>()->ScaleFactor();

    auto renderer = engine::sdl::SdlRenderer::Offscreen(540, 960);
    engine::RenderSystem render(world.runtime(), *renderer);
    render.SetEnabled(false);
    fade->FadeIn();
    // From the window wider than the screen down to its smallest.
    for (int frame = 4; frame < 64; frame += 6) {
        world.Step(frame == 4 ? 4 : 6);
        const float scale = cover->transform().localScale().x;
        render.RenderNow();
        const engine::RgbaImage image = renderer->ReadPixels();
        if (const char* dir = std::getenv("TL_SCREEN_SHOTS"))
            renderer->SaveScreenshot(std::filesystem::path(dir) /
                                     ("fade_" + std::string(halloween ? "halloween_" : "origin_") +
                                      std::to_string(frame) + ".png"));
        // The window's soft edge belongs to the window; a pixel more for rounding.
        const float window =
            (UIScreenFade::kWindowRadius * scale + UIScreenFade::kSoftEdge) * unitsToPixels + 1.5f;
        const glm::vec2 centre{image.width * 0.5f, image.height * 0.5f};
        int wrong = 0, outside = 0;
        std::string first;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                if (glm::length(glm::vec2(x + 0.5f, y + 0.5f) - centre) <= window) continue;
                ++outside;
                const std::uint8_t* px =
                    &image.pixels[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
                if (OffTheBlend(px, look.cover, look.rim) > 3.0f) {
                    if (wrong++ == 0)
                        first = std::to_string(x) + "," + std::to_string(y) + " is " +
                                std::to_string(px[0]) + " " + std::to_string(px[1]) + " " +
                                std::to_string(px[2]);
                }
            }
        EXPECT_EQ(wrong, 0) << "at scale " << scale << " of " << outside
                            << " pixels outside the window; first " << first;
    }
}

INSTANTIATE_TEST_SUITE_P(BothThemes, ScreenFadeLooksTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Halloween" : "Origin"; });

}  // namespace
