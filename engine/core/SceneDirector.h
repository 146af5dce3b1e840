#pragma once
// Scene registration and loading. A load asked with LoadScene (or LoadSceneAsync) takes effect at
// the end of a frame; LoadNow builds at once, unless the objects are being walked, in which case
// it too waits for the end of the frame.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Scene.h"

namespace engine {

class ObjectStore;

class SceneDirector {
public:
    explicit SceneDirector(ObjectStore& objects) : objects_(objects) {}

    void Register(std::string name, std::function<void()> build);
    bool Has(const std::string& name) const { return scenes_.count(name) > 0; }
    void Load(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadAsync(const std::string& name);
    void LoadNow(const std::string& name);
    const std::string& activeScene() const { return activeScene_; }

    // End of the frame: a pending load, then the progress of an asynchronous one.
    void ApplyPending();
    // Drops what is pending (the runtime is going away).
    void Cancel();

private:
    bool Known(const std::string& name) const;
    void AdvanceAsync();

    ObjectStore& objects_;
    std::map<std::string, std::function<void()>> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    std::shared_ptr<AsyncOperation> pendingAsync_;
};

}  // namespace engine
