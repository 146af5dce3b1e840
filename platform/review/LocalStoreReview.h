#pragma once
// The review prompt for the running game: a "Rate this game" dialog held as state for the UI
// to draw. A request is granted after a short simulated delay; the launch ends when the player
// rates or dismisses the dialog.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/review/IStoreReview.h"

namespace platform::review {

class LocalStoreReview final : public IStoreReview {
public:
    static constexpr const char* kDialogTitle = "Rate this game";
    static constexpr float kRequestSeconds = 0.2f;

    explicit LocalStoreReview(float requestSeconds = kRequestSeconds);

    void Tick(float unscaledDeltaSeconds);

    bool IsDialogShowing() const { return launch_ != nullptr; }
    const char* DialogTitle() const { return kDialogTitle; }
    void Rate(int stars);  // clamped to 1..5; closes the dialog
    void Dismiss();
    std::optional<int> LastRating() const { return lastRating_; }

    std::shared_ptr<ReviewAsk> AskForReview() override;
    std::shared_ptr<ReviewShow> ShowReview(const ReviewTicket& info) override;

private:
    struct PendingRequest {
        std::shared_ptr<ReviewAsk> op;
        float remaining = 0;
    };

    void CloseDialog();

    float requestSeconds_;
    std::vector<PendingRequest> requests_;
    std::set<std::uint64_t> issued_;
    std::uint64_t lastId_ = 0;
    std::shared_ptr<ReviewShow> launch_;
    std::optional<int> lastRating_;
};

}  // namespace platform::review
