/*
 * Steps a review request through its two stages: asking the service, then showing the review once
 * that request has succeeded. The fake service answers only when a test tells it to, so each wait
 * can be held open.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/services/InAppReviewController.h"
#include "tests/support/ServiceWorld.h"

using platform::review::ReviewErrorCode;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class InAppReviewControllerTest : public ::testing::Test {
protected:
    tl::test::ServiceWorld world;
    // Spawned from world, which must stay declared above it.
    InAppReviewController& review = world.Spawn<InAppReviewController>("Review");
};

TEST_F(InAppReviewControllerTest, LaunchesTheFlowOnceAfterASuccessfulRequest) {
    review.ReviewRequest();
    EXPECT_THAT(world.review->Calls(), IsEmpty());
    // ReviewRequest alone calls nothing; the service is asked during the next step.
    world.Step();
    EXPECT_THAT(world.review->Calls(), ElementsAre("AskForReview()"));
    // Further steps without an answer must not launch anything.
    world.Step(3);
    EXPECT_EQ(world.review->PendingLaunches(), 0u);

    ASSERT_TRUE(world.review->CompleteRequest());
    world.Step(3);
    ASSERT_EQ(world.review->Calls().size(), 2u);
    // Tests the prefix only, leaving the argument open.
    EXPECT_EQ(world.review->Calls()[1].rfind("ShowReview(", 0), 0u);
    EXPECT_TRUE(world.review->CompleteLaunch());
    world.Step(3);
    EXPECT_EQ(world.review->Calls().size(), 2u);
}

TEST_F(InAppReviewControllerTest, AFailedRequestEndsSilently) {
    engine::LogCapture log;
    review.ReviewRequest();
    world.Step();
    ASSERT_TRUE(world.review->FailRequest(ReviewErrorCode::RequestFailed));
    world.Step(5);
    EXPECT_THAT(world.review->Calls(), ElementsAre("AskForReview()"));
    EXPECT_THAT(log.Lines(), IsEmpty());
}

}  // namespace
