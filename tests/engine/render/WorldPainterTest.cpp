/*
 * Checks the geometry that shapes, bars and lines turn into on a 540x960 view, without a real
 * renderer. Most tests place one object in the world, paint it into a fresh DrawList through a
 * View, and measure the resulting vertices in pixels against PixelsPerUnit at the object's depth.
 * PaintWorld is tested for the order of a whole scene, and RenderSystem for its choice of camera
 * and its frame count. The fixture's front view looks down +z from ten units away, where one unit
 * is about 83 pixels, and many of the expected sizes rest on that.
 */
#include <gtest/gtest.h>

#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fx/LineRenderer.h"
#include "engine/input/Input.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/WorldPainter.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

// Starts inside out, `lo` above `hi`, so the first vertex sets both corners. With no vertices the
// size stays hugely negative and fails a size check.
struct Bounds {
    glm::vec2 lo{1e9f}, hi{-1e9f};
    glm::vec2 size() const { return hi - lo; }
    glm::vec2 center() const { return (lo + hi) * 0.5f; }
};

Bounds BoundsOf(const DrawList& list, const WorldItem& item) {
    Bounds b;
    for (const DrawVertex& v : list.VerticesOf(item)) {
        b.lo = glm::min(b.lo, glm::vec2(v.x, v.y));
        b.hi = glm::max(b.hi, glm::vec2(v.x, v.y));
    }
    return b;
}

// A camera at `eye` looking at `target`, left-handed like the engine, 540x960 pixels.
View MakeView(glm::vec3 eye, glm::vec3 target, float fovDegrees = 60) {
    glm::mat4 view = glm::lookAtLH(eye, target, glm::vec3(0, 1, 0));
    glm::mat4 proj = glm::perspectiveLH_NO(glm::radians(fovDegrees), 540.0f / 960.0f, 0.3f, 100.0f);
    return View::Make(view, proj, {540, 960});
}

class WorldPainterTest : public ::testing::Test {
protected:
    ShapeRenderer& Shape(ShapeKind kind, glm::vec3 at, glm::vec3 size = glm::vec3(1)) {
        GameObject& go = GameObject::Create("shape");
        go.transform().SetPosition(at);
        auto& s = go.AddComponent<ShapeRenderer>();
        s.kind = kind;
        s.size = size;
        return s;
    }
    // Paints just the given shape into a new list, so its item is at index 0 even when the world
    // holds other shapes.
    DrawList Paint(const View& view, const ShapeRenderer& s) {
        DrawList list;
        paint::Shape(view, s, list);
        return list;
    }

    tl::test::World world;
    // Ten units in front of the camera on its axis.
    View front = MakeView({0, 0, -10}, {0, 0, 0});
};

}  // namespace

TEST_F(WorldPainterTest, ProjectsTheAxisToTheCentreWithYDownAndDepth) {
    // The centre is half of 540 by half of 960, and z is the distance along the view axis in world
    // units, here 10, not a normalised depth.
    auto c = front.Project({0, 0, 0});
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->x, 270, 1e-3);
    EXPECT_NEAR(c->y, 480, 1e-3);
    EXPECT_NEAR(c->z, 10, 1e-4);
    auto up = front.Project({0, 1, 0});
    auto right = front.Project({1, 0, 0});
    ASSERT_TRUE(up && right);
    EXPECT_LT(up->y, c->y);
    EXPECT_GT(right->x, c->x);                 // left-handed: +x is to the right looking down +z
    EXPECT_FALSE(front.Project({0, 0, -20}));  // behind the camera
    // One unit at depth 10 with a 60° view over 960 pixels.
    EXPECT_NEAR(front.PixelsPerUnit(10), 480.0f / std::tan(glm::radians(30.0f)) / 10.0f, 1e-2);
    // PixelsPerUnit(10) is 480 / tan 30° / 10, about 83.1, so the point one unit up lands near y =
    // 396.9.
    EXPECT_NEAR(480 - up->y, front.PixelsPerUnit(10), 0.5f);
}

