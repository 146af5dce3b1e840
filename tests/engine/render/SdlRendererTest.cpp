// The SDL backend drawing offscreen: no display needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Png.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

std::array<int, 4> PixelAt(const RgbaImage& img, int x, int y) {
    const std::uint8_t* p = &img.pixels[(size_t(y) * size_t(img.width) + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = sdl::SdlRenderer::Offscreen(64, 48);
        ASSERT_TRUE(renderer);
    }
    tl::test::World world;
    std::unique_ptr<sdl::SdlRenderer> renderer;
};

}  // namespace

TEST_F(SdlRendererTest, RasterisesTheWorldListInPaintersOrder) {
    DrawList list;
    list.Begin(DrawLayer::Objects, 1);  // near: drawn last although added first
    list.Rect({10, 10}, {30, 30}, Color(1, 0, 0));
    list.Begin(DrawLayer::Objects, 5);
    list.Rect({0, 0}, {40, 40}, Color(0, 0, 1));
    list.Sort();
    renderer->BeginFrame(Color(0, 1, 0));
    renderer->DrawWorld(list);
    RgbaImage img = renderer->ReadPixels();
    ASSERT_EQ(img.width, 64);
    ASSERT_EQ(img.height, 48);
    EXPECT_EQ(PixelAt(img, 20, 20), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(img, 5, 5), (std::array<int, 4>{0, 0, 255, 255}));
    EXPECT_EQ(PixelAt(img, 60, 40), (std::array<int, 4>{0, 255, 0, 255}));
}

// Opaque triangles are written without blending and translucent ones blended: in one list
// they must still land in painter's order, and drawing after them must blend again.
TEST_F(SdlRendererTest, OpaqueAndTranslucentTrianglesKeepPaintersOrder) {
    DrawList list;
    list.Begin(DrawLayer::Objects, 4);
    list.Rect({0, 0}, {40, 40}, Color(1, 0, 0, 0.5f));  // half red over the blue clear
    list.Begin(DrawLayer::Objects, 3);
    list.Rect({10, 10}, {30, 30}, Color(0, 1, 0));  // solid green over that
    list.Begin(DrawLayer::Objects, 2);
    list.Rect({20, 20}, {40, 40}, Color(1, 1, 1, 0.5f));  // half white over both
    list.Begin(DrawLayer::Objects, 1);
    list.Rect({50, 20}, {60, 30}, Color(1, 1, 0));  // the world ends on a solid one
    list.Sort();
    renderer->BeginFrame(Color(0, 0, 1));
    renderer->DrawWorld(list);
    renderer->FillRect(0, 40, 64, 8, Color(1, 1, 1, 0.5f));
    RgbaImage img = renderer->ReadPixels();
    struct Probe {
        int x, y;
        std::array<int, 4> want;
    };
    const Probe probes[] = {
        {5, 5, {128, 0, 127, 255}},      // half red over blue
        {15, 15, {0, 255, 0, 255}},      // green replaced what was under it
        {25, 25, {128, 255, 128, 255}},  // half white over green
        {35, 35, {191, 128, 191, 255}},  // half white over half red over blue
        {50, 5, {0, 0, 255, 255}},       // the clear
        {50, 44, {128, 128, 255, 255}},  // a translucent rectangle after the world still blends
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        const auto got = PixelAt(img, p.x, p.y);
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(got[size_t(c)], p.want[size_t(c)], 1) << c;
    }
}

// The clear waits for the first drawing; a frame read before anything is drawn is still its
// clear colour, and so is one ended without drawing.
TEST_F(SdlRendererTest, AFrameWithNothingDrawnIsItsClearColour) {
    renderer->BeginFrame(Color(1, 0, 0));
    renderer->EndFrame();
    renderer->BeginFrame(Color(0.2f, 0.4f, 0.6f));
    RgbaImage begun = renderer->ReadPixels();
    renderer->DrawWorld(DrawList());
    RgbaImage drawn = renderer->ReadPixels();
    renderer->EndFrame();
    RgbaImage ended = renderer->ReadPixels();
    for (const RgbaImage* img : {&begun, &drawn, &ended}) {
        ASSERT_EQ(img->pixels.size(), 64u * 48u * 4u);
        EXPECT_EQ(PixelAt(*img, 0, 0), (std::array<int, 4>{51, 102, 153, 255}));
        EXPECT_EQ(PixelAt(*img, 63, 47), (std::array<int, 4>{51, 102, 153, 255}));
    }
}

