/*
 * Checks the camera's one-second moves between the setup and battle views and the callback that
 * may follow them. Time advances only through world.Step, and 64 steps make one second, so tests
 * can look at step 63 and step 64 separately. Further cases destroy the camera or the controller
 * midway, throw from the callback or leave out the camera. The closing test projects the board's
 * corners to the screen in both views.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "content/board/BoardContent.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/gameplay/Block.h"
#include "game/gameplay/BoardSetup.h"
#include "game/gameplay/CameraController.h"
#include "tests/support/GameWorld.h"

namespace {

using content::board::kBattleView;
using content::board::kSetupView;

bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-3f));
}
// A quaternion and its negative are the same rotation, so the sign of the dot product is dropped.
// For unit quaternions, a result close to 1 means equal.
bool Near(glm::quat a, glm::quat b) {
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f;
}

class CameraControllerTest : public ::testing::Test {
protected:
    tl::test::GameWorld world;
    // The order of these members matters: the rig has to be built before the next line
    // dereferences the main camera.
    CameraController& controller = content::board::BuildCameraRig();
    engine::Transform& camera = engine::Camera::main()->transform();
};

TEST_F(CameraControllerTest, BattleMoveArrivesInOneSecondWithoutACallback) {
    controller.ChangeToBattleCam();
    world.Step(32);
    // After 32 of 64 steps the camera must still be on its way, which rules out an instant jump.
    EXPECT_FALSE(Near(camera.position(), kBattleView.position));
    world.Step(32);
    EXPECT_TRUE(Near(camera.position(), kBattleView.position));
    EXPECT_TRUE(Near(camera.rotation(), glm::quat(glm::radians(kBattleView.euler))));
}

TEST_F(CameraControllerTest, CallbackRunsOnceAtOneSecond) {
    controller.ChangeToBattleCam();
    // Finishing the battle move first gives the way back a real distance to cover.
    world.Step(64);
    int calls = 0;
    controller.ChangeToSetupCam([&] { ++calls; });
    // One step short of the second the callback must not have run; the next step has to bring both
    // the arrival and the call.
    world.Step(63);
    EXPECT_EQ(calls, 0);
    world.Step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Near(camera.position(), kSetupView.position));
    EXPECT_TRUE(Near(camera.rotation(), glm::quat(glm::radians(kSetupView.euler))));
    // Two more seconds show that the finished move does not call again.
    world.Step(128);
    EXPECT_EQ(calls, 1);
}

TEST_F(CameraControllerTest, NoCallbackOnceTheCameraIsDestroyed) {
    int calls = 0;
    controller.ChangeToBattleCam([&] { ++calls; });
    world.Step(30);
    engine::Destroy(camera.gameObject());
    // The camera went at step 30 of 64, and these steps run well past the moment when the callback
    // would have been due.
    world.Step(100);
    EXPECT_EQ(calls, 0);
}

TEST_F(CameraControllerTest, NoCallbackOnceTheControllerIsDestroyed) {
    int calls = 0;
    controller.ChangeToBattleCam([&] { ++calls; });
    world.Step(30);
    // Here the camera survives and only the controller goes, which must cancel the callback just
    // the same.
    engine::Destroy(controller.gameObject());
    world.Step(100);
    EXPECT_EQ(calls, 0);
}

TEST_F(CameraControllerTest, AThrowingCallbackIsLoggedAndRunsOnce) {
    engine::LogCapture log;
    int calls = 0;
    controller.ChangeToBattleCam([&] {
        ++calls;
        // The exception has to be caught inside the step. If it escaped, the test would fail at
        // world.Step before reaching its checks.
        throw std::runtime_error("boom");
    });
    world.Step(100);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.HasError("boom"));
}

TEST(CameraControllerSeamTest, WithoutACameraTheCallbackStillComesAtOneSecond) {
    tl::test::GameWorld world;
    // No rig is built, so there is no main camera to move. The callback keeps its usual time, so a
    // caller that waits for it goes on, and the lack of a camera is logged as an error.
    auto& controller = engine::GameObject::Create("Cam").AddComponent<CameraController>();
    engine::LogCapture log;
    int calls = 0;
    controller.ChangeToBattleCam([&] { ++calls; });
    world.Step(63);
    EXPECT_EQ(calls, 0);
    world.Step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.HasError());
}

}  // namespace

namespace {

// Both views show the whole board on a portrait screen, the setup view with room to spare for
// the controls above and below it.
TEST(CameraViewsTest, TheWholeBoardIsOnScreenInBothViews) {
    tl::test::GameWorld world;
    BoardSetup& board = content::board::BuildBoard();
    CameraController& controller = content::board::BuildCameraRig();
    engine::Camera& camera = *engine::Camera::main();
    const glm::vec2 screen{float(engine::Screen::width), float(engine::Screen::height)};
    const float size = content::board::kCellSize;

    auto boardBounds = [&] {
        // The bounds start inside out, so the first projected point replaces both of them.
        glm::vec2 lo{1e9f}, hi{-1e9f};
        // The board is a flat rectangle, so its four corner cells are enough to bound the whole of
        // it on the screen.
        for (auto [r, c] : {std::pair{0, 0}, {0, 4}, {6, 0}, {6, 4}})
            for (glm::vec3 corner :
                 {glm::vec3(0, 0, 0), {size, 0, 0}, {0, 0, size}, {size, 0, size}}) {
                const glm::vec3 p = camera.WorldToScreenPoint(
                    board.GetBlock(r, c)->transform().TransformPoint(corner));
                // Depth must be positive, since a point behind the camera can still give screen
                // coordinates that look valid.
                EXPECT_GT(p.z, 0.0f);
                lo = glm::min(lo, glm::vec2(p));
                hi = glm::max(hi, glm::vec2(p));
            }
        return std::pair{lo, hi};
    };

    auto [setupLo, setupHi] = boardBounds();
    EXPECT_GT(setupLo.x, 0.0f);
    EXPECT_LT(setupHi.x, screen.x);
    // The setup view keeps 15% of the height free at the bottom and at the top: on a screen 1000
    // high the board must lie between 150 and 850.
    EXPECT_GT(setupLo.y, screen.y * 0.15f);
    EXPECT_LT(setupHi.y, screen.y * 0.85f);

    controller.ChangeToBattleCam();
    // The full 64 steps are needed, because bounds taken during the move would belong to neither
    // view.
    world.Step(64);
    auto [battleLo, battleHi] = boardBounds();
    EXPECT_GE(battleLo.x, 0.0f);
    EXPECT_LE(battleHi.x, screen.x);
    EXPECT_GT(battleLo.y, 0.0f);
    EXPECT_LT(battleHi.y, screen.y);
    // Closer than the setup view.
    EXPECT_GT(battleHi.x - battleLo.x, setupHi.x - setupLo.x);
}

}  // namespace
