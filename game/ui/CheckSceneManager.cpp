/*
 * The event listener only records the latest network result in a flag, and the routine begun in
 * Start polls that flag, so a result that arrives during the start delay still counts.
 */
#include "game/ui/CheckSceneManager.h"

#include "engine/core/Runtime.h"
#include "game/gameplay/EventBus.h"

void CheckSceneManager::Awake() {
    EventBus::AddListener(GameEvent::ShowNetworkError, this,
                          &CheckSceneManager::OnShowNetworkError);
}

void CheckSceneManager::Start() {
    StartRoutine(WaitForNetwork());
}

void CheckSceneManager::OnDestroy() {
    EventBus::RemoveListener(GameEvent::ShowNetworkError, this,
                             &CheckSceneManager::OnShowNetworkError);
}

void CheckSceneManager::OnShowNetworkError(const std::any& value) {
    // The pointer form of any_cast gives null instead of throwing, so a value that is not a bool
    // leaves the flag as it was.
    if (const bool* unreachable = std::any_cast<bool>(&value)) isNetworkErrorShown = *unreachable;
}

engine::Routine CheckSceneManager::WaitForNetwork() {
    co_await engine::WaitForSeconds{kStartDelay};
    // Tested at once after the delay, then once a frame.
    while (isNetworkErrorShown) co_await engine::NextFrame{};
    engine::SceneManager::LoadScene(kNextScene);
}
