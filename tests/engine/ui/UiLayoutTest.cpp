/*
 * Checks where rectangles end up, in canvas units and in screen pixels, under different screens,
 * anchors, pivots, scales and rotations. Rectangles are read straight after a change without
 * stepping the world, so they have to follow the current screen and transform values at once.
 * Canvas y runs up and screen y runs down, so a rect's y is its bottom edge in WorldRect and its
 * top edge in ScreenRect.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.width, w, 0.01f);
    EXPECT_NEAR(r.height, h, 0.01f);
}

class UiLayout : public tl::test::UiFixture {};

}  // namespace

TEST_F(UiLayout, AnchorsAndPivotPlaceElementsOnEveryScreen) {
    struct Case {
        int screenW, screenH;
        float match;
        float scale;  // pixels per canvas unit
        float canvasW, canvasH;
    };
    // The width and height ratios to 1080×1920 are blended by match as powers, not averaged. In
    // the last row they are 1 and 1.25, so a match of 0.5 gives sqrt(1.25), about 1.118, where a
    // plain average would give 1.125.
    const Case cases[] = {
        {540, 960, 0.5f, 0.5f, 1080, 1920},
        {720, 1600, 0.0f, 2.0f / 3.0f, 1080, 2400},  // taller phone, width decides
        {1200, 1920, 1.0f, 1.0f, 1200, 1920},        // wider, height decides
        {1080, 2400, 0.5f, std::sqrt(1.25f), 1080 / std::sqrt(1.25f), 2400 / std::sqrt(1.25f)},
    };

    // A corner badge, a bottom strip with margins, and a child in the badge's centre.
    auto& badge = ui::CreateElement("badge", &canvas->gameObject());
    auto& b = *badge.GetComponent<RectTransform>();
    b.SetAnchors({1, 1}, {1, 1});
    b.pivot = {1, 1};
    b.anchoredPosition = {-20, -30};
    b.sizeDelta = {200, 100};
    auto& strip = *ui::CreateElement("strip", &canvas->gameObject()).GetComponent<RectTransform>();
    strip.SetAnchors({0, 0}, {1, 0});
    strip.pivot = {0.5f, 0};
    strip.anchoredPosition = {0, 10};
    // With anchors at both sides, the x size is added to the canvas width: -40 leaves 20 units
    // free on each side.
    strip.sizeDelta = {-40, 150};
    auto& dot = *ui::CreateElement("dot", &badge).GetComponent<RectTransform>();
    dot.pivot = {0, 0};
    dot.sizeDelta = {50, 50};

    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenW << "x" << c.screenH);
        Screen::width = c.screenW;
        Screen::height = c.screenH;
        canvas->match = c.match;
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(canvas->Size().x, c.canvasW, 0.01f);
        EXPECT_NEAR(canvas->Size().y, c.canvasH, 0.01f);

        // The pivot is the badge's top right corner, 20 in and 30 down, so its left edge is at
        // width - 20 - 200 and its bottom at height - 30 - 100.
        ExpectRect(b.WorldRect(), c.canvasW - 220, c.canvasH - 130, 200, 100);
        ExpectRect(strip.WorldRect(), 20, 10, c.canvasW - 40, 150);
        ExpectRect(dot.WorldRect(), c.canvasW - 120, c.canvasH - 80, 50, 50);
        // The local rect is measured from the pivot, so a top right pivot makes both origins
        // negative.
        ExpectRect(b.rect(), -200, -100, 200, 100);
        // Screen pixels: y from the top.
        ExpectRect(b.ScreenRect(), (c.canvasW - 220) * c.scale, 30 * c.scale, 200 * c.scale,
                   100 * c.scale);
        ExpectRect(strip.ScreenRect(), 20 * c.scale, c.screenH - 160 * c.scale,
                   (c.canvasW - 40) * c.scale, 150 * c.scale);
    }
}

TEST_F(UiLayout, ScaleAndRotationApplyAboutThePivotAndReachChildren) {
    auto& panel = Box("panel", {540, 960}, {400, 200});
    auto& child = Box("child", {100, 0}, {100, 100}, &panel.gameObject());
    ExpectRect(child.WorldRect(), 590, 910, 100, 100);

    panel.transform().SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(panel.WorldRect(), 440, 910, 200, 100);
    ExpectRect(child.WorldRect(), 565, 935, 50, 50);

    panel.transform().SetLocalScale({1, 1, 1});
    panel.transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    // WorldRect is the upright box round the turned panel, so 400×200 becomes 200×400 about the
    // same centre.
    ExpectRect(panel.WorldRect(), 440, 760, 200, 400);
    ExpectRect(child.WorldRect(), 490, 1010, 100, 100);  // turned a quarter round the panel
    // This point is inside only after the turn, and the next one only before it, so the hit test
    // must use the real rotation.
    EXPECT_TRUE(panel.ContainsScreenPoint(Px({540, 1100})));
    EXPECT_FALSE(panel.ContainsScreenPoint(Px({700, 960})));

    panel.transform().SetLocalScale({0, 0, 0});
    // At zero scale even the panel's own centre is not a hit.
    EXPECT_FALSE(panel.ContainsScreenPoint(Px({540, 960})));
}

TEST_F(UiLayout, CanvasPositionLandsThePivotOnAPointUnderAnyParent) {
    auto& panel = Box("panel", {300, 500}, {400, 400});
    panel.transform().SetLocalScale({2, 2, 1});
    auto& marker = Box("marker", {0, 0}, {20, 20}, &panel.gameObject());
    marker.SetCanvasPosition({700, 1200});
    EXPECT_NEAR(marker.CanvasPosition().x, 700, 0.01f);
    EXPECT_NEAR(marker.CanvasPosition().y, 1200, 0.01f);
    EXPECT_NEAR(marker.anchoredPosition.x, 200, 0.01f);  // (700 - 300) / 2
    // Pixel {100, 900} is canvas point {200, 120}, which the scaled parent turns into an anchored
    // position of {-50, -190}.
    marker.SetScreenPosition({100, 900});
    EXPECT_NEAR(marker.ScreenRect().center().x, 100, 0.01f);
    EXPECT_NEAR(marker.ScreenRect().center().y, 900, 0.01f);
}
