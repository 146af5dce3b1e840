/*
 * Both public moves pass their target pose to MoveCamera, which starts one tween for position and
 * one for rotation with the same duration. The caller's completion hangs on the rotation tween
 * alone. The callbacks hold handles instead of raw pointers, because the camera or this controller
 * can be destroyed while a tween is still running.
 */
#include "game/gameplay/CameraController.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

void CameraController::ConfigureScene(engine::Transform* setupCamPoint,
                                      engine::Transform* battleCamPoint,
                                      engine::Transform* camera) {
    tfmSetupCamPoint = engine::Handle<engine::Transform>(setupCamPoint);
    tfmBattleCamPoint = engine::Handle<engine::Transform>(battleCamPoint);
    tfmCamera = engine::Handle<engine::Transform>(camera);
}

void CameraController::ChangeToSetupCam(std::function<void()> onComplete) {
    MoveCamera(tfmSetupCamPoint.get(), std::move(onComplete));
}

void CameraController::ChangeToBattleCam(std::function<void()> onComplete) {
    MoveCamera(tfmBattleCamPoint.get(), std::move(onComplete));
}

void CameraController::MoveCamera(engine::Transform* point, std::function<void()> onComplete) {
    engine::Transform* camera = tfmCamera.get();
    if (!camera || !point) {
        // The match waits for this completion, so it still comes, at the usual time.
        engine::Log::Error("CameraController: no camera or camera point to move to");
        // Keeps the caller's sequence going without a camera; an empty function is not scheduled.
        if (onComplete) Invoke(std::move(onComplete), kMoveDuration);
        return;
    }
    engine::TweenManager& tweens = engine::Runtime::Current().tweens();
    engine::Handle<engine::Transform> cam(camera);
    const engine::TargetId target = camera->GetInstanceID();

    // The destination is read once, at the start, so moving the point later does not redirect a
    // running move.
    tweens.To<glm::vec3>(
        target, [cam] { return cam ? cam->position() : glm::vec3(0.0f); },
        [cam](const glm::vec3& p) {
            if (cam) cam->SetPosition(p);
        },
        point->position(), kMoveDuration);

    // The pose's rotation as its parent holds it, applied as the camera's own.
    engine::TweenRef turn = tweens.To<glm::quat>(
        target, [cam] { return cam ? cam->rotation() : glm::quat(1, 0, 0, 0); },
        [cam](const glm::quat& q) {
            if (cam) cam->SetRotation(q);
        },
        point->localRotation(), kMoveDuration);
    // Both tweens are already running here; without a completion there is nothing more to attach.
    if (!onComplete) return;
    engine::Handle<CameraController> self(this);
    // The completion belongs to the caller and may throw, so it runs inside SafeCall, and only
    // while this controller is alive.
    turn.OnComplete([self, done = std::move(onComplete)] {
        if (self.alive()) engine::SafeCall("CameraController", done);
    });
}
