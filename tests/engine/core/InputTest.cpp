/*
 * Feeds pointer events into the static input queue and reads the state each BeginFrame makes of
 * it. Pushing changes nothing by itself; a frame has to begin first.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using engine::Input;

TEST(Input, PressAndReleaseBetweenFramesArriveOnConsecutiveFrames) {
    Input::Reset();
    Input::PushPress({10, 20});
    Input::PushMove({15, 25});
    Input::PushRelease({15, 25});
    // Takes the press only and leaves the move and release queued, so the position is still (10,
    // 20). Without that split a quick tap would never be seen as down.
    Input::BeginFrame();
    EXPECT_TRUE(Input::pointer().down);
    EXPECT_TRUE(Input::pointer().held);
    EXPECT_FALSE(Input::pointer().up);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(10, 20));
    Input::BeginFrame();
    EXPECT_FALSE(Input::pointer().down);
    EXPECT_FALSE(Input::pointer().held);
    EXPECT_TRUE(Input::pointer().up);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(15, 25));
    Input::BeginFrame();
    EXPECT_FALSE(Input::pointer().up);
    // Input is static, so the next test would otherwise inherit this pointer.
    Input::Reset();
}

TEST(Input, HeldStaysUntilReleaseAndMovesFollow) {
    Input::Reset();
    Input::PushPress({1, 1});
    Input::BeginFrame();
    Input::PushMove({5, 5});
    Input::BeginFrame();
    EXPECT_TRUE(Input::pointer().held);
    EXPECT_FALSE(Input::pointer().down);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(5, 5));
    Input::PushRelease({6, 6});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Input::Reset();
}
