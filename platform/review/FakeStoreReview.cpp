/*
 * Queues the operations it hands out and logs the asks and shows, so a test decides when and how
 * they end. The queues share their operations with the callers; an ending method settles the front
 * entry and drops it, and the caller's pointer still sees the outcome.
 */
#include "platform/review/FakeStoreReview.h"

#include "engine/core/Format.h"

namespace platform::review {

bool FakeStoreReview::CompleteRequest() {
    if (requests_.empty()) return false;
    // Pre-increment makes the first id 1, which leaves 0 to the default ticket.
    requests_.front()->Complete(ReviewTicket{++lastId_});
    requests_.pop_front();
    return true;
}

bool FakeStoreReview::FailRequest(ReviewErrorCode code) {
    if (requests_.empty()) return false;
    requests_.front()->Fail(code);
    requests_.pop_front();
    return true;
}

bool FakeStoreReview::CompleteLaunch() {
    if (launches_.empty()) return false;
    launches_.front()->Complete({});
    launches_.pop_front();
    return true;
}

bool FakeStoreReview::FailLaunch(ReviewErrorCode code) {
    if (launches_.empty()) return false;
    // NoError becomes LaunchFailed here, since Fail would replace it with RequestFailed.
    launches_.front()->Fail(code == ReviewErrorCode::NoError ? ReviewErrorCode::LaunchFailed
                                                             : code);
    launches_.pop_front();
    return true;
}

std::shared_ptr<ReviewAsk> FakeStoreReview::AskForReview() {
    calls_.push_back("AskForReview()");
    requests_.push_back(std::make_shared<ReviewAsk>());
    return requests_.back();
}

std::shared_ptr<ReviewShow> FakeStoreReview::ShowReview(const ReviewTicket& info) {
    calls_.push_back(engine::Format("ShowReview({0})", info.id));
    launches_.push_back(std::make_shared<ReviewShow>());
    return launches_.back();
}

}  // namespace platform::review
