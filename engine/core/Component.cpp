/*
 * Keeps the enabled flag in step with activation, and hands routines and delayed calls to the
 * current runtime. Starting work passes this component along as its owner, which is what lets the
 * stop-all and cancel-all forms find it again; the forms taking an id need no owner.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/Runtime.h"

namespace engine {

Component::~Component() = default;

bool Component::isActiveAndEnabled() const {
    return enabled_ && !IsDestroyed() && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // On an inactive object only the flag changes; isActiveAndEnabled reads it once the object is
    // active again.
    if (IsDestroyed() || !gameObject_ || !gameObject_->activeInHierarchy()) return;
    auto& rt = Runtime::Current();
    if (on)
        rt.objects_->ActivateComponent(*this);
    else
        rt.objects_->DeactivateComponent(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    return Runtime::Current().StartRoutine(*this, std::move(routine));
}
void Component::StopRoutine(RoutineId id) {
    Runtime::Current().StopRoutine(id);
}
void Component::StopAllRoutines() {
    Runtime::Current().StopRoutines(*this);
}
InvokeId Component::Invoke(std::function<void()> fn, float seconds) {
    return Runtime::Current().Invoke(*this, std::move(fn), seconds);
}
void Component::CancelInvoke(InvokeId id) {
    Runtime::Current().CancelInvoke(id);
}
void Component::CancelInvoke() {
    Runtime::Current().CancelInvokes(*this);
}
bool Component::IsInvoking() const {
    return Runtime::Current().IsInvoking(*this);
}

}  // namespace engine
