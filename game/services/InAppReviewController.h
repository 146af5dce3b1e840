#pragma once
// Asks the store's in-app review to show its rating prompt. Keeps no state and never learns
// whether the player rated.
#include "engine/core/Routine.h"
#include "game/data/Singleton.h"

class InAppReviewController : public Utils::Singleton<InAppReviewController> {
public:
    // Starts the request and returns at once.
    void ReviewRequest();

private:
    engine::Routine RequestReviewRoutine();
};
