/*
 * Puts the engine's services together as one world and makes that world the current one. Calls on
 * objects, routines and scenes are forwarded to the object store, the scheduler or the scene
 * director, so the rules for when a destroy, a delayed call or a load takes effect live there.
 * What is handled here is the list of per-phase systems, the lifetime of the services and the
 * pointer that the static facades go through.
 */
#include "engine/core/Runtime.h"

#include <stdexcept>

#include "engine/core/EngineContext.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/SafeCall.h"
#include "engine/core/SceneDirector.h"
#include "engine/core/Scheduler.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Runtime::Runtime()
    : tweens_(std::make_unique<TweenManager>()),
      scheduler_(std::make_unique<Scheduler>()),
      objects_(std::make_unique<ObjectStore>(*scheduler_, *tweens_)),
      scenes_(std::make_unique<SceneDirector>(*objects_)) {
    // current_ is a reference to engineContext.runtime, so it is set after Reset has run on that
    // same context.
    engineContext.Reset();
    current_ = this;
}

Runtime::~Runtime() {
    // Objects going away may still reach the runtime through the facades.
    Runtime* previous = current_;
    current_ = this;
    // Pending loads are dropped first. The store is then emptied while the scheduler and the
    // tweens still exist, because it calls on both as it frees.
    scenes_->Cancel();
    objects_->Clear();
    scheduler_->Clear();
    tweens_->Clear();
    objects_->DropInjector();
    // With runtimes A and then B created, destroying A puts B back as current, while destroying B
    // leaves none current, even if A still exists.
    current_ = previous == this ? nullptr : previous;
}

Runtime& Runtime::Current() {
    if (!current_) throw std::logic_error("no engine runtime is running");
    return *current_;
}

// ---------------------------------------------------------------- systems

int Runtime::AddSystem(Phase phase, SystemFn fn) {
    // Ids start at 1 and are not reused after a removal, so an old id can't remove a newer system.
    systems_.push_back({nextSystem_, phase, std::move(fn)});
    return nextSystem_++;
}

void Runtime::RemoveSystem(int id) {
    std::erase_if(systems_, [id](const System& s) { return s.id == id; });
}

void Runtime::RunSystems(Phase p) {
    // The size is read again on each pass, so a system added to this phase by a running one still
    // runs in the same call. Indexing also survives the reallocation that such an addition may
    // cause.
    for (size_t i = 0; i < systems_.size(); ++i) {
        if (systems_[i].phase != p) continue;
        auto fn = systems_[i].fn;  // a system may add or remove systems
        // A system that throws is logged and the ones after it still run.
        SafeCall("System", fn);
    }
}

// ---------------------------------------------------------------- objects

GameObject& Runtime::CreateObject(std::string name, GameObject* parent) {
    return objects_->CreateObject(std::move(name), parent);
}
GameObject& Runtime::Instantiate(const TemplateRef& tmpl, Transform* parent) {
    return objects_->Instantiate(tmpl, parent, std::nullopt);
}
GameObject& Runtime::Instantiate(const TemplateRef& tmpl, Transform* parent, glm::vec3 position,
                                 glm::quat rotation) {
    return objects_->Instantiate(tmpl, parent, std::make_pair(position, rotation));
}
void Runtime::Destroy(GameObject& go) {
    objects_->Destroy(go);
}
void Runtime::Destroy(Component& c) {
    objects_->Destroy(c);
}
void Runtime::Destroy(GameObject& go, float delaySeconds) {
    // A delay of 0 or less goes straight to the store. A delay of 2.5 waits in the scheduler,
    // measured on the scaled clock.
    if (delaySeconds <= 0) return objects_->Destroy(go);
    scheduler_->DestroyLater(go, delaySeconds);
}
void Runtime::DontDestroyOnLoad(GameObject& go) {
    objects_->DontDestroyOnLoad(go);
}
std::vector<GameObject*> Runtime::Roots() const {
    return objects_->Roots();
}
void Runtime::ForEachObject(const std::function<void(GameObject&)>& fn,
                            bool includeInactive) const {
    objects_->ForEachObject(fn, includeInactive);
}
void Runtime::OnComponentAdded(Component& c) {
    objects_->OnComponentAdded(c);
}
void Runtime::OnActiveChanged(GameObject& go, bool nowActive) {
    objects_->OnActiveChanged(go, nowActive);
}
void Runtime::SendApplicationFocus(bool focus) {
    objects_->SendApplicationFocus(focus);
}
void Runtime::SendApplicationPause(bool pause) {
    objects_->SendApplicationPause(pause);
}

// ---------------------------------------------------------------- routines

RoutineId Runtime::StartRoutine(Component& owner, Routine r) {
    // The routine's first step runs inside this call. An inactive or destroyed owner gets the id 0
    // and nothing starts.
    return scheduler_->StartRoutine(owner, std::move(r));
}
void Runtime::StopRoutine(RoutineId id) {
    scheduler_->StopRoutine(id);
}
void Runtime::StopRoutines(const Component& owner) {
    scheduler_->StopRoutines(owner);
}
size_t Runtime::RoutineCount() const {
    return scheduler_->RoutineCount();
}
InvokeId Runtime::Invoke(Component& owner, std::function<void()> fn, float seconds) {
    return scheduler_->Invoke(owner, std::move(fn), seconds);
}
void Runtime::CancelInvoke(InvokeId id) {
    scheduler_->CancelInvoke(id);
}
void Runtime::CancelInvokes(const Component& owner) {
    scheduler_->CancelInvokes(owner);
}
bool Runtime::IsInvoking(const Component& owner) const {
    return scheduler_->IsInvoking(owner);
}

// ---------------------------------------------------------------- scenes

void Runtime::RegisterScene(std::string name, std::function<void()> build) {
    scenes_->Register(std::move(name), std::move(build));
}
bool Runtime::HasScene(const std::string& name) const {
    return scenes_->Has(name);
}
void Runtime::LoadScene(const std::string& name) {
    scenes_->Load(name);
}
std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(const std::string& name) {
    return scenes_->LoadAsync(name);
}
const std::string& Runtime::activeScene() const {
    return scenes_->activeScene();
}
void Runtime::SetInjector(std::unique_ptr<Injector> injector) {
    // SceneDirector::LoadNow drops the injector just before it runs a builder, so one set before
    // the load would not be there for the new scene.
    objects_->SetInjector(std::move(injector));
}
Injector* Runtime::injector() const {
    return objects_->injector();
}
void Runtime::LoadSceneNow(const std::string& name) {
    scenes_->LoadNow(name);
}

}  // namespace engine
