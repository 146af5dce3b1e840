#pragma once
// The objects of the running world: the root trees, the components in creation order (with the
// lists the frame walks), the lifecycle calls, the DI hook and the queue of destroyed objects.
// While any walk over the objects is under way (`walking()`), nothing is freed: a free asked in
// the middle waits for the end of the frame.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

class Scheduler;
class TweenManager;

class ObjectStore {
public:
    ObjectStore(Scheduler& scheduler, TweenManager& tweens);
    ~ObjectStore();
    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;

    // Holds frees back while a walk (the frame, an application event, a search) is running.
    class WalkGuard {
    public:
        explicit WalkGuard(const ObjectStore& s) : store_(s) { ++store_.walking_; }
        ~WalkGuard() { --store_.walking_; }
        WalkGuard(const WalkGuard&) = delete;
        WalkGuard& operator=(const WalkGuard&) = delete;

    private:
        const ObjectStore& store_;
    };
    bool walking() const { return walking_ > 0; }

    GameObject& CreateObject(std::string name, GameObject* parent);
    GameObject& Instantiate(const TemplateRef& tmpl, Transform* parent,
                            std::optional<std::pair<glm::vec3, glm::quat>> pose);
    void Destroy(GameObject& go);
    void Destroy(Component& c);
    void DontDestroyOnLoad(GameObject& go);
    std::vector<GameObject*> Roots() const;
    void ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const;
    std::vector<std::unique_ptr<GameObject>>& rootList() { return roots_; }

    void OnComponentAdded(Component& c);
    void OnActiveChanged(GameObject& go, bool nowActive);
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);

    // Lifecycle walks of the frame.
    void RunStarts();
    void RunUpdates(bool late);
    void SendApplicationFocus(bool focus);
    void SendApplicationPause(bool pause);

    // Destroys and frees every object (the runtime is going away).
    void Clear();
    // Frees what was destroyed; refused (left for the end of the frame) during a walk.
    void FreeDestroyed();

    // Scene building: the batch that makes a scene awakes only once its injector is in place.
    void BeginSceneBatch();
    void EndSceneBatch();
    void SetInjector(std::unique_ptr<Injector> injector);
    void DropInjector() { injector_.reset(); }
    Injector* injector() const { return injector_.get(); }

private:
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();
    void MarkDestroyed(GameObject& go);
    void MarkDestroyed(Component& c);
    void Register(Component& c);
    template <class F>
    void ForEachListening(F&& fn);

    Scheduler& scheduler_;
    TweenManager& tweens_;
    std::vector<std::unique_ptr<GameObject>> roots_;  // active scene and persistent ones
    // Creation order. Updates and LateUpdates walk only the components whose class has them.
    std::vector<Component*> registry_;
    std::vector<Component*> updates_;
    std::vector<Component*> lateUpdates_;
    std::vector<Component*> startQueue_;
    std::vector<Component*> startsRunning_;  // the queue being walked; kept for its memory
    std::vector<GameObject*> batchObjects_;
    int batchDepth_ = 0;
    bool sceneBuilding_ = false;
    bool injecting_ = false;
    mutable int walking_ = 0;
    std::vector<Handle<Object>> destroyQueue_;  // marked objects (GameObject or Component)
    std::unique_ptr<Injector> injector_;
    std::unique_ptr<Injector> nextInjector_;
};

}  // namespace engine
