#pragma once
// The running world. It owns the object store, the scheduler (routines, delayed calls, delayed
// destroys), the scene director and the systems the loop drives, and calls them in the frame
// order of Loop.cpp. One runtime is current at a time; the static facades (GameObject::Create,
// Destroy, SceneManager, ...) act on it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {

class TweenManager;
class Scheduler;
class ObjectStore;
class SceneDirector;

// Engine services that run at fixed points of the frame (see Loop.cpp for the order).
enum class Phase { Input, UiEvents, Services, Triggers, Animators, Render, Count };

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* TryCurrent() { return current_; }

    // ---- frame ----
    // One frame of the documented order; `unscaledDelta` is the real (or fixed) step.
    void Frame(float unscaledDelta);
    using SystemFn = std::function<void()>;
    // Returns an id for RemoveSystem. Systems of one phase run in the order added.
    int AddSystem(Phase phase, SystemFn fn);
    void RemoveSystem(int id);
    TweenManager& tweens() { return *tweens_; }

    // ---- objects ----
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Without a pose the new root keeps the local pose its template gave it (under `parent`);
    // with one, position and rotation are world values.
    GameObject& Instantiate(const TemplateRef& tmpl, Transform* parent = nullptr);
    GameObject& Instantiate(const TemplateRef& tmpl, Transform* parent, glm::vec3 position,
                            glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    void Destroy(GameObject& go);
    void Destroy(Component& c);
    void Destroy(GameObject& go, float delaySeconds);
    void DontDestroyOnLoad(GameObject& go);
    // Roots of the active scene, then the persistent ones; destroyed objects are skipped.
    std::vector<GameObject*> Roots() const;
    // Every object, depth first from each root; includeInactive also walks inactive subtrees.
    void ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachObject(
            [&](GameObject& g) {
                if (!found) found = g.GetComponent<T>();
            },
            includeInactive);
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachObject(
            [&](GameObject& g) {
                for (auto* c : g.GetComponents<T>()) out.push_back(c);
            },
            includeInactive);
        return out;
    }

    // ---- scenes ----
    void RegisterScene(std::string name, std::function<void()> build);
    bool HasScene(const std::string& name) const;
    // Takes effect at the end of the frame; an unknown name is a logged error.
    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    const std::string& activeScene() const;
    // Set by a scene's installer while the scene builds.
    void SetInjector(std::unique_ptr<Injector> injector);
    Injector* injector() const;
    // Builds a scene at once, between frames (start-up, tests). Asked during a frame, or while
    // the objects are being walked, it waits for the end of the frame like LoadScene.
    void LoadSceneNow(const std::string& name);

    // ---- application events ----
    void SendApplicationFocus(bool focus);
    void SendApplicationPause(bool pause);

    // ---- routines (used by Component) ----
    RoutineId StartRoutine(Component& owner, Routine r);
    void StopRoutine(RoutineId id);
    void StopRoutines(const Component& owner);
    InvokeId Invoke(Component& owner, std::function<void()> fn, float seconds);
    void CancelInvoke(InvokeId id);
    void CancelInvokes(const Component& owner);
    bool IsInvoking(const Component& owner) const;
    size_t RoutineCount() const;

    // ---- used by GameObject ----
    void OnComponentAdded(Component& c);
    void OnActiveChanged(GameObject& go, bool nowActive);

private:
    struct System {
        int id;
        Phase phase;
        SystemFn fn;
    };

    void RunSystems(Phase p);

    friend class Transform;
    friend class Component;
    static inline Runtime*& current_ = engineContext.runtime;

    // Declared in the order they depend on each other: the store stops routines and kills
    // tweens while it frees, and the director loads through the store.
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ObjectStore> objects_;
    std::unique_ptr<SceneDirector> scenes_;
    std::vector<System> systems_;
    int nextSystem_ = 1;
};

// Facades on the current runtime.
inline void Destroy(GameObject& go) {
    Runtime::Current().Destroy(go);
}
inline void Destroy(GameObject& go, float delay) {
    Runtime::Current().Destroy(go, delay);
}
inline void Destroy(Component& c) {
    Runtime::Current().Destroy(c);
}
inline void DontDestroyOnLoad(GameObject& go) {
    Runtime::Current().DontDestroyOnLoad(go);
}
inline GameObject& Instantiate(const TemplateRef& t, Transform* parent = nullptr) {
    return Runtime::Current().Instantiate(t, parent);
}
inline GameObject& Instantiate(const TemplateRef& t, Transform* parent, glm::vec3 pos,
                               glm::quat rot = glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
    return Runtime::Current().Instantiate(t, parent, pos, rot);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Runtime::Current().FindObjectOfType<T>(includeInactive);
}

struct SceneManager {
    static void LoadScene(const std::string& name) { Runtime::Current().LoadScene(name); }
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name) {
        return Runtime::Current().LoadSceneAsync(name);
    }
    static const std::string& GetActiveSceneName() { return Runtime::Current().activeScene(); }
};

}  // namespace engine
