#pragma once
// A behaviour attached to a GameObject. The runtime calls the lifecycle hooks in the documented
// frame order (engine/core/Loop.cpp); every call goes through an exception boundary.
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

namespace di {
class Resolver;
}

class GameObject;
class Transform;
class Collider;
class Runtime;
class ObjectStore;

// The per-frame callbacks a component's class overrides, found when it is added, so the frame
// visits only the components that have them.
enum ComponentCallback : unsigned { kCallsUpdate = 1u << 0, kCallsLateUpdate = 1u << 1 };

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const { return *transform_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Declares what the component needs from the scene's container; runs before Awake.
    virtual void Inject(di::Resolver&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnTriggerEnter(Collider&) {}

    // Starts at once and runs to its first wait, as the engine's routines always have.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    // Runs fn after `seconds` of scaled time (never in the frame it was asked for).
    InvokeId Invoke(std::function<void()> fn, float seconds);
    void CancelInvoke(InvokeId id);
    void CancelInvoke();
    bool IsInvoking() const;

private:
    friend class GameObject;
    friend class Runtime;
    friend class ObjectStore;
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // the object's, which it keeps for life
    unsigned callbacks_ = kCallsUpdate | kCallsLateUpdate;
    bool isTransform_ = false;   // no lifecycle of its own
    std::uint32_t classId_ = 0;  // numbers the most-derived class
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    std::int64_t createdFrame_ = 0;
};

}  // namespace engine
