/*
 * Checks which UI elements are collected for drawing, in what order, and the pixels, colours,
 * triangles and text that result. Tests build elements on the fixture's canvas, gather them as
 * DrawItems through Names or Item, and for images pass an item to BuildImageGeometry. Sizes are
 * given in canvas units and shown at half a pixel per unit, so an element at (540, 960) has its
 * centre at pixel (270, 480). Screen y runs downwards while rotations follow the upward y of the
 * world, which explains the flipped signs in some expectations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDraw.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class UiDraw : public tl::test::UiFixture {
protected:
    // Lists names in the order they are visited, back to front, so the last one is on top.
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        ForEachDrawable(world.runtime(),
                        [&](const DrawItem& it) { out.push_back(it.object->name()); });
        return out;
    }
    // Each call refills items, so a pointer from an earlier call must not be used afterwards.
    // Returns null when nothing of that name is drawn, and the first match when several are.
    const DrawItem* Item(const std::string& name) {
        items = CollectDrawables(world.runtime());
        for (auto& it : items)
            if (it.object->name() == name) return &it;
        return nullptr;
    }
    std::vector<DrawItem> items;
};

// Adds half the absolute cross product of each triangle, so winding does not matter. Overlapping
// triangles count twice, which lets a matching total also reveal quads that cover each other. An
// empty list gives 0.
float Area(const std::vector<UiVertex>& tris) {
    float a = 0;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        const glm::vec2 p = tris[i].position, q = tris[i + 1].position, r = tris[i + 2].position;
        a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

using V = std::vector<std::string>;

}  // namespace

TEST_F(UiDraw, OrderIsCanvasSortThenHierarchyWithLaterSiblingsOnTop) {
    auto& back = Box("back", {540, 960}, {1080, 1920});
    Box("icon", {0, 0}, {50, 50}, &back.gameObject());
    Box("front", {540, 960}, {100, 100});
    auto& hud = GameObject::Create("Hud").AddComponent<Canvas>();
    hud.sortOrder = 1;
    Box("coin", {100, 100}, {50, 50}, &hud.gameObject());
    auto& under = GameObject::Create("Under").AddComponent<Canvas>();
    under.sortOrder = -1;
    Box("sky", {100, 100}, {50, 50}, &under.gameObject());
    // The canvas with sort order -1 comes first although it was created last. Within the middle
    // canvas "icon" follows its parent "back", and "front", a later sibling of "back", covers
    // both.
    EXPECT_EQ(Names(), (V{"sky", "back", "icon", "front", "coin"}));
}

TEST_F(UiDraw, HiddenElementsAreLeftOut) {
    struct Case {
        const char* name;
        std::function<void(RectTransform&)> hide;
    };
    // The cases hide the box in different places: on itself, on its parent or on the canvas. Each
    // starts from a new parent and box.
    const std::vector<Case> cases = {
        {"scale zero",
         [](RectTransform& r) {
             r.transform().SetLocalScale({0, 0, 0});
         }},
        {"inactive parent", [](RectTransform& r) { r.gameObject().parent()->SetActive(false); }},
        {"transparent", [](RectTransform& r) { r.GetComponent<Image>()->color.a = 0; }},
        {"group alpha zero",
         [](RectTransform& r) { r.gameObject().parent()->AddComponent<CanvasGroup>().alpha = 0; }},
        {"disabled image", [](RectTransform& r) { r.GetComponent<Image>()->SetEnabled(false); }},
        {"empty fill", [](RectTransform& r) { r.GetComponent<Image>()->SetFillAmount(0); }},
        {"canvas off", [](RectTransform& r) { r.canvas()->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& parent = ui::CreateElement("parent", &canvas->gameObject());
        auto& box = Box("box", {0, 0}, {100, 100}, &parent);
        // Shows the box was visible before, so the empty list below is due to the hiding step.
        EXPECT_EQ(Names(), V{"box"});
        c.hide(box);
        EXPECT_TRUE(Names().empty());
        // The canvas is shared by the cases and outlives them, so the last one's change is undone
        // here; the other changes go away with the parent.
        canvas->SetEnabled(true);
        Destroy(parent);
        world.Step();
    }
}

TEST_F(UiDraw, ColourCarriesEveryGroupAlphaAndTheControlTint) {
    auto& outer = ui::CreateElement("outer", &canvas->gameObject());
    outer.AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& inner = ui::CreateElement("inner", &outer);
    inner.AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& label = ui::CreateElement("label", &inner).AddComponent<Text>();
    label.text = "x";
    label.color = Color(1, 0, 0, 0.8f);
    const DrawItem* it = Item("label");
    ASSERT_NE(it, nullptr);
    EXPECT_EQ(it->kind, DrawItem::Kind::Text);
    // Both group alphas and the text's own alpha multiply: 0.5 * 0.5 * 0.8 = 0.2. The red channel
    // is left alone.
    EXPECT_FLOAT_EQ(it->color.a, 0.2f);
    EXPECT_FLOAT_EQ(it->color.r, 1.0f);
    EXPECT_FLOAT_EQ(it->fontSize, 18.0f);  // 36 units at half a pixel each

    int clicks = 0;
    Button& b = ButtonAt("play", {540, 300}, {200, 100}, &clicks);
    b.interactable = false;
    it = Item("play");
    ASSERT_NE(it, nullptr);
    // The button sits outside both groups, so its colour is the tint unchanged.
    EXPECT_EQ(it->color, b.disabledColor);
}

TEST_F(UiDraw, ItemPlacementInScreenPixels) {
    auto& r = Box("wheel", {540, 960}, {400, 200});
    r.transform().SetLocalRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1)));
    const DrawItem* it = Item("wheel");
    ASSERT_NE(it, nullptr);
    // The rectangle is given before rotation: the centre (270, 480) less half of 200 by 100 pixels
    // is (170, 430). The turn is reported separately in rotation and corners.
    EXPECT_NEAR(it->rect.x, 170, 1e-3f);
    EXPECT_NEAR(it->rect.y, 430, 1e-3f);
    EXPECT_NEAR(it->rect.width, 200, 1e-3f);
    EXPECT_NEAR(it->rect.height, 100, 1e-3f);
    EXPECT_NEAR(it->rotation, -30.0f, 1e-3f);  // counter-clockwise on screen
    // Turning counter-clockwise lifts the top-right corner above the top-left one.
    EXPECT_LT(it->corners[2].y, it->corners[1].y);
}

TEST_F(UiDraw, MaskClipsDrawingAndHits) {
    auto& view = Box("view", {540, 960}, {200, 200});
    view.gameObject().AddComponent<RectMask>();
    int clicks = 0;
    // The offset is relative to the view, so the card spans 590 to 790 units across while the view
    // spans 440 to 640; they overlap from 590 to 640.
    ButtonAt("card", {150, 0}, {200, 200}, &clicks, &view.gameObject());
    const DrawItem* it = Item("card");
    ASSERT_NE(it, nullptr);
    ASSERT_TRUE(it->clipped);
    // The clip is the view's rectangle in pixels, 440 / 2 = 220 and 200 / 2 = 100, not its overlap
    // with the card.
    EXPECT_NEAR(it->clip.x, 220, 1e-3f);
    EXPECT_NEAR(it->clip.width, 100, 1e-3f);
    Tap({730, 960});  // on the card, outside the view
    EXPECT_EQ(clicks, 0);
    // Inside the overlap, so the same button now receives the tap.
    Tap({630, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiDraw, FillAmountIsClamped) {
    auto& img = *Box("bar", {540, 960}, {100, 100}).GetComponent<Image>();
    // Infinity clamps to the nearer end like any large number, but NaN has no nearer end and
    // becomes 0, an empty fill.
    const std::pair<float, float> cases[] = {{-0.5f, 0.0f},
                                             {0.3f, 0.3f},
                                             {1.7f, 1.0f},
                                             {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                                             {std::numeric_limits<float>::infinity(), 1.0f}};
    for (auto [in, out] : cases) {
        img.SetFillAmount(in);
        EXPECT_EQ(img.fillAmount(), out) << in;
    }
}

TEST_F(UiDraw, FillGeometryCoversTheFilledShare) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
    };
    // The radial amounts are multiples of an eighth on purpose. In a square, a sweep from the
    // middle of a side to a corner covers exactly an eighth of the area, 1250 of 10000 pixels; at
    // other angles the swept share and the covered share differ.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f}, {FillMethod::Horizontal, 1, 0.6f},
        {FillMethod::Vertical, 1, 0.5f},    {FillMethod::Radial360, 0, 0.125f},
        {FillMethod::Radial360, 0, 0.25f},  {FillMethod::Radial360, 2, 0.625f},
        {FillMethod::Radial360, 3, 1.0f},
    };
    auto& img = *Box("pie", {540, 960}, {200, 200}).GetComponent<Image>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.method) << "/" << c.origin << "/" << c.amount);
        img.fillMethod = c.method;
        img.fillOrigin = c.origin;
        img.SetFillAmount(c.amount);
        std::vector<UiVertex> tris;
        BuildImageGeometry(*Item("pie"), tris);
        EXPECT_NEAR(Area(tris), 100.0f * 100.0f * c.amount, 0.5f);  // 100 px square
    }
    // A quarter clockwise from the bottom is the bottom-left quarter; the right edge of a
    // right-origin bar stays put.
    img.fillMethod = FillMethod::Radial360;
    img.fillOrigin = 0;
    img.SetFillAmount(0.25f);
    std::vector<UiVertex> tris;
    BuildImageGeometry(*Item("pie"), tris);
    // With the centre at (270, 480) and y running down, these bounds describe the bottom-left
    // quarter.
    for (const auto& v : tris) {
        EXPECT_LE(v.position.x, 270.0f + 1e-3f);
        EXPECT_GE(v.position.y, 480.0f - 1e-3f);
    }
    img.fillMethod = FillMethod::Horizontal;
    img.fillOrigin = 1;
    img.SetFillAmount(0.5f);
    // Emptied so that the vertices of the quarter cannot mix with those of the bar.
    tris.clear();
    BuildImageGeometry(*Item("pie"), tris);
    // The bar spans 220 to 320 pixels; half of it, held at the right edge, begins at 270.
    for (const auto& v : tris) EXPECT_GE(v.position.x, 270.0f - 1e-3f);
}

// A 10-pixel picture with 4-pixel borders, drawn for half a pixel per canvas unit: the borders
// are 8 canvas units, 4 screen pixels on the fixture's half-size screen.
TEST_F(UiDraw, SlicedSpriteKeepsItsBorderAtAnySize) {
    auto& img = *Box("panel", {540, 960}, {200, 100}).GetComponent<Image>();
    // 400 bytes are 10 by 10 pixels of four bytes. Borders of 4 on each side leave a middle of 2
    // pixels, the part that stretches.
    img.sprite =
        Sprite::Make("rounded", 10, 10, std::vector<std::uint8_t>(400, 255), {4, 4, 4, 4}, 0.5f);
    ASSERT_TRUE(img.sprite->sliced());
    auto geometry = [&] {
        std::vector<UiVertex> tris;
        BuildImageGeometry(*Item("panel"), tris);
        return tris;
    };
    // Screen position and texture coordinate of each distinct edge along one axis.
    auto edges = [](const std::vector<UiVertex>& tris, int axis) {
        std::vector<std::pair<float, float>> out;
        for (const auto& v : tris) out.push_back({v.position[axis], v.uv[axis]});
        // Adjoining quads repeat their shared edge. Sorting brings the repeats together, because
        // unique merges only neighbours.
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end(),
                              [](auto a, auto b) { return std::abs(a.first - b.first) < 1e-3f; }),
                  out.end());
        return out;
    };
    auto columns = [&](const std::vector<UiVertex>& tris) { return edges(tris, 0); };
    // An odd number of pixels puts the edges of a centred panel on half pixels, where pixel
    // centres would fall on texel boundaries: the quads still start on whole pixels, and each
    // border keeps one pixel per texel.
    const glm::vec2 sizes[] = {{200, 100}, {202, 102}};
    for (const glm::vec2 size : sizes) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        img.GetComponent<RectTransform>()->sizeDelta = size;
        auto tris = geometry();
        // Three columns by three rows, each cell two triangles of three vertices.
        EXPECT_EQ(tris.size(), 9u * 6u);
        // Half a pixel per unit on both axes makes a quarter in area. Moving the edges to whole
        // pixels may shift the panel but not change its size.
        EXPECT_NEAR(Area(tris), size.x * size.y * 0.25f, 0.5f);
        for (const auto& v : tris) {
            EXPECT_EQ(v.position.x, std::floor(v.position.x));
            EXPECT_EQ(v.position.y, std::floor(v.position.y));
        }
        for (int axis = 0; axis < 2; ++axis) {
            auto e = edges(tris, axis);
            // Outer edge, inner border, inner border, outer edge; fewer would mean that the middle
            // had collapsed.
            ASSERT_EQ(e.size(), 4u);
            EXPECT_EQ(e[1].first - e[0].first, 4.0f);  // border, not stretched
            EXPECT_EQ(e[3].first - e[2].first, 4.0f);
            EXPECT_NEAR(e[3].first - e[0].first, size[axis] * 0.5f, 0.5f);
            // Screen y runs down and texture v too: both axes read the same.
            EXPECT_NEAR(e[1].second, 0.4f, 1e-4f);
            // The far border starts at texel 6 of 10, as the near one ends at texel 4 of 10.
            EXPECT_NEAR(e[2].second, 0.6f, 1e-4f);
        }
    }
    // Back to the even size, so that the bar below measures 100 by 50 pixels.
    img.GetComponent<RectTransform>()->sizeDelta = {200, 100};
    {
        // Half a bar: cut inside the stretched middle, where the texture is half way across.
        img.fillMethod = FillMethod::Horizontal;
        img.SetFillAmount(0.5f);
        auto xu = columns(geometry());
        EXPECT_NEAR(Area(geometry()), 50.0f * 50.0f, 0.5f);
        EXPECT_NEAR(xu.back().first - xu.front().first, 50.0f, 1e-3f);
        // The middle spans pixels 4 to 96 and texture 0.4 to 0.6. The cut at pixel 50 lies halfway
        // between, at 0.5; stretching the whole picture over the shortened bar would end at 1.
        EXPECT_NEAR(xu.back().second, 0.5f, 1e-4f);
        img.SetFillAmount(1.0f);
    }
    {
        // Smaller than its two borders: both shrink alike and the middle vanishes; the two
        // 2.5-pixel borders land on whole pixels.
        img.GetComponent<RectTransform>()->sizeDelta = {10, 10};
        auto tris = geometry();
        EXPECT_NEAR(Area(tris), 5.0f * 5.0f, 0.05f);
        auto xu = columns(tris);
        // The panel is 5 pixels wide and its borders want 8, so each gets about half. The empty
        // middle leaves its two edges in one place, where they merge, giving three instead of
        // four.
        ASSERT_EQ(xu.size(), 3u);
        // A border of 2.5 pixels has to become 2 or 3 to end on a whole pixel, hence the tolerance
        // of half a pixel.
        EXPECT_NEAR(xu[1].first - xu[0].first, 2.5f, 0.5f + 1e-3f);
    }
}

TEST(Sprite, ABorderThatDoesNotFitIsDroppedAndNativeSizeFollowsThePixelScale) {
    LogCapture log;
    // Opposite borders of 6 and 6 need 12 pixels in a picture of 10, so the sprite stays usable
    // without them and the error names it.
    auto s = Sprite::Make("wide", 10, 10, std::vector<std::uint8_t>(400, 255), {6, 0, 6, 0}, 0.5f);
    EXPECT_FALSE(s->sliced());
    EXPECT_TRUE(log.HasError("wide"));
    // 10 pixels at 0.5 pixels per unit are 20 canvas units.
    EXPECT_EQ(s->nativeSize(), glm::vec2(20, 20));
    auto bad = Sprite::Make("nan", 2, 2, std::vector<std::uint8_t>(16, 0), {},
                            std::numeric_limits<float>::quiet_NaN());
    // A scale that is not a number falls back to 1, which keeps sizes divided by it finite.
    EXPECT_EQ(bad->pixelsPerUnit(), 1.0f);
}

TEST_F(UiDraw, PreserveAspectFitsTheSprite) {
    auto& img = *Box("avatar", {540, 960}, {400, 200}).GetComponent<Image>();
    img.sprite = Sprite::Solid("tall", 10, 20, 255, 255, 255);
    img.preserveAspect = true;
    const DrawItem* it = Item("avatar");
    ASSERT_NE(it, nullptr);
    // The box is 200 by 100 pixels and the sprite half as wide as it is tall, so height is the
    // limit: 100 high and 50 wide.
    EXPECT_NEAR(it->rect.width, 50, 1e-3f);
    EXPECT_NEAR(it->rect.height, 100, 1e-3f);
    EXPECT_EQ(it->sprite, img.sprite.get());
}

TEST_F(UiDraw, BestFitShrinksToTheRectAndMeasurerCanBeReplaced) {
    auto& rt = *ui::CreateElement("title", &canvas->gameObject()).GetComponent<RectTransform>();
    rt.sizeDelta = {300, 100};
    auto& t = rt.gameObject().AddComponent<Text>();
    t.text = "ABCDEFGHIJ";  // ten glyphs
    t.bestFit = true;
    t.minSize = 10;
    t.maxSize = 80;
    // Rather than naming a size, the test asks for the largest that fits: this one stays within
    // 300 units and the next does not. That holds whatever glyph widths the built-in measurer
    // assumes, as long as the answer is not cut off by minSize or maxSize.
    const int size = t.ResolvedFontSize();
    EXPECT_LE(Text::Measure(t.text, size, false).x, 300.0f);
    EXPECT_GT(Text::Measure(t.text, size + 1, false).x, 300.0f);

    {
        // Ten glyphs, each as wide as the font size: at 20 they take 200 units, and 300 units
        // allow exactly 30.
        Text::MeasurerScope wide([](std::string_view s, int fs, bool) {
            return glm::vec2(float(s.size() * size_t(fs)), float(fs));
        });
        t.fontSize = 20;
        EXPECT_FLOAT_EQ(t.preferredWidth(), 200.0f);
        EXPECT_EQ(t.ResolvedFontSize(), 30);
    }
    EXPECT_EQ(t.ResolvedFontSize(), size) << "the approximation again once the scope ended";
}

// Every glyph, the space included, one font size wide: widths are easy to count.
struct MonoMeasurer {
    // Replaces the text measurer for as long as the object lives, so a test must keep it in scope.
    // The width is that of the longest line, the height one font size per line: "ab\nabc" at size
    // 10 measures 30 by 20, and an empty string 0 by 10.
    Text::MeasurerScope scope{[](std::string_view s, int fs, bool) {
        float widest = 0;
        int lines = 1;
        size_t run = 0;
        for (char c : s) {
            if (c == '\n') {
                ++lines;
                run = 0;
                continue;
            }
            widest = std::max(widest, float(++run * size_t(fs)));
        }
        return glm::vec2(widest, float(lines * fs));
    }};
};

TEST(TextWrap, BreaksBetweenWordsWithinTheWidth) {
    MonoMeasurer mono;
    struct Case {
        const char* text;
        float width;
        const char* wrapped;
    };
    // At font size 1 a width is simply a number of glyphs. "one two" measures 7 and fits a width
    // of 7, so an exact fit does not break. The space at a break is replaced by the new line, not
    // kept.
    const Case cases[] = {
        {"one two three", 7, "one two\nthree"},
        {"one two three", 13, "one two three"},
        {"one two three", 3, "one\ntwo\nthree"},       // "three" is wider: a line of its own
        {"unbreakable word", 4, "unbreakable\nword"},  // no break inside a word
        {"a b\nc d", 3, "a b\nc d"},                   // the text's own breaks stay
        {"a b c d", 3, "a b\nc d"},
        {"one two", 0, "one two"},  // no rectangle: nothing to wrap to
        {"", 5, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text::Wrap(c.text, 1, false, c.width), c.wrapped) << c.text << " / " << c.width;
}

TEST_F(UiDraw, TextIsDrawnWrappedAndBestFitCountsTheWrappedLines) {
    MonoMeasurer mono;
    auto& rt = *ui::CreateElement("help", &canvas->gameObject()).GetComponent<RectTransform>();
    rt.sizeDelta = {200, 100};
    auto& t = rt.gameObject().AddComponent<Text>();
    t.text = "drag two equal units together";  // 29 glyphs, five words
    t.fontSize = 20;
    const DrawItem* it = Item("help");
    ASSERT_NE(it, nullptr);
    // 200 units at size 20 hold ten glyphs. "drag two" has 8 and "equal units" would need 11, so
    // every further word lands on its own line.
    EXPECT_EQ(it->text, "drag two\nequal\nunits\ntogether");

    // One line would have to shrink to 6; wrapped, 25 fits: four lines of at most 8 glyphs.
    t.bestFit = true;
    t.minSize = 4;
    t.maxSize = 40;
    // At 25 a line holds 200 / 25 = 8 glyphs and four lines are 100 high, so both dimensions are
    // used up; 26 would already need a height of 104.
    EXPECT_EQ(t.ResolvedFontSize(), 25);
    t.wrap = false;
    // On a single line the width decides: 200 / 29 is 6.9, rounded down to a whole size.
    EXPECT_EQ(t.ResolvedFontSize(), 6);
    EXPECT_EQ(Item("help")->text, t.text);
}

TEST_F(UiDraw, PopupPanelScalesInAndItsTweenDiesWithIt) {
    auto& panel = Box("panel", {540, 960}, {800, 800});
    // At scale zero the panel is not drawn at all, yet a tween can still bring it up from there.
    panel.transform().SetLocalScale({0, 0, 0});
    EXPECT_TRUE(Names().empty());
    int done = 0;
    ui::TweenScale(panel.transform(), {1, 1, 1}, 1.0f).SetEase(Ease::OutBack).OnComplete([&] {
        ++done;
    });
    world.Step();
    // A single frame already lifts the scale off zero, and with it the panel back into the list.
    EXPECT_EQ(Names(), V{"panel"});
    // A full second on top of the frame already run, so the tween is certainly over and the exact
    // end scale can be expected.
    world.StepSeconds(1.0f);
    EXPECT_EQ(panel.transform().localScale(), glm::vec3(1, 1, 1));
    EXPECT_EQ(done, 1);

    ui::TweenAnchoredPosX(panel, -1000, 0.5f);
    // Runs alongside the move. Once alpha reaches 0 the panel drops out of the list, wherever it
    // has moved to.
    ui::TweenAlpha(*panel.GetComponent<Image>(), 0.0f, 0.5f);
    world.StepSeconds(0.5f);
    EXPECT_EQ(panel.anchoredPosition.x, -1000);
    EXPECT_TRUE(Names().empty());

    ui::TweenScale(panel.transform(), {0, 0, 0}, 1.0f).OnComplete([&] { ++done; });
    world.Step();
    // Destroyed after one frame of a one-second tween. The tween has to end with its object: a
    // completion would raise done to 2, and a tween left running would write to a transform that
    // is gone.
    Destroy(panel.gameObject());
    world.StepSeconds(1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(world.runtime().tweens().ActiveCount(), 0u);
}
