/*
 * Holds routines, delayed calls and delayed destroys, and runs those that are due when RunDue is
 * called. Stopping or cancelling only sets a flag on an entry, and the Run methods erase flagged
 * entries after their walk, so callbacks may start, stop or cancel work while a list is being
 * walked. Owners are held through handles and looked up again just before their code runs.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Time.h"

namespace engine {

void Scheduler::Step(RoutineEntry& e) {
    // Keeps RunRoutines from erasing the entry while its body is still on the stack.
    e.running = true;
    std::exception_ptr err;
    SafeCall("Routine", [&] { err = e.routine.Step(); });
    e.running = false;
    if (err) {
        // Step hands back an exception from the routine as a value; throwing it again inside
        // SafeCall gets it logged like the others.
        SafeCall("Routine", [&] { std::rethrow_exception(err); });
        e.stopped = true;
    }
    if (e.routine.Done()) e.stopped = true;
}

RoutineId Scheduler::StartRoutine(Component& owner, Routine r) {
    if (!owner.isActiveAndEnabled()) {
        Log::Warning("Routine could not be started on '{0}': the object is inactive or destroyed",
                     owner.gameObject().name());
        // Ids start at 1, so 0 can't be confused with a started routine.
        return 0;
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutine_++;
    entry->owner = Handle<Component>(&owner);
    entry->routine = std::move(r);
    // The entry is on the heap, so this pointer holds even if the first step starts more routines
    // and the vector grows.
    RoutineEntry* e = entry.get();
    routines_.push_back(std::move(entry));
    Step(*e);
    return e->id;
}

void Scheduler::StopRoutine(RoutineId id) {
    for (auto& e : routines_)
        if (e->id == id) e->stopped = true;
}

void Scheduler::StopRoutines(const Component& owner) {
    for (auto& e : routines_)
        if (e->owner.get() == &owner) e->stopped = true;
}

size_t Scheduler::RoutineCount() const {
    size_t n = 0;
    for (auto& e : routines_) n += !e->stopped;
    return n;
}

InvokeId Scheduler::Invoke(Component& owner, std::function<void()> fn, float seconds) {
    // A negative delay counts as 0. The frame number is kept so that a call asked in frame 10 with
    // no delay runs in frame 11 at the earliest.
    InvokeEntry e{nextInvoke_++, Handle<Component>(&owner),
                  double(Time::time) + std::max(0.0f, seconds), Time::frameCount, std::move(fn)};
    invokes_.push_back(std::move(e));
    return invokes_.back().id;
}

void Scheduler::CancelInvoke(InvokeId id) {
    for (auto& e : invokes_)
        if (e.id == id) e.cancelled = true;
}

void Scheduler::CancelInvokes(const Component& owner) {
    for (auto& e : invokes_)
        if (e.owner.get() == &owner) e.cancelled = true;
}

bool Scheduler::IsInvoking(const Component& owner) const {
    for (auto& e : invokes_)
        if (!e.cancelled && e.owner.get() == &owner) return true;
    return false;
}

void Scheduler::DestroyLater(GameObject& go, float delaySeconds) {
    delayedDestroys_.push_back({Handle<GameObject>(&go), double(Time::time) + delaySeconds});
}

void Scheduler::RunDue(ObjectStore& objects) {
    RunRoutines();
    RunInvokes();
    RunDestroys(objects);
}

void Scheduler::RunRoutines() {
    // Routines started during the walk wait for the next frame.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry* e = routines_[i].get();
        if (e->stopped) continue;
        Component* owner = e->owner.get();
        if (!owner || !owner->isActiveAndEnabled()) {
            // An inactive owner ends the routine for good; it does not resume when the owner is
            // active again.
            e->stopped = true;
            continue;
        }
        bool ready = false;
        if (!SafeCall("Routine", [&] { ready = e->routine.Ready(); })) {
            e->stopped = true;
            continue;
        }
        if (ready) Step(*e);
    }
    std::erase_if(routines_,
                  [](const std::unique_ptr<RoutineEntry>& e) { return e->stopped && !e->running; });
}

void Scheduler::RunInvokes() {
    // Earliest first; ties keep the order they were asked in.
    std::vector<size_t> due;
    for (size_t i = 0; i < invokes_.size(); ++i) {
        auto& e = invokes_[i];
        if (e.cancelled || Time::frameCount <= e.frame) continue;
        // The margin absorbs rounding: a call due at 1.0 runs when the clock reads 0.9999995.
        if (double(Time::time) + 1e-6 >= e.due) due.push_back(i);
    }
    // Dues of 2.0, 1.5 and 2.0 for ids 5, 6 and 7 run as 6, 5, 7.
    std::stable_sort(due.begin(), due.end(),
                     [&](size_t a, size_t b) { return invokes_[a].due < invokes_[b].due; });
    std::vector<InvokeId> ids;
    // A callback may add calls and move the vector's contents, so the walk goes by id and searches
    // again each time.
    for (size_t i : due) ids.push_back(invokes_[i].id);
    for (InvokeId id : ids) {
        auto it =
            std::find_if(invokes_.begin(), invokes_.end(), [&](auto& e) { return e.id == id; });
        if (it == invokes_.end() || it->cancelled) continue;
        // Set before the call, so the entry runs once and IsInvoking no longer counts it inside
        // its own callback. A call whose owner is inactive at this point is dropped, not
        // postponed.
        it->cancelled = true;
        Component* owner = it->owner.get();
        if (!owner || !owner->isActiveAndEnabled()) continue;
        // Moved out because the entry itself may be relocated while the function runs.
        auto fn = std::move(it->fn);
        SafeCall("Invoke", fn);
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

void Scheduler::RunDestroys(ObjectStore& objects) {
    for (size_t i = 0; i < delayedDestroys_.size(); ++i) {
        auto& d = delayedDestroys_[i];
        if (double(Time::time) + 1e-6 >= d.due) {
            if (auto* g = d.target.get()) objects.Destroy(*g);
            // The empty handle marks the entry as spent for the erase below.
            d.target.reset();
        }
    }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.target; });
}

// Drops everything without running it. The id counters go on, so ids given out earlier are not
// used again.
void Scheduler::Clear() {
    routines_.clear();
    invokes_.clear();
    delayedDestroys_.clear();
}

}  // namespace engine