// A unit's level is centred on the point the painter gives for it.
TEST_F(SdlRendererTest, WorldLabelsAreCentredOnTheirPoint) {
    for (glm::vec2 at : {glm::vec2(32, 24), glm::vec2(14, 30)}) {
        SCOPED_TRACE(std::to_string(at.x) + "," + std::to_string(at.y));
        DrawList list;
        list.Begin(DrawLayer::Objects, 1);
        list.Label({at, 20, Color::White(), "88"});
        renderer->BeginFrame(Color::Black());
        renderer->DrawWorld(list);
        RgbaImage img = renderer->ReadPixels();
        glm::ivec2 lo(64, 48), hi(-1, -1);
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (PixelAt(img, x, y)[0] > 128) {
                    lo = glm::min(lo, glm::ivec2(x, y));
                    hi = glm::max(hi, glm::ivec2(x, y));
                }
        ASSERT_GE(hi.x, lo.x) << "nothing drawn";
        EXPECT_NEAR((float(lo.x) + float(hi.x + 1)) * 0.5f, at.x, 2.0f);
        EXPECT_NEAR((float(lo.y) + float(hi.y + 1)) * 0.5f, at.y, 3.0f);
    }
}

TEST_F(SdlRendererTest, DrawsUiImagesWithTheirFillAndText) {
    Screen::width = 64;
    Screen::height = 48;
    GameObject& canvas = ui::CreateElement("Canvas");
    auto& c = canvas.AddComponent<Canvas>();
    c.scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    GameObject& bar = ui::CreateElement("Bar", &canvas);
    bar.GetComponent<RectTransform>()->Stretch();
    auto& image = bar.AddComponent<Image>();
    image.color = Color(1, 1, 0);
    image.SetFillAmount(0.5f);  // the left half

    renderer->BeginFrame(Color::Black());
    renderer->DrawUi(world.runtime());
    RgbaImage img = renderer->ReadPixels();
    EXPECT_EQ(PixelAt(img, 10, 24), (std::array<int, 4>{255, 255, 0, 255}));
    EXPECT_EQ(PixelAt(img, 54, 24), (std::array<int, 4>{0, 0, 0, 255}));

    // Text lands inside its rectangle in its colour.
    image.SetEnabled(false);
    GameObject& label = ui::CreateElement("Label", &canvas);
    label.GetComponent<RectTransform>()->Stretch();
    auto& text = label.AddComponent<Text>();
    text.text = "WW";
    text.fontSize = 30;
    text.color = Color(1, 1, 1);
    text.alignment = TextAnchor::MiddleCenter;
    renderer->BeginFrame(Color::Black());
    renderer->DrawUi(world.runtime());
    img = renderer->ReadPixels();
    int lit = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) lit += PixelAt(img, x, y)[0] > 128;
    EXPECT_GT(lit, 40);
    EXPECT_EQ(PixelAt(img, 0, 0)[0], 0);
}

// An arrow pointing right (its right half painted) turned a quarter clockwise points down,
// whether or not it keeps its aspect in a wider rectangle.
TEST_F(SdlRendererTest, UiImagesTurnWithTheirTransform) {
    renderer->ResizeOffscreen(540, 960);
    Screen::width = 540;
    Screen::height = 960;
    std::vector<std::uint8_t> rgba(16 * 16 * 4, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 8; x < 16; ++x) {
            std::uint8_t* p = &rgba[(size_t(y) * 16 + size_t(x)) * 4];
            p[0] = p[3] = 255;
        }
    GameObject& canvas = ui::CreateElement("Canvas");
    canvas.AddComponent<Canvas>().scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    GameObject& arrow = ui::CreateElement("Arrow", &canvas);
    auto* rt = arrow.GetComponent<RectTransform>();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    auto& image = arrow.AddComponent<Image>();
    image.sprite = Sprite::Make("arrow", 16, 16, rgba);
    arrow.transform().SetLocalEulerAngles({0, 0, -90});
    for (bool keepAspect : {false, true}) {
        SCOPED_TRACE(keepAspect ? "preserveAspect" : "stretched");
        image.preserveAspect = keepAspect;
        rt->sizeDelta = keepAspect ? glm::vec2(40, 32) : glm::vec2(32, 32);
        renderer->BeginFrame(Color::Black());
        renderer->DrawUi(world.runtime());
        RgbaImage img = renderer->ReadPixels();
        // The painted half lands below the centre (270, 480), not to its right.
        EXPECT_EQ(PixelAt(img, 262, 490)[0], 255);
        EXPECT_EQ(PixelAt(img, 278, 490)[0], 255);
        EXPECT_EQ(PixelAt(img, 278, 470)[0], 0);
        EXPECT_EQ(PixelAt(img, 262, 470)[0], 0);
    }
}

