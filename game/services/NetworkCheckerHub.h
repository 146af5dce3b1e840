#pragma once
// The blocking popup for a missing internet connection. A check that finds no internet opens
// it and stops the game's time; it stays until the player closes it while the internet is
// reachable again, and never closes by itself. The component sits on the popup object, which
// is inactive while the popup is closed.
#include <any>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

class NetworkCheckerHub : public engine::Component {
public:
    static constexpr float kScaleDuration = 0.5f;

    // What the scene sets: the panel that is scaled in and out (at scale 0 while closed).
    void ConfigureScene(engine::Transform* panel);

    void AddListener();
    // The same as AddListener.
    void RegisterEvent();
    // The value is a bool: true when the internet is unreachable.
    void OnNetworkError(const std::any& value);
    // The popup's button. Without internet nothing happens.
    void Close();
    void HideNetworkPopup();

    engine::Transform* Panel() const { return main.get(); }
    bool IsShowing() const { return isShowing; }
    float SavedTimeScale() const { return savedTimeScale; }

    void OnDestroy() override;

private:
    engine::Handle<engine::Transform> main;
    bool isShowing = false;
    float savedTimeScale = 1;
};
