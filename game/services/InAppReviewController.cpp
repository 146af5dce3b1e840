#include "game/services/InAppReviewController.h"

#include <memory>

#include "game/services/Services.h"
#include "platform/review/IStoreReview.h"

void InAppReviewController::ReviewRequest() {
    StartRoutine(RequestReviewRoutine());
}

engine::Routine InAppReviewController::RequestReviewRoutine() {
    co_await engine::NextFrame{};
    std::shared_ptr<platform::review::IStoreReview> reviewManager = Services::Review();
    if (!reviewManager) co_return;
    std::shared_ptr<platform::review::ReviewAsk> requestFlowOperation =
        reviewManager->AskForReview();
    if (!requestFlowOperation) co_return;
    // The frame's shared pointers keep the operations alive; the waits capture plain pointers
    // because g++ 12 destroys non-trivial captures of a co_await temporary twice.
    co_await engine::WaitUntil{[op = requestFlowOperation.get()] { return op->IsDone(); }};
    if (requestFlowOperation->Error() != platform::review::ReviewErrorCode::NoError) co_return;
    std::shared_ptr<platform::review::ReviewShow> launchFlowOperation =
        reviewManager->ShowReview(requestFlowOperation->Result());
    if (!launchFlowOperation) co_return;
    co_await engine::WaitUntil{[op = launchFlowOperation.get()] { return op->IsDone(); }};
}
