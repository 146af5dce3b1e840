#pragma once
// The first scene's gate: half a second of game time, then it waits as long as the last network
// check found no internet, and loads the loading scene.
#include <any>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class CheckSceneManager : public engine::Component {
public:
    static constexpr float kStartDelay = 0.5f;
    static constexpr const char* kNextScene = "Loading";

    // The value is a bool: true while the internet is unreachable.
    void OnShowNetworkError(const std::any& value);
    bool IsNetworkErrorShown() const { return isNetworkErrorShown; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForNetwork();

    bool isNetworkErrorShown = false;
};