TEST_F(WorldPainterTest, EachKindCoversItsProjectedSize) {
    const float ppu = front.PixelsPerUnit(10);
    // Sizes must be nearly flat in z where the tolerance is tight. A box one unit deep would have
    // its front face at depth 9.5 and look about 5% larger than at depth 10, which is more than
    // the 3% allowed.
    struct Case {
        ShapeKind kind;
        glm::vec3 size;
        glm::vec2 expectedPixels;  // width, height on screen
        float tolerance;
    } cases[] = {
        {ShapeKind::Sphere, glm::vec3(2), {2 * ppu, 2 * ppu}, 0.03f},
        {ShapeKind::Box, {2, 1, 0.01f}, {2 * ppu, ppu}, 0.03f},
        {ShapeKind::Capsule, {1, 3, 1}, {ppu, 3 * ppu}, 0.05f},
        {ShapeKind::Cylinder, {2, 1, 0.01f}, {2 * ppu, ppu}, 0.05f},
    };
    for (const Case& c : cases) {
        auto& s = Shape(c.kind, {0, 0, 0}, c.size);
        DrawList list = Paint(front, s);
        ASSERT_EQ(list.items().size(), 1u) << int(c.kind);
        Bounds b = BoundsOf(list, list.items()[0]);
        EXPECT_NEAR(b.size().x, c.expectedPixels.x, c.expectedPixels.x * c.tolerance)
            << int(c.kind);
        EXPECT_NEAR(b.size().y, c.expectedPixels.y, c.expectedPixels.y * c.tolerance)
            << int(c.kind);
        EXPECT_NEAR(b.center().x, 270, 2) << int(c.kind);
        EXPECT_NEAR(b.center().y, 480, 2) << int(c.kind);
        // The vertices are a plain triangle list, so a count not divisible by three would mean a
        // broken triangle.
        EXPECT_EQ(list.items()[0].vertexCount % 3, 0u);
    }
}

TEST_F(WorldPainterTest, QuadLiesOnTheGroundAndFollowsItsTransform) {
    // The tiny z offset keeps the view direction from being parallel to the up vector (0, 1, 0),
    // where lookAt has no defined sideways axis and yields NaN.
    View above = MakeView({0, 10, -0.001f}, {0, 0, 0});
    auto& cell = Shape(ShapeKind::Quad, {0, 0, 0}, {2, 0, 1});
    DrawList list = Paint(above, cell);
    ASSERT_EQ(list.items().size(), 1u);
    EXPECT_EQ(list.items()[0].layer, DrawLayer::Ground);
    EXPECT_EQ(list.items()[0].vertexCount, 6u);
    Bounds b = BoundsOf(list, list.items()[0]);
    float ppu = above.PixelsPerUnit(10);
    EXPECT_NEAR(b.size().x, 2 * ppu, 1);
    EXPECT_NEAR(b.size().y, 1 * ppu, 1);
    // Turned a quarter round, it is long the other way.
    cell.transform().SetEulerAngles({0, 90, 0});
    // The item comes from a second, identical painting, so its vertex range fits the first list
    // too. Both temporaries live until the end of the statement.
    b = BoundsOf(Paint(above, cell), Paint(above, cell).items()[0]);
    EXPECT_NEAR(b.size().x, 1 * ppu, 1);
    EXPECT_NEAR(b.size().y, 2 * ppu, 1);
}

TEST_F(WorldPainterTest, BoxShowsOnlyTheFacesTurnedToTheCamera) {
    auto& box = Shape(ShapeKind::Box, {0, 0, 0});
    EXPECT_EQ(Paint(front, box).items()[0].vertexCount, 6u);  // straight on: the front face
    // From here the +x, +y and -z faces are turned to the eye: three faces of two triangles each,
    // 3 * 6 = 18 vertices.
    View corner = MakeView({6, 6, -6}, {0, 0, 0});
    EXPECT_EQ(Paint(corner, box).items()[0].vertexCount, 18u);  // from a corner: three
}

TEST_F(WorldPainterTest, NothingForHiddenOrBehindTheCamera) {
    auto& hidden = Shape(ShapeKind::Sphere, {0, 0, 0});
    hidden.visible = false;
    EXPECT_TRUE(Paint(front, hidden).items().empty());
    auto& clear = Shape(ShapeKind::Box, {0, 0, 0});
    clear.color.a = 0;
    EXPECT_TRUE(Paint(front, clear).items().empty());
    // The camera stands at z = -10 and looks towards +z, so z = -30 is twenty units behind it for
    // each kind.
    for (ShapeKind k : {ShapeKind::Quad, ShapeKind::Box, ShapeKind::Sphere, ShapeKind::Capsule,
                        ShapeKind::Cylinder, ShapeKind::Disc})
        EXPECT_TRUE(Paint(front, Shape(k, {0, 0, -30})).items().empty()) << int(k);
}

