#pragma once
// Timed work of the frame: routines, delayed calls and delayed destroys. The loop runs what is due
// once per frame, after Update; every step goes through an exception boundary.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class GameObject;
class ObjectStore;

class Scheduler {
public:
    RoutineId StartRoutine(Component& owner, Routine r);
    void StopRoutine(RoutineId id);
    void StopRoutines(const Component& owner);
    size_t RoutineCount() const;

    InvokeId Invoke(Component& owner, std::function<void()> fn, float seconds);
    void CancelInvoke(InvokeId id);
    void CancelInvokes(const Component& owner);
    bool IsInvoking(const Component& owner) const;

    void DestroyLater(GameObject& go, float delaySeconds);

    // Routines, then delayed calls, then delayed destroys that are due.
    void RunDue(ObjectStore& objects);
    void Clear();

private:
    struct RoutineEntry {
        RoutineId id;
        Handle<Component> owner;
        Routine routine;
        bool stopped = false;
        bool running = false;
    };
    struct InvokeEntry {
        InvokeId id;
        Handle<Component> owner;
        double due;
        std::int64_t frame;
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct DelayedDestroy {
        Handle<GameObject> target;
        double due;
    };

    void RunRoutines();
    void RunInvokes();
    void RunDestroys(ObjectStore& objects);
    // Steps a routine once; stops it when it ends or throws.
    static void Step(RoutineEntry& e);

    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::vector<InvokeEntry> invokes_;
    std::vector<DelayedDestroy> delayedDestroys_;
    RoutineId nextRoutine_ = 1;
    InvokeId nextInvoke_ = 1;
};

}  // namespace engine
