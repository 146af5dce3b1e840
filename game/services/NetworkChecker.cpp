/*
 * Runs an endless routine that asks the reachability service and pushes the negated answer on the
 * event bus. Start keeps the object across scene loads, subscribes the popup and only then starts
 * the loop, so the popup is listening before the first check.
 */
#include "game/services/NetworkChecker.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/gameplay/EventBus.h"
#include "game/services/NetworkCheckerHub.h"
#include "game/services/Services.h"
#include "platform/reachability/IReachability.h"

void NetworkChecker::ConfigureScene(NetworkCheckerHub* hub) {
    _networkCheckerHub = engine::Handle<NetworkCheckerHub>(hub);
}

bool NetworkChecker::IsInternetReachable() {
    auto reachability = Services::Reachability();
    // A missing service counts as reachable, so the pushed value is then false and the popup stays
    // closed.
    return !reachability || reachability->IsInternetReachable();
}

void NetworkChecker::CheckNetwork() {
    // The payload must be a plain bool, because the popup casts it to exactly that type.
    EventBus::Push(GameEvent::ShowNetworkError, std::any(!IsInternetReachable()));
}

void NetworkChecker::Start() {
    engine::DontDestroyOnLoad(gameObject());
    if (NetworkCheckerHub* hub = _networkCheckerHub.get()) hub->AddListener();
    StartRoutine(CheckLoop());
}

engine::Routine NetworkChecker::CheckLoop() {
    // A wait never ends in the frame it began, so even a recheckTime of 0 checks once a frame.
    for (;;) {
        CheckNetwork();
        co_await engine::WaitForSecondsRealtime{recheckTime};
    }
}