TEST_F(WorldPainterTest, LabelSitsOnTheProjectedCentreAndScalesWithTheShape) {
    auto& near = Shape(ShapeKind::Sphere, {1, 0, 0});
    near.label = "3";
    auto& far = Shape(ShapeKind::Sphere, {1, 0, 10});
    far.label = "3";
    DrawList a = Paint(front, near), b = Paint(front, far);
    ASSERT_EQ(a.labels().size(), 1u);
    // An item refers to its label by index into labels().
    ASSERT_EQ(a.items()[0].label, 0);
    auto p = front.Project({1, 0, 0});
    EXPECT_NEAR(a.labels()[0].center.x, p->x, 1e-3);
    EXPECT_NEAR(a.labels()[0].center.y, p->y, 1e-3);
    EXPECT_EQ(a.labels()[0].text, "3");
    // The shapes are at depths 10 and 20, so the nearer label is twice as tall.
    EXPECT_NEAR(a.labels()[0].pixelHeight, 2 * b.labels()[0].pixelHeight, 0.5f);
}

TEST_F(WorldPainterTest, PaintersOrderGroundThenFarToNearThenBars) {
    View tilted = MakeView({0, 8, -8}, {0, 0, 0});
    auto& nearUnit = Shape(ShapeKind::Sphere, {0, 0.5f, -2});
    auto& farUnit = Shape(ShapeKind::Sphere, {0, 0.5f, 3});
    auto& ground = Shape(ShapeKind::Quad, {0, 0, 0}, {6, 0, 8});
    // Its centre is about 13.4 deep against 11.3 for the ground. Sorted purely far to near, the
    // cell would be painted first and buried under the ground.
    auto& cell = Shape(ShapeKind::Quad, {0, 0, 3}, {1, 0, 1});  // farther than the ground's centre
    cell.sortBias = 0.01f;
    auto& bar = nearUnit.gameObject().AddComponent<WorldBar>();
    bar.fill = 0.5f;
    nearUnit.color = Color(1, 0, 0);
    farUnit.color = Color(0, 0, 1);
    ground.color = Color(0.5f, 0.3f, 0.1f);
    cell.color = Color(0, 1, 0);

    DrawList list;
    PaintWorld(tilted, world.runtime(), list);
    // Two quads, two spheres and the bar, which is an item of its own although it shares the near
    // sphere's object.
    ASSERT_EQ(list.items().size(), 5u);
    auto bytes = [](const DrawVertex& v) { return std::array<int, 3>{v.r, v.g, v.b}; };
    auto colorOf = [&](size_t i) { return bytes(list.VerticesOf(list.items()[i])[0]); };
    EXPECT_EQ(colorOf(0), bytes(MakeVertex({}, ground.color)));  // the ground under the cell
    EXPECT_EQ(colorOf(1), bytes(MakeVertex({}, cell.color)));
    EXPECT_EQ(list.items()[2].layer, DrawLayer::Objects);
    EXPECT_GT(list.items()[2].depth, list.items()[3].depth);  // far sphere first
    // Comparing blue with red tells the spheres apart without relying on the exact shade of a
    // vertex.
    EXPECT_GT(colorOf(2)[2], colorOf(2)[0]);
    EXPECT_EQ(list.items()[4].layer, DrawLayer::Overlay);
}

TEST_F(WorldPainterTest, BarFillsFromTheLeftAndClampsItsFill) {
    auto& s = Shape(ShapeKind::Sphere, {0, 0, 0});
    auto& bar = s.gameObject().AddComponent<WorldBar>();
    // With no offset the bar sits at the sphere's centre, at depth 10, which the width check below
    // counts on.
    bar.offset = {0, 0, 0};
    bar.width = 2;
    // Fill is held to 0..1, so 2.0 draws a full bar, while -1, 0 and NaN draw the back alone. NaN
    // needs its own case because it fails every ordered comparison and can pass through a plain
    // clamp.
    struct Case {
        float fill;
        size_t rects;  // back, then fill if any
        float fillShare;
    } cases[] = {{0.5f, 2, 0.5f},
                 {2.0f, 2, 1.0f},
                 {-1.0f, 1, 0},
                 {std::numeric_limits<float>::quiet_NaN(), 1, 0},
                 {0.0f, 1, 0}};
    for (const Case& c : cases) {
        bar.fill = c.fill;
        DrawList list;
        paint::Bar(front, bar, list);
        ASSERT_EQ(list.items().size(), 1u);
        const WorldItem& item = list.items()[0];
        ASSERT_EQ(item.vertexCount, c.rects * 6) << c.fill;
        auto v = list.VerticesOf(item);
        // Vertices 0 and 2 lie on opposite sides of the back rectangle, as 6 and 8 do for the
        // fill. At fill 0.5 that is about 166 pixels against 83.
        float backWidth = v[2].x - v[0].x;
        EXPECT_NEAR(backWidth, 2 * front.PixelsPerUnit(10), 0.5f);
        if (c.rects == 2) {
            EXPECT_EQ(v[6].x, v[0].x);  // same left edge
            EXPECT_NEAR((v[8].x - v[6].x) / backWidth, c.fillShare, 1e-3) << c.fill;
        }
    }
}