// A large picture turned while drawn small comes, once its size held a frame, from a copy of the
// drawn size: the same picture, the same way round, frame after frame.
TEST_F(SdlRendererTest, ATurnedPictureDrawnSmallKeepsItsLook) {
    renderer->ResizeOffscreen(540, 960);
    Screen::width = 540;
    Screen::height = 960;
    constexpr int kSide = 64;
    std::vector<std::uint8_t> rgba(kSide * kSide * 4, 0);
    for (int y = 0; y < kSide; ++y)
        for (int x = kSide / 2; x < kSide; ++x) {
            std::uint8_t* p = &rgba[(size_t(y) * kSide + size_t(x)) * 4];
            p[0] = 250;  // red on the right half, the left half clear
            p[1] = 40;
            p[3] = 255;
        }
    GameObject& canvas = ui::CreateElement("Canvas");
    canvas.AddComponent<Canvas>().scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    GameObject& arrow = ui::CreateElement("Arrow", &canvas);
    auto* rt = arrow.GetComponent<RectTransform>();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->sizeDelta = {24, 24};
    arrow.AddComponent<Image>().sprite = Sprite::Make("arrow", kSide, kSide, rgba);
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        arrow.transform().SetLocalEulerAngles({0, 0, -90.0f - float(frame) * 0.001f});
        renderer->BeginFrame(Color::Black());
        renderer->DrawUi(world.runtime());
        const RgbaImage img = renderer->ReadPixels();
        // The painted half lands below the centre (270, 480), in its own colour.
        for (int x : {262, 270, 278}) {
            EXPECT_EQ(PixelAt(img, x, 486), (std::array<int, 4>{250, 40, 0, 255})) << x;
            EXPECT_EQ(PixelAt(img, x, 474), (std::array<int, 4>{0, 0, 0, 255})) << x;
        }
        renderer->EndFrame();
    }
}

// A textured image blown far past the target (a fade growing over the screen) is drawn, not
// read from outside its texture.
TEST_F(SdlRendererTest, HugeTexturedImagesCoverTheTarget) {
    renderer->ResizeOffscreen(540, 960);
    Screen::width = 540;
    Screen::height = 960;
    GameObject& canvas = ui::CreateElement("Canvas");
    canvas.AddComponent<Canvas>().scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    GameObject& fade = ui::CreateElement("Fade", &canvas);
    fade.GetComponent<RectTransform>()->sizeDelta = {2300, 2300};
    fade.GetComponent<RectTransform>()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    fade.AddComponent<Image>().sprite = Sprite::Solid("fade", 256, 256, 40, 10, 60);
    for (float scale : {1.0f, 4.5f, 40.0f}) {
        fade.transform().SetLocalScale(glm::vec3(scale));
        renderer->BeginFrame(Color::Black());
        renderer->DrawUi(world.runtime());
        RgbaImage img = renderer->ReadPixels();
        for (auto [x, y] : {std::pair{0, 0}, {539, 959}, {270, 480}})
            EXPECT_EQ(PixelAt(img, x, y), (std::array<int, 4>{40, 10, 60, 255})) << scale;
    }
}

