/*
 * Checks a Camera's mapping between screen pixels and world points, its matrices, its rays and the
 * choice of the main camera. Each test builds cameras with MakeCamera in a fresh world and
 * compares one route with another, such as screen to world and back, or the matrices against
 * WorldToScreenPoint. Screen points hold x to the right and y down in pixels, with z as the depth
 * in front of the camera.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "tests/support/World.h"

using namespace engine;

namespace {

void ExpectVec(glm::vec3 got, glm::vec3 want, float tol) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

class WorldCamera : public ::testing::Test {
protected:
    // Above and behind the board, looking down at it, as a portrait game's camera sits.
    Camera& MakeCamera(const char* name = "cam", bool orthographic = false) {
        auto& go = GameObject::Create(name);
        go.transform().SetLocalPosition({1, 8, -6});
        // The position must be set first, since the direction to the target is worked out from
        // where the object stands.
        go.transform().LookAt({0, 0, 2});
        auto& cam = go.AddComponent<Camera>();
        cam.orthographic = orthographic;
        return cam;
    }
    tl::test::World world;  // a 540×960 screen, as every new runtime has
};

TEST_F(WorldCamera, ScreenAndWorldRoundTrip) {
    // The last point lies off the screen on both axes, so the mapping must not clamp to the
    // screen's edges.
    const std::vector<glm::vec3> points = {
        {270, 480, 10}, {0, 0, 0.5f}, {540, 960, 30}, {100, 850, 7.25f}, {-40, 1200, 3}};
    for (bool ortho : {false, true}) {
        Camera& cam = MakeCamera(ortho ? "ortho" : "persp", ortho);
        for (glm::vec3 p : points) {
            SCOPED_TRACE(testing::Message()
                         << (ortho ? "ortho " : "persp ") << p.x << "," << p.y << "," << p.z);
            glm::vec3 world = cam.ScreenToWorldPoint(p);
            // This tolerance is in pixels, while the depth check below is in world units.
            ExpectVec(cam.WorldToScreenPoint(world), p, 1e-2f);
            // The depth is measured along the view direction.
            glm::vec3 fromCam = world - cam.transform().position();
            EXPECT_NEAR(glm::dot(fromCam, cam.transform().forward()), p.z, 1e-4f);
        }
    }
}

TEST_F(WorldCamera, ScreenAxesPointRightAndDownAndTheCentreLooksAhead) {
    Camera& cam = MakeCamera();
    glm::vec3 eye = cam.transform().position();
    glm::vec3 ahead = eye + cam.transform().forward() * 10.0f;
    // The centre of a 540 by 960 screen is pixel (270, 480), and the depth comes back as z.
    ExpectVec(cam.WorldToScreenPoint(ahead), {270, 480, 10}, 1e-3f);
    glm::vec3 rightUp = ahead + cam.transform().right() + cam.transform().up();
    glm::vec3 s = cam.WorldToScreenPoint(rightUp);
    EXPECT_GT(s.x, 270.0f);
    EXPECT_LT(s.y, 480.0f);  // up in the world is up the screen: smaller y
    // A 60° vertical field: the top edge at depth d is d·tan 30° above the axis.
    glm::vec3 top = cam.ScreenToWorldPoint({270, 0, 10});
    // For d = 10 the expected height is 10 · tan 30° = 5.77.
    EXPECT_NEAR(glm::dot(top - ahead, cam.transform().up()), 10 * std::tan(glm::radians(30.0f)),
                1e-3f);
}

TEST_F(WorldCamera, MatricesAgreeWithTheScreenMapping) {
    for (bool ortho : {false, true}) {
        Camera& cam = MakeCamera(ortho ? "ortho" : "persp", ortho);
        // The product applies right to left: world to camera first, then camera to clip space.
        glm::mat4 vp = cam.projectionMatrix() * cam.worldToCameraMatrix();
        for (glm::vec3 w : {glm::vec3(0, 0, 0), glm::vec3(2, 1, 3), glm::vec3(-1, 0.5f, 5)}) {
            glm::vec4 clip = vp * glm::vec4(w, 1.0f);
            glm::vec3 ndc = glm::vec3(clip) / clip.w;
            glm::vec3 s = cam.WorldToScreenPoint(w);
            // Maps -1..1 onto the pixels. The y line is flipped because pixels count downwards: an
            // ndc.y of 1 gives row 0, and 0 gives row 480.
            EXPECT_NEAR((ndc.x + 1) * 0.5f * 540, s.x, 1e-2f);
            EXPECT_NEAR((1 - ndc.y) * 0.5f * 960, s.y, 1e-2f);
            // Strictly inside -1..1 means the point lies between the near and far planes.
            EXPECT_GT(ndc.z, -1.0f);
            EXPECT_LT(ndc.z, 1.0f);
        }
    }
}

TEST_F(WorldCamera, RayFromTheScreenCentreHitsWhatIsInFront) {
    Camera& cam = MakeCamera();
    auto& target = GameObject::Create("target");
    // This is the very point MakeCamera looks at, so the ray through the centre pixel must meet
    // it.
    target.transform().SetLocalPosition({0, 0, 2});
    target.AddComponent<BoxCollider>();
    Ray ray = cam.ScreenPointToRay({270, 480});
    ExpectVec(ray.direction, cam.transform().forward(), 1e-5f);
    // The ray starts on the near plane, not at the eye, so hit distances are counted from there.
    EXPECT_NEAR(glm::dot(ray.origin - cam.transform().position(), cam.transform().forward()),
                cam.nearClipPlane, 1e-5f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, 100.0f, LayerMask::Everything, hit));
    EXPECT_EQ(hit.gameObject, &target);
    // A pixel at the screen's corner misses it.
    EXPECT_FALSE(Physics::Raycast(cam.ScreenPointToRay({0, 0}), 100.0f, -1, hit));
}

TEST_F(WorldCamera, MainPrefersTheTaggedActiveCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = MakeCamera("first");
    Camera& tagged = MakeCamera("tagged");
    // With no tag in play the first camera made is chosen; below, the tag outweighs that order.
    EXPECT_EQ(Camera::main(), &first);
    tagged.gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), &tagged);
    tagged.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &first);
    first.SetEnabled(false);
    // The tagged camera is still inactive and the other is now disabled, so neither qualifies.
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(WorldCamera, DegenerateScreenAndSettingsStayFinite) {
    Camera& cam = MakeCamera();
    // A zero height would divide by zero in the aspect ratio, and a zero field of view has a zero
    // tangent.
    Screen::width = 0;
    Screen::height = 0;
    cam.fieldOfView = 0;
    cam.nearClipPlane = -1;
    glm::vec3 w = cam.ScreenToWorldPoint({10, 10, 5});
    // The depth here is 0, which a plain perspective divide would turn into infinity or NaN.
    glm::vec3 s = cam.WorldToScreenPoint(cam.transform().position());  // on the camera plane
    for (float v : {w.x, w.y, w.z, s.x, s.y, s.z}) EXPECT_TRUE(std::isfinite(v));
    glm::mat4 p = cam.projectionMatrix();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_TRUE(std::isfinite(p[i][j]));
}

}  // namespace