TEST_F(WorldPainterTest, LineBecomesAStripOfItsWidth) {
    GameObject& go = GameObject::Create("line");
    auto& line = go.AddComponent<LineRenderer>();
    line.SetPositions({{-1, 0, 0}, {1, 0, 0}});
    line.startWidth = line.endWidth = 0.5f;
    DrawList list;
    paint::Line(front, line, list);
    ASSERT_EQ(list.items().size(), 1u);
    Bounds b = BoundsOf(list, list.items()[0]);
    // The strip ends at the given points: 2 units long is about 166 pixels, and 0.5 wide about 42,
    // with no room for caps.
    EXPECT_NEAR(b.size().x, 2 * front.PixelsPerUnit(10), 1);
    EXPECT_NEAR(b.size().y, 0.5f * front.PixelsPerUnit(10), 1);
}

TEST_F(WorldPainterTest, LowQualityUsesFewerSegments) {
    QualitySettings::SetQualityLevel(2);
    int high = paint::CircleSegments(100);
    QualitySettings::SetQualityLevel(0);
    int low = paint::CircleSegments(100);
    // Levels outside 0..2 are clamped to the nearest end, not ignored: 7 gives 2 and -1 gives 0.
    QualitySettings::SetQualityLevel(7);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    QualitySettings::SetQualityLevel(-1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_LT(low, high);
    EXPECT_GE(low, 8);
    EXPECT_EQ(QualitySettings::names[1], "Medium");
}

// What is drawn where must be where the pointer lands on it: the main camera's view agrees with
// its own WorldToScreenPoint.
TEST_F(WorldPainterTest, MainCameraViewAgreesWithTheCamerasScreenPoints) {
    // Screen is static and other tests change it, so the size is set here before any view is
    // built.
    Screen::width = 540;
    Screen::height = 960;
    // Without a camera tagged MainCamera there is no view, and callers get an empty result.
    EXPECT_FALSE(RenderSystem::MainCameraView());
    GameObject& cam = GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>().fieldOfView = 50;
    cam.transform().SetPosition({1, 9, -8});
    cam.transform().LookAt({0, 0, 0.5f});
    auto view = RenderSystem::MainCameraView();
    ASSERT_TRUE(view);
    const Camera& camera = *Camera::main();
    for (glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(-2, 0, 3), glm::vec3(2, 1, -3)}) {
        auto mine = view->Project(p);
        glm::vec3 theirs = camera.WorldToScreenPoint(p);
        ASSERT_TRUE(mine);
        EXPECT_NEAR(mine->x, theirs.x, 0.05f);
        EXPECT_NEAR(mine->y, theirs.y, 0.05f);
        // Both depths are distances in world units, and both y values count down from the top, so
        // they compare directly.
        EXPECT_NEAR(mine->z, theirs.z, 1e-3f);
    }
}

TEST_F(WorldPainterTest, RenderSystemDrawsOncePerFrameWhileEnabled) {
    NullRenderer renderer;
    RenderSystem render(world.runtime(), renderer);
    // Nothing calls the render system here; stepping the runtime is enough to draw one frame per
    // step.
    world.Step(3);
    EXPECT_EQ(renderer.frames(), 3);
    render.SetEnabled(false);
    world.Step(2);
    EXPECT_EQ(renderer.frames(), 3);
    // The capture has to exist before the failing call to see its error, which must name the path
    // that was not written.
    LogCapture log;
    EXPECT_FALSE(renderer.SaveScreenshot("/tmp/none.png"));
    EXPECT_TRUE(log.HasError("none.png"));
}
