#pragma once
// Moves the scene camera between the setup view and the battle view: position and rotation
// together over one second, then the caller's completion. A move started during another runs
// alongside it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

class CameraController : public engine::Component {
public:
    static constexpr float kMoveDuration = 1.0f;

    // What the scene sets: the two camera poses and the camera to move.
    void ConfigureScene(engine::Transform* setupCamPoint, engine::Transform* battleCamPoint,
                        engine::Transform* camera);

    // onComplete may be empty. It runs once when the rotation has arrived, and never once the
    // camera or this controller has been destroyed.
    void ChangeToSetupCam(std::function<void()> onComplete = {});
    void ChangeToBattleCam(std::function<void()> onComplete = {});

private:
    void MoveCamera(engine::Transform* point, std::function<void()> onComplete);

    engine::Handle<engine::Transform> tfmSetupCamPoint;
    engine::Handle<engine::Transform> tfmBattleCamPoint;
    engine::Handle<engine::Transform> tfmCamera;
};
