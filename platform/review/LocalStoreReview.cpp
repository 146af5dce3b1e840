/*
 * Grants review requests after a countdown that Tick advances, and lets a grant launch once. An id
 * enters the issued set when its request completes and leaves it in ShowReview. The open launch
 * stands for the dialog until Rate or Dismiss completes it.
 */
#include "platform/review/LocalStoreReview.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace platform::review {

// A negative or NaN delay becomes 0, which is granted at the next Tick and not inside
// AskForReview.
LocalStoreReview::LocalStoreReview(float requestSeconds)
    : requestSeconds_(requestSeconds > 0 ? requestSeconds : 0) {}

void LocalStoreReview::Tick(float dt) {
    // A NaN, infinite or negative step counts as 0, so requests with no delay left are still
    // granted.
    if (!(dt > 0) || !std::isfinite(dt)) dt = 0;
    for (PendingRequest& r : requests_) {
        r.remaining -= dt;
        if (r.remaining <= 0) {
            issued_.insert(++lastId_);
            r.op->Complete(ReviewTicket{lastId_});
        }
    }
    std::erase_if(requests_, [](const PendingRequest& r) { return r.op->IsDone(); });
}

std::shared_ptr<ReviewAsk> LocalStoreReview::AskForReview() {
    auto op = std::make_shared<ReviewAsk>();
    requests_.push_back({op, requestSeconds_});
    return op;
}

std::shared_ptr<ReviewShow> LocalStoreReview::ShowReview(const ReviewTicket& info) {
    auto op = std::make_shared<ReviewShow>();
    // Each grant launches once, as a store's would.
    if (issued_.erase(info.id) == 0) {
        op->Fail(ReviewErrorCode::InvalidReviewInfo);
    } else if (launch_) {
        op->Complete({});  // a dialog is up already: this launch shows nothing
    } else {
        launch_ = op;
    }
    return op;
}

void LocalStoreReview::CloseDialog() {
    if (!launch_) return;
    launch_->Complete({});
    launch_.reset();
}

void LocalStoreReview::Rate(int stars) {
    if (!launch_) return;
    lastRating_ = std::clamp(stars, 1, 5);
    engine::Log::Info("Review dialog: rated {0} of 5", *lastRating_);
    CloseDialog();
}

void LocalStoreReview::Dismiss() {
    if (!launch_) return;
    engine::Log::Info("Review dialog: dismissed");
    CloseDialog();
}

}  // namespace platform::review
