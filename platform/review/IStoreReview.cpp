/*
 * Turns a review error code into the spelling of its enumerator.
 */
#include "platform/review/IStoreReview.h"

namespace platform::review {

std::string_view ToString(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::StoreNotFound:
            return "StoreNotFound";
        case ReviewErrorCode::RequestFailed:
            return "RequestFailed";
        case ReviewErrorCode::LaunchFailed:
            return "LaunchFailed";
        case ReviewErrorCode::InvalidReviewInfo:
            return "InvalidReviewInfo";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

}  // namespace platform::review
