#pragma once
// The store's in-app review: two asynchronous operations that the caller polls from a routine
// until IsDone. The service finishes an operation on the main thread.
#include <cstdint>
#include <memory>
#include <string_view>

namespace platform::review {

enum class ReviewErrorCode {
    NoError,
    StoreNotFound,
    RequestFailed,
    LaunchFailed,
    InvalidReviewInfo
};
std::string_view ToString(ReviewErrorCode code);

// Opaque proof of a granted request; only the service that issued it can launch with it.
struct ReviewTicket {
    std::uint64_t id = 0;
};

struct NoResult {};

template <class T>
class ReviewOperation {
public:
    bool IsDone() const { return done_; }
    ReviewErrorCode Error() const { return error_; }
    const T& Result() const { return result_; }  // a default T unless completed without error

    // Set by the service; the first ending wins.
    void Complete(T result) {
        if (done_) return;
        result_ = std::move(result);
        done_ = true;
    }
    void Fail(ReviewErrorCode code) {
        if (done_) return;
        error_ = code == ReviewErrorCode::NoError ? ReviewErrorCode::RequestFailed : code;
        done_ = true;
    }

private:
    bool done_ = false;
    ReviewErrorCode error_ = ReviewErrorCode::NoError;
    T result_{};
};

using ReviewAsk = ReviewOperation<ReviewTicket>;
using ReviewShow = ReviewOperation<NoResult>;

class IStoreReview {
public:
    IStoreReview() = default;
    IStoreReview(const IStoreReview&) = delete;
    IStoreReview& operator=(const IStoreReview&) = delete;
    virtual ~IStoreReview() = default;

    virtual std::shared_ptr<ReviewAsk> AskForReview() = 0;
    // Its result never tells whether the player rated.
    virtual std::shared_ptr<ReviewShow> ShowReview(const ReviewTicket& info) = 0;
};

}  // namespace platform::review
