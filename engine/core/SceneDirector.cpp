/*
 * Keeps the builders of scenes by name and swaps the active scene for another. Requests are only
 * recorded, one plain and one asynchronous at a time, and ApplyPending carries them out through
 * LoadNow, which frees the old scene's objects before it runs the new builder.
 */
#include "engine/core/SceneDirector.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/SafeCall.h"

namespace engine {

void SceneDirector::Register(std::string name, std::function<void()> build) {
    scenes_[std::move(name)] = std::move(build);
}

bool SceneDirector::Known(const std::string& name) const {
    if (scenes_.count(name)) return true;
    Log::Error("Scene '{0}' couldn't be loaded because it has not been registered", name);
    return false;
}

void SceneDirector::Load(const std::string& name) {
    // A later request replaces an earlier one, while an unknown name leaves the earlier one in
    // place.
    if (Known(name)) pendingScene_ = name;
}

std::shared_ptr<AsyncOperation> SceneDirector::LoadAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = name;
    if (!Known(name)) {
        // Reported as done so that code waiting on the operation does not wait forever; progress
        // stays 0.
        op->isDone = true;
        return op;
    }
    pendingAsync_ = op;
    return op;
}

void SceneDirector::LoadNow(const std::string& name) {
    if (!Known(name)) return;
    if (objects_.walking()) {
        // Freeing the scene now would pull objects from under the walk that asked for it.
        Log::Warning("Scene '{0}' was asked to load during a frame: it loads at the frame's end",
                     name);
        pendingScene_ = name;
        return;
    }
    for (auto* g : objects_.Roots())
        if (!g->persistent()) objects_.Destroy(*g);
    objects_.FreeDestroyed();
    objects_.DropInjector();
    activeScene_ = name;
    // A copy, so the function stays alive even if the builder registers this name again.
    auto build = scenes_.at(name);
    objects_.BeginSceneBatch();
    // A builder that throws is logged here, so the batch is still closed below.
    SafeCall("Scene " + name, build);
    objects_.EndSceneBatch();
}

void SceneDirector::AdvanceAsync() {
    if (!pendingAsync_) return;
    auto& op = *pendingAsync_;
    if (op.progress < 0.9f) {
        // Three calls give 0.3, 0.6 and 0.9, the fourth notes the permission to activate and the
        // fifth loads.
        op.progress = std::min(0.9f, op.progress + 0.3f);
        return;
    }
    if (!op.allowSceneActivation) {
        op.activationSeen_ = false;
        return;
    }
    if (!op.activationSeen_) {
        op.activationSeen_ = true;  // switch on a later frame than the one that allowed it
        return;
    }
    // The pending slot is emptied before the load, so an asynchronous load asked by the builder is
    // kept for later calls; this copy keeps the finished operation alive.
    auto keep = pendingAsync_;
    pendingAsync_.reset();
    LoadNow(keep->scene_);
    keep->progress = 1.0f;
    keep->isDone = true;
}

void SceneDirector::ApplyPending() {
    if (!pendingScene_.empty()) {
        // Taken out before loading, so a scene that its builder asks for waits for the next call.
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        pendingAsync_.reset();
        LoadNow(name);
    }
    AdvanceAsync();
}

void SceneDirector::Cancel() {
    pendingScene_.clear();
    pendingAsync_.reset();
}

}  // namespace engine
