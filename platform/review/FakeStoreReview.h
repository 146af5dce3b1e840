#pragma once
// Scriptable review service for tests: operations stay pending until the test ends them,
// oldest first.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/review/IStoreReview.h"

namespace platform::review {

class FakeStoreReview final : public IStoreReview {
public:
    // "AskForReview()" and "ShowReview(<id>)", in order.
    const std::vector<std::string>& Calls() const { return calls_; }
    std::size_t PendingRequests() const { return requests_.size(); }
    std::size_t PendingLaunches() const { return launches_.size(); }

    // Each returns false when nothing of that kind is pending.
    bool CompleteRequest();
    bool FailRequest(ReviewErrorCode code);
    bool CompleteLaunch();
    bool FailLaunch(ReviewErrorCode code);

    std::shared_ptr<ReviewAsk> AskForReview() override;
    std::shared_ptr<ReviewShow> ShowReview(const ReviewTicket& info) override;

private:
    std::vector<std::string> calls_;
    std::deque<std::shared_ptr<ReviewAsk>> requests_;
    std::deque<std::shared_ptr<ReviewShow>> launches_;
    std::uint64_t lastId_ = 0;
};

}  // namespace platform::review
