#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/review/FakeStoreReview.h"
#include "platform/review/LocalStoreReview.h"

using namespace platform::review;
using testing::ElementsAre;

TEST(PlatformLocalReview, RequestThenLaunchShowsTheDialogUntilThePlayerAnswers) {
    LocalStoreReview review;
    auto request = review.AskForReview();
    // Half the request time leaves it pending; the next Tick brings the total to one and a half
    // times and ends it.
    review.Tick(LocalStoreReview::kRequestSeconds / 2);
    EXPECT_FALSE(request->IsDone());
    review.Tick(LocalStoreReview::kRequestSeconds);
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), ReviewErrorCode::NoError);

    auto launch = review.ShowReview(request->Result());
    EXPECT_TRUE(review.IsDialogShowing());
    EXPECT_STREQ(review.DialogTitle(), "Rate this game");
    review.Tick(60);
    EXPECT_FALSE(launch->IsDone());  // waits for the player
    // Out of range on purpose: 9 is stored as 5, the highest rating.
    review.Rate(9);
    EXPECT_TRUE(launch->IsDone());
    EXPECT_EQ(launch->Error(), ReviewErrorCode::NoError);
    EXPECT_FALSE(review.IsDialogShowing());
    EXPECT_EQ(review.LastRating(), 5);

    // A grant launches once; made-up info never does.
    auto again = review.ShowReview(request->Result());
    auto forged = review.ShowReview(ReviewTicket{999});
    // Both refusals can be read without a Tick, and neither opens the dialog.
    EXPECT_EQ(again->Error(), ReviewErrorCode::InvalidReviewInfo);
    EXPECT_EQ(forged->Error(), ReviewErrorCode::InvalidReviewInfo);
    EXPECT_FALSE(review.IsDialogShowing());
}

TEST(PlatformLocalReview, DismissEndsTheLaunchWithoutARating) {
    LocalStoreReview review;
    auto request = review.AskForReview();
    review.Tick(1);
    auto launch = review.ShowReview(request->Result());
    review.Dismiss();
    EXPECT_TRUE(launch->IsDone());
    // Dismissing is no error, so the launch result can't tell whether the player rated; only the
    // empty LastRating shows it here.
    EXPECT_EQ(launch->Error(), ReviewErrorCode::NoError);
    EXPECT_FALSE(review.LastRating());
}

TEST(PlatformFakeReview, TestEndsEachOperationEitherWay) {
    FakeStoreReview review;
    auto failed = review.AskForReview();
    auto granted = review.AskForReview();
    EXPECT_FALSE(failed->IsDone());
    EXPECT_TRUE(review.FailRequest(ReviewErrorCode::StoreNotFound));  // oldest first
    EXPECT_TRUE(review.CompleteRequest());
    // Nothing is pending any more, so the call reports false and leaves the two ended requests as
    // they are.
    EXPECT_FALSE(review.CompleteRequest());
    EXPECT_EQ(failed->Error(), ReviewErrorCode::StoreNotFound);
    EXPECT_EQ(granted->Error(), ReviewErrorCode::NoError);

    auto launch = review.ShowReview(granted->Result());
    // Unlike LocalStoreReview, the fake accepts the same ticket twice, so two launches can wait at
    // once and be ended differently.
    auto second = review.ShowReview(granted->Result());
    EXPECT_EQ(review.PendingLaunches(), 2u);
    EXPECT_TRUE(review.CompleteLaunch());
    EXPECT_TRUE(review.FailLaunch(ReviewErrorCode::LaunchFailed));
    EXPECT_TRUE(launch->IsDone());
    EXPECT_EQ(launch->Error(), ReviewErrorCode::NoError);
    EXPECT_EQ(second->Error(), ReviewErrorCode::LaunchFailed);
    EXPECT_THAT(review.Calls(),
                ElementsAre("AskForReview()", "AskForReview()", "ShowReview(1)", "ShowReview(1)"));
}