TEST_F(SdlRendererTest, MeasuresTextWithTheRealFontWhileItLives) {
    glm::vec2 real = Text::Measure("Hello\nWorld!", 40, false);
    EXPECT_GT(real.x, 40.0f);
    EXPECT_NEAR(real.y, 2 * renderer->fonts().LineHeight(40), 0.5f);
    EXPECT_GT(Text::Measure("WWW", 40, false).x, Text::Measure("iii", 40, false).x);
    renderer.reset();  // the approximation again, which cannot see glyph shapes
    EXPECT_EQ(Text::Measure("WWW", 40, false).x, Text::Measure("iii", 40, false).x);
}

TEST_F(SdlRendererTest, SavesPngAndBmpOfTheFrame) {
    renderer->BeginFrame(Color(0.2f, 0.4f, 0.6f));
    renderer->EndFrame();
    auto dir = std::filesystem::temp_directory_path();
    auto png = dir / "tl_sdl_renderer_test.png", bmp = dir / "tl_sdl_renderer_test.BMP";
    ASSERT_TRUE(renderer->SaveScreenshot(png));
    ASSERT_TRUE(renderer->SaveScreenshot(bmp));
    auto back = ReadPng(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(PixelAt(*back, 3, 3), (std::array<int, 4>{51, 102, 153, 255}));
    std::ifstream in(bmp, std::ios::binary);
    char magic[2] = {};
    in.read(magic, 2);
    EXPECT_EQ(std::string(magic, 2), "BM");
    std::filesystem::remove(png);
    std::filesystem::remove(bmp);
}

// The still layer stands in for drawing the unchanged part of the world: frame by frame it must
// give exactly the pixels of drawing everything, and be dropped when the still part changes.
TEST_F(SdlRendererTest, TheStillLayerDrawsWhatDrawingEverythingDraws) {
    auto direct = sdl::SdlRenderer::Offscreen(64, 48);
    ASSERT_TRUE(direct);
    direct->SetStillLayer(false);
    struct Frame {
        Color clear;
        float groundShift;  // the camera moving shifts the ground
        float moverX;
        std::size_t still;  // items expected from the layer
    };
    const Color sky(0.3f, 0.5f, 0.8f), dusk(0.5f, 0.3f, 0.3f);
    const std::vector<Frame> frames = {
        {sky, 0, 10, 0},                    // nothing seen before
        {sky, 0, 10, 3},                    // all of it stood still
        {sky, 0, 20, 2},                    // the mover leaves the layer
        {sky, 0, 30, 2},                    // and the layer is reused
        {sky, 3, 30, 0},                    // the ground moved
        {sky, 3, 30, 3}, {dusk, 3, 30, 0},  // another clear colour
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        const Frame& f = frames[i];
        DrawList list;
        list.Begin(DrawLayer::Ground, 50);
        list.Quad(MakeVertex({-100 + f.groundShift, 20}, Color(0.2f, 0.7f, 0.2f)),
                  MakeVertex({160, 20}, Color(0.2f, 0.7f, 0.2f)),
                  MakeVertex({160, 200}, Color(0.1f, 0.5f, 0.1f)),
                  MakeVertex({-100, 200}, Color(0.1f, 0.5f, 0.1f)));
        list.Begin(DrawLayer::Objects, 20);  // far, half transparent over the ground
        list.Rect({30, 10}, {50, 30}, Color(0.6f, 0.6f, 0.6f, 0.5f));
        list.Label({{40, 20}, 10, Color::White(), "7"});
        list.Begin(DrawLayer::Objects, 5);
        list.Rect({f.moverX, 25}, {f.moverX + 12, 40}, Color(0.8f, 0.2f, 0.9f));
        list.Sort();
        for (sdl::SdlRenderer* r : {renderer.get(), direct.get()}) {
            r->BeginFrame(f.clear);
            r->DrawWorld(list);
        }
        EXPECT_EQ(renderer->lastStillItems(), f.still);
        EXPECT_EQ(direct->lastStillItems(), 0u);
        EXPECT_EQ(renderer->ReadPixels().pixels, direct->ReadPixels().pixels);
        for (sdl::SdlRenderer* r : {renderer.get(), direct.get()}) r->EndFrame();
    }
}

// Largest difference of one channel between two pictures of one size.
int LargestDifference(const RgbaImage& a, const RgbaImage& b) {
    if (a.pixels.size() != b.pixels.size()) return 256;
    int most = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        most = std::max(most, std::abs(int(a.pixels[i]) - int(b.pixels[i])));
    return most;
}

// The UI's leading still items come from a layer. Over a world that came whole from the still
// layer they join it (a popup over a finished match) and the pixels stay exactly those of
// drawing everything. Over a moving world they come from a translucent layer of their own once
// they cover much of the screen (a popup over a battle that goes on) and have stood still a few
// frames, to a step of rounding; small widgets alone are drawn as they are.
TEST_F(SdlRendererTest, TheUiLeadingStillItemsComeFromALayer) {
    Screen::width = 64;
    Screen::height = 48;
    auto direct = sdl::SdlRenderer::Offscreen(64, 48);
    ASSERT_TRUE(direct);
    direct->SetStillLayer(false);
    GameObject& canvas = ui::CreateElement("Canvas");
    canvas.AddComponent<Canvas>().scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    GameObject& badge = ui::CreateElement("Badge", &canvas);  // a small widget, under the cover
    badge.GetComponent<RectTransform>()->sizeDelta = {10, 6};
    badge.GetComponent<RectTransform>()->anchoredPosition = {-24, 18};  // clear of the panel
    badge.AddComponent<Image>().color = Color(1, 0.8f, 0.2f, 0.5f);
    GameObject& cover = ui::CreateElement("Cover", &canvas);
    cover.GetComponent<RectTransform>()->Stretch();
    cover.AddComponent<Image>().color = Color(0.3f, 0.1f, 0.5f, 0.6f);
    GameObject& panel = ui::CreateElement("Panel", &canvas);
    panel.GetComponent<RectTransform>()->sizeDelta = {40, 30};
    panel.AddComponent<Image>().sprite = Sprite::Solid("panel", 8, 8, 200, 180, 90);
    GameObject& title = ui::CreateElement("Title", &canvas);
    title.GetComponent<RectTransform>()->Stretch();
    auto& text = title.AddComponent<Text>();
    text.text = "A";
    text.fontSize = 20;
    text.alignment = TextAnchor::MiddleCenter;
    GameObject& wheel = ui::CreateElement("Wheel", &canvas);
    wheel.GetComponent<RectTransform>()->sizeDelta = {16, 16};
    wheel.AddComponent<Image>().sprite = Sprite::Solid("wheel", 8, 8, 30, 200, 60);

    struct Frame {
        float moverX;
        float wheelTurn;
        const char* title;
        bool popup;  // the cover, panel, title and wheel shown; else the badge alone
        std::size_t stillUi;
        bool exact;  // pixels exactly those of drawing everything
    };
    const std::vector<Frame> frames = {
        {10, 0, "A", true, 0, true},     // the world is new
        {10, 0, "A", true, 0, true},     // the world is still, the UI not yet seen over it
        {10, 0, "A", true, 5, true},     // all of it
        {10, 30, "A", true, 4, true},    // the wheel turns
        {10, 60, "B", true, 3, true},    // and the title changes
        {10, 90, "B", true, 4, true},    // the title stood still a frame: it joins
        {10, 120, "B", true, 4, true},   // the layer is reused
        {20, 150, "B", true, 4, false},  // the world moves under it: the UI's own layer, as
                                         // the still part kept its length three frames
        {30, 180, "B", true, 4, false},  // and again, the layer reused
        {40, 180, "C", true, 0, true},   // the title changes: drawn as it is
        {50, 180, "C", true, 0, true},   // the whole UI stands still, not long enough yet
        {60, 180, "C", true, 0, true},
        {70, 180, "C", true, 5, false},  // a layer of all of it
        {80, 180, "C", false, 0, true},  // the badge alone covers too little
        {90, 180, "C", false, 0, true},
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        const Frame& f = frames[i];
        wheel.transform().SetLocalEulerAngles({0, 0, -f.wheelTurn});
        text.text = f.title;
        for (GameObject* go : {&cover, &panel, &title, &wheel}) go->SetActive(f.popup);
        DrawList list;
        list.Begin(DrawLayer::Ground, 50);
        list.Rect({0, 10}, {64, 48}, Color(0.2f, 0.7f, 0.2f));
        list.Begin(DrawLayer::Objects, 5);
        list.Rect({f.moverX, 25}, {f.moverX + 12, 40}, Color(0.8f, 0.2f, 0.9f));
        list.Sort();
        for (sdl::SdlRenderer* r : {renderer.get(), direct.get()}) {
            r->BeginFrame(Color(0.3f, 0.5f, 0.8f));
            r->DrawWorld(list);
            r->DrawUi(world.runtime());
        }
        EXPECT_EQ(renderer->lastStillUiItems(), f.stillUi);
        EXPECT_EQ(direct->lastStillUiItems(), 0u);
        const RgbaImage layered = renderer->ReadPixels(), drawn = direct->ReadPixels();
        if (f.exact)
            EXPECT_EQ(layered.pixels, drawn.pixels);
        else
            EXPECT_LE(LargestDifference(layered, drawn), 2);
        for (sdl::SdlRenderer* r : {renderer.get(), direct.get()}) r->EndFrame();
    }
}

// Every texel of a small picture reaches the target, in order, whichever way the picture goes
// out: a plain copy, a turned copy, nine-slices and a partial fill (triangles), 1:1 and 2×.
TEST_F(SdlRendererTest, EveryTexelOfAPictureArrives) {
    constexpr int kSide = 8;
    std::vector<std::uint8_t> rgba(kSide * kSide * 4);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            std::uint8_t* p = &rgba[(size_t(y) * kSide + size_t(x)) * 4];
            p[0] = std::uint8_t(20 + 30 * x);
            p[1] = std::uint8_t(20 + 30 * y);
            p[2] = 0;
            p[3] = 255;
        }
    // The texel a target pixel shows, or -1 where it shows no texel.
    auto texelAt = [](const RgbaImage& img, int x, int y) {
        auto p = PixelAt(img, x, y);
        if (p[2] != 0 || (p[0] - 20) % 30 != 0 || (p[1] - 20) % 30 != 0) return glm::ivec2(-1);
        return glm::ivec2((p[0] - 20) / 30, (p[1] - 20) / 30);
    };
    struct Case {
        const char* name;
        int border;  // on every side
        float rotation;
        float fill;
    };
    const Case cases[] = {
        {"plain copy", 0, 0, 1},
        {"turned half a turn", 0, 180, 1},
        {"nine-sliced", 2, 0, 1},
        {"half filled", 0, 0, 0.5f},
    };
    // The texel along one axis that a pixel `at` of `side` shows: a border keeps its size.
    auto along = [](int at, int side, int border) {
        if (at < border) return at;
        if (at >= side - border) return kSide - (side - at);
        return border + (at - border) * (kSide - 2 * border) / (side - 2 * border);
    };
    Screen::width = 64;
    Screen::height = 48;
    GameObject& canvas = ui::CreateElement("Canvas");
    canvas.AddComponent<Canvas>().scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    GameObject& picture = ui::CreateElement("Picture", &canvas);
    auto* rt = picture.GetComponent<RectTransform>();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    auto& image = picture.AddComponent<Image>();
    image.fillMethod = FillMethod::Horizontal;
    for (const Case& c : cases) {
        image.sprite =
            Sprite::Make("ramp", kSide, kSide, rgba, {c.border, c.border, c.border, c.border});
        image.SetFillAmount(c.fill);
        picture.transform().SetLocalEulerAngles({0, 0, c.rotation});
        for (int scale : {1, 2}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(scale) + "x");
            const int side = kSide * scale;
            rt->sizeDelta = glm::vec2(float(side));
            renderer->BeginFrame(Color(0, 0, 1));
            renderer->DrawUi(world.runtime());
            RgbaImage img = renderer->ReadPixels();
            const int left = 32 - side / 2, top = 24 - side / 2;
            for (int y = -1; y <= side; ++y)
                for (int x = -1; x <= side; ++x) {
                    const bool inside =
                        x >= 0 && y >= 0 && x < int(float(side) * c.fill) && y < side;
                    glm::ivec2 want(-1);
                    if (inside) {
                        want = glm::ivec2(along(x, side, c.border), along(y, side, c.border));
                        if (c.rotation != 0) want = glm::ivec2(kSide - 1) - want;
                    }
                    ASSERT_EQ(texelAt(img, left + x, top + y), want) << x << "," << y;
                }
        }
    }
}
