#include "engine/core/Runtime.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Runtime::Runtime() : tweens_(std::make_unique<TweenManager>()) {
    current_ = this;
    Time::Reset();
    Input::Reset();
}

Runtime::~Runtime() {
    Runtime* previous = current_;
    current_ = this;
    pendingScene_.clear();
    pendingAsync_.reset();
    for (auto* g : Roots()) Destroy(*g);
    FreeDestroyed();
    roots_.clear();
    routines_.clear();
    invokes_.clear();
    tweens_->Clear();
    injector_.reset();
    current_ = previous == this ? nullptr : previous;
}

Runtime& Runtime::Current() {
    if (!current_) throw std::logic_error("no engine runtime is running");
    return *current_;
}

// ---------------------------------------------------------------- systems

int Runtime::AddSystem(Phase phase, SystemFn fn) {
    systems_.push_back({nextSystem_, phase, std::move(fn)});
    return nextSystem_++;
}

void Runtime::RemoveSystem(int id) {
    std::erase_if(systems_, [id](const System& s) { return s.id == id; });
}

void Runtime::RunSystems(Phase p) {
    for (size_t i = 0; i < systems_.size(); ++i) {
        if (systems_[i].phase != p) continue;
        auto fn = systems_[i].fn;  // a system may add or remove systems
        SafeCall("System", fn);
    }
}

// ---------------------------------------------------------------- objects

GameObject& Runtime::CreateObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(std::move(name));
    GameObject& g = *owned;
    g.parent_ = parent;
    if (parent)
        parent->children_.push_back(std::move(owned));
    else
        roots_.push_back(std::move(owned));
    if (batchDepth_ > 0) {
        g.awakeDeferred_ = true;
        batchObjects_.push_back(&g);
    }
    g.AddComponent<Transform>();
    return g;
}

void Runtime::Register(Component& c) {
    if (dynamic_cast<Transform*>(&c)) return;  // no lifecycle of its own
    c.createdFrame_ = Time::frameCount;
    registry_.push_back(&c);
}

void Runtime::OnComponentAdded(Component& c) {
    Register(c);
    GameObject& g = c.gameObject();
    if (dynamic_cast<Transform*>(&c)) return;
    if (g.awakeDeferred_) {
        if (injecting_ && injector_) SafeCall("Inject", [&] { injector_->InjectComponent(c); });
        return;
    }
    if (injector_) SafeCall("Inject", [&] { injector_->InjectComponent(c); });
    if (g.activeInHierarchy() && !c.IsDestroyed()) ActivateComponent(c);
}

void Runtime::ActivateComponent(Component& c) {
    if (c.IsDestroyed() || dynamic_cast<Transform*>(&c)) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        SafeCall("Awake", [&] { c.Awake(); });
    }
    if (c.enabled_ && !c.enabledCalled_ && !c.IsDestroyed() && c.gameObject().activeInHierarchy()) {
        c.enabledCalled_ = true;
        SafeCall("OnEnable", [&] { c.OnEnable(); });
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.push_back(&c);
        }
    }
}

void Runtime::DeactivateComponent(Component& c) {
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        SafeCall("OnDisable", [&] { c.OnDisable(); });
    }
    StopRoutines(c);
    CancelInvokes(c);
}

void Runtime::OnActiveChanged(GameObject& go, bool nowActive) {
    // Walk the subtree that changed; a child that is inactive itself keeps its state.
    std::vector<GameObject*> stack{&go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (g->IsDestroyed() || g->awakeDeferred_) continue;
        if (g != &go && !g->activeSelf_) continue;
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component& c = *g->components_[i];
            if (nowActive) {
                if (!g->activeInHierarchy()) break;  // a callback deactivated it again
                ActivateComponent(c);
            } else {
                DeactivateComponent(c);
            }
        }
        for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it)
            stack.push_back(it->get());
    }
}

void Runtime::EndBatch() {
    if (--batchDepth_ > 0) return;
    auto objects = std::move(batchObjects_);
    batchObjects_.clear();
    std::unordered_set<GameObject*> inBatch(objects.begin(), objects.end());
    // Objects stay deferred while they are injected, so a component the container adds to them
    // is injected at once but awakes with the rest of the batch.
    injecting_ = true;
    if (injector_ && !sceneBuilding_) {
        for (auto* g : objects)
            if (!inBatch.count(g->parent_) && !g->IsDestroyed())
                SafeCall("Inject", [&] { injector_->InjectTree(*g); });
    }
    if (sceneBuilding_) {
        sceneBuilding_ = false;
        if (injector_) {
            std::vector<GameObject*> sceneRoots;
            for (auto& r : roots_)
                if (!r->persistent_ && !r->IsDestroyed()) sceneRoots.push_back(r.get());
            SafeCall("Inject", [&] { injector_->InjectScene(sceneRoots); });
        }
    }
    injecting_ = false;
    for (auto* g : objects) g->awakeDeferred_ = false;
    // Every Awake of the batch runs before any of its Starts (those come next frame).
    for (auto* g : objects) {
        if (g->IsDestroyed() || !g->activeInHierarchy()) continue;
        for (size_t i = 0; i < g->components_.size(); ++i) {
            if (!g->activeInHierarchy()) break;
            ActivateComponent(*g->components_[i]);
        }
    }
}

GameObject& Runtime::Instantiate(const TemplateRef& tmpl, Transform* parent) {
    return InstantiateWithPose(tmpl, parent, std::nullopt);
}

GameObject& Runtime::Instantiate(const TemplateRef& tmpl, Transform* parent, glm::vec3 position,
                                 glm::quat rotation) {
    return InstantiateWithPose(tmpl, parent, std::make_pair(position, rotation));
}

GameObject& Runtime::InstantiateWithPose(const TemplateRef& tmpl, Transform* parent,
                                         std::optional<std::pair<glm::vec3, glm::quat>> pose) {
    BeginBatch();
    GameObject& root =
        CreateObject(tmpl ? tmpl->name : "(no template)", parent ? &parent->gameObject() : nullptr);
    root.fromTemplate_ = tmpl;
    if (!tmpl) Log::Error("Instantiate: no template");
    if (tmpl && tmpl->build) SafeCall("Instantiate " + tmpl->name, [&] { tmpl->build(root); });
    if (pose) {
        root.transform().SetPosition(pose->first);
        root.transform().SetRotation(pose->second);
    }
    EndBatch();
    return root;
}

void Runtime::MarkDestroyed(Component& c) {
    if (c.IsDestroyed()) return;
    c.destroyed_ = true;
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        SafeCall("OnDisable", [&] { c.OnDisable(); });
    }
    if (c.awoken_) SafeCall("OnDestroy", [&] { c.OnDestroy(); });
    StopRoutines(c);
    CancelInvokes(c);
    tweens_->Kill(c.GetInstanceID());
}

void Runtime::MarkDestroyed(GameObject& go) {
    std::vector<GameObject*> subtree{&go};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (auto& ch : subtree[i]->children_) subtree.push_back(ch.get());
    for (auto* g : subtree) g->destroyed_ = true;
    for (auto* g : subtree) {
        tweens_->Kill(g->GetInstanceID());
        for (size_t i = 0; i < g->components_.size(); ++i) MarkDestroyed(*g->components_[i]);
    }
}

void Runtime::Destroy(GameObject& go) {
    if (go.IsDestroyed()) return;
    MarkDestroyed(go);
    destroyQueue_.push_back(Handle<Object>(&go));
}

void Runtime::Destroy(Component& c) {
    if (c.IsDestroyed()) return;
    if (dynamic_cast<Transform*>(&c)) {
        Log::Error("Destroy: a Transform cannot be destroyed; destroy its GameObject");
        return;
    }
    MarkDestroyed(c);
    destroyQueue_.push_back(Handle<Object>(&c));
}

void Runtime::Destroy(GameObject& go, float delaySeconds) {
    if (delaySeconds <= 0) return Destroy(go);
    delayedDestroys_.push_back({Handle<GameObject>(&go), double(Time::time) + delaySeconds});
}

void Runtime::DontDestroyOnLoad(GameObject& go) {
    if (go.parent()) go.transform().SetParent(nullptr, true);
    go.persistent_ = true;
}

std::vector<GameObject*> Runtime::Roots() const {
    std::vector<GameObject*> out;
    for (auto& r : roots_)
        if (!r->IsDestroyed()) out.push_back(r.get());
    return out;
}

void Runtime::ForEachObject(const std::function<void(GameObject&)>& fn,
                            bool includeInactive) const {
    std::vector<GameObject*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (g->IsDestroyed() || (!includeInactive && !g->activeSelf_)) continue;
        fn(*g);
        for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it)
            stack.push_back(it->get());
    }
}

void Runtime::FreeDestroyed() {
    if (destroyQueue_.empty()) return;
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    std::unordered_set<Component*> dying;
    auto collect = [&](GameObject& g, auto& self) -> void {
        for (auto& c : g.components_) dying.insert(c.get());
        for (auto& ch : g.children_) self(*ch, self);
    };
    for (auto& h : queue) {
        Object* o = h.get();
        if (!o) continue;
        if (auto* g = dynamic_cast<GameObject*>(o))
            collect(*g, collect);
        else
            dying.insert(static_cast<Component*>(o));
    }
    std::erase_if(registry_, [&](Component* c) { return dying.count(c) > 0; });
    std::erase_if(startQueue_, [&](Component* c) { return dying.count(c) > 0; });
    for (auto& h : queue) {
        Object* o = h.get();
        if (!o) continue;  // freed with an ancestor
        if (auto* g = dynamic_cast<GameObject*>(o)) {
            auto& list = g->parent_ ? g->parent_->children_ : roots_;
            auto it = std::find_if(list.begin(), list.end(), [&](auto& u) { return u.get() == g; });
            if (it != list.end()) list.erase(it);
        } else {
            auto* c = static_cast<Component*>(o);
            auto& list = c->gameObject_->components_;
            auto it = std::find_if(list.begin(), list.end(), [&](auto& u) { return u.get() == c; });
            if (it != list.end()) list.erase(it);
        }
    }
}

// ---------------------------------------------------------------- routines

RoutineId Runtime::StartRoutine(Component& owner, Routine r) {
    if (!owner.isActiveAndEnabled()) {
        Log::Warning("Routine could not be started on '{0}': the object is inactive or destroyed",
                     owner.gameObject().name());
        return 0;
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutine_++;
    entry->owner = Handle<Component>(&owner);
    entry->routine = std::move(r);
    RoutineEntry* e = entry.get();
    routines_.push_back(std::move(entry));
    e->running = true;
    std::exception_ptr err;
    SafeCall("Routine", [&] { err = e->routine.Step(); });
    e->running = false;
    if (err) {
        SafeCall("Routine", [&] { std::rethrow_exception(err); });
        e->stopped = true;
    }
    if (e->routine.Done()) e->stopped = true;
    return e->id;
}

void Runtime::StopRoutine(RoutineId id) {
    for (auto& e : routines_)
        if (e->id == id) e->stopped = true;
}

void Runtime::StopRoutines(const Component& owner) {
    for (auto& e : routines_)
        if (e->owner.get() == &owner) e->stopped = true;
}

size_t Runtime::RoutineCount() const {
    size_t n = 0;
    for (auto& e : routines_) n += !e->stopped;
    return n;
}

InvokeId Runtime::Invoke(Component& owner, std::function<void()> fn, float seconds) {
    InvokeEntry e{nextInvoke_++, Handle<Component>(&owner),
                  double(Time::time) + std::max(0.0f, seconds), Time::frameCount, std::move(fn)};
    invokes_.push_back(std::move(e));
    return invokes_.back().id;
}

void Runtime::CancelInvoke(InvokeId id) {
    for (auto& e : invokes_)
        if (e.id == id) e.cancelled = true;
}

void Runtime::CancelInvokes(const Component& owner) {
    for (auto& e : invokes_)
        if (e.owner.get() == &owner) e.cancelled = true;
}

bool Runtime::IsInvoking(const Component& owner) const {
    for (auto& e : invokes_)
        if (!e.cancelled && e.owner.get() == &owner) return true;
    return false;
}

void Runtime::RunRoutines() {
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry* e = routines_[i].get();
        if (e->stopped) continue;
        Component* owner = e->owner.get();
        if (!owner || !owner->isActiveAndEnabled()) {
            e->stopped = true;
            continue;
        }
        bool ready = false;
        if (!SafeCall("Routine", [&] { ready = e->routine.Ready(); })) {
            e->stopped = true;
            continue;
        }
        if (!ready) continue;
        e->running = true;
        std::exception_ptr err = e->routine.Step();
        e->running = false;
        if (err) {
            SafeCall("Routine", [&] { std::rethrow_exception(err); });
            e->stopped = true;
        }
        if (e->routine.Done()) e->stopped = true;
    }
    std::erase_if(routines_,
                  [](const std::unique_ptr<RoutineEntry>& e) { return e->stopped && !e->running; });

    // Delayed calls that are due, earliest first; ties keep the order they were asked in.
    std::vector<size_t> due;
    for (size_t i = 0; i < invokes_.size(); ++i) {
        auto& e = invokes_[i];
        if (e.cancelled || Time::frameCount <= e.frame) continue;
        if (double(Time::time) + 1e-6 >= e.due) due.push_back(i);
    }
    std::stable_sort(due.begin(), due.end(),
                     [&](size_t a, size_t b) { return invokes_[a].due < invokes_[b].due; });
    std::vector<InvokeId> ids;
    for (size_t i : due) ids.push_back(invokes_[i].id);
    for (InvokeId id : ids) {
        auto it =
            std::find_if(invokes_.begin(), invokes_.end(), [&](auto& e) { return e.id == id; });
        if (it == invokes_.end() || it->cancelled) continue;
        it->cancelled = true;
        Component* owner = it->owner.get();
        if (!owner || !owner->isActiveAndEnabled()) continue;
        auto fn = std::move(it->fn);
        SafeCall("Invoke", fn);
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });

    for (size_t i = 0; i < delayedDestroys_.size(); ++i) {
        auto& d = delayedDestroys_[i];
        if (double(Time::time) + 1e-6 >= d.due) {
            if (auto* g = d.target.get()) Destroy(*g);
            d.target.reset();
        }
    }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.target; });
}

// ---------------------------------------------------------------- lifecycle phases

void Runtime::RunStarts() {
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (Component* c : queue) {
        if (c->IsDestroyed() || c->started_) continue;
        if (Time::frameCount <= c->createdFrame_ || !c->enabledCalled_) {
            startQueue_.push_back(c);  // waits until it is active, or for its next frame
            continue;
        }
        c->started_ = true;
        c->startQueued_ = false;
        SafeCall("Start", [&] { c->Start(); });
    }
}

void Runtime::RunUpdates(bool late) {
    const size_t n = registry_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = registry_[i];
        if (!c->started_ || !c->enabledCalled_ || c->IsDestroyed()) continue;
        if (late)
            SafeCall("LateUpdate", [&] { c->LateUpdate(); });
        else
            SafeCall("Update", [&] { c->Update(); });
    }
}

void Runtime::SendApplicationFocus(bool focus) {
    const size_t n = registry_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = registry_[i];
        if (c->enabledCalled_ && !c->IsDestroyed())
            SafeCall("OnApplicationFocus", [&] { c->OnApplicationFocus(focus); });
    }
}

void Runtime::SendApplicationPause(bool pause) {
    const size_t n = registry_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = registry_[i];
        if (c->enabledCalled_ && !c->IsDestroyed())
            SafeCall("OnApplicationPause", [&] { c->OnApplicationPause(pause); });
    }
}

// ---------------------------------------------------------------- scenes

void Runtime::RegisterScene(std::string name, std::function<void()> build) {
    scenes_[std::move(name)] = std::move(build);
}

void Runtime::LoadScene(const std::string& name) {
    if (!scenes_.count(name)) {
        Log::Error("Scene '{0}' couldn't be loaded because it has not been registered", name);
        return;
    }
    pendingScene_ = name;
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = name;
    if (!scenes_.count(name)) {
        Log::Error("Scene '{0}' couldn't be loaded because it has not been registered", name);
        op->isDone = true;
        return op;
    }
    pendingAsync_ = op;
    return op;
}

void Runtime::SetInjector(std::unique_ptr<Injector> injector) {
    if (sceneBuilding_)
        nextInjector_ = std::move(injector);
    else
        injector_ = std::move(injector);
}

void Runtime::LoadSceneNow(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        Log::Error("Scene '{0}' couldn't be loaded because it has not been registered", name);
        return;
    }
    for (auto* g : Roots())
        if (!g->persistent_) Destroy(*g);
    FreeDestroyed();
    injector_.reset();
    activeScene_ = name;
    auto build = it->second;
    sceneBuilding_ = true;
    BeginBatch();
    SafeCall("Scene " + name, build);
    injector_ = std::move(nextInjector_);
    EndBatch();
}

void Runtime::AdvanceAsync() {
    if (!pendingAsync_) return;
    auto& op = *pendingAsync_;
    if (op.progress < 0.9f) {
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
    auto keep = pendingAsync_;
    pendingAsync_.reset();
    LoadSceneNow(keep->scene_);
    keep->progress = 1.0f;
    keep->isDone = true;
}

void Runtime::ApplySceneLoad() {
    if (pendingScene_.empty()) return;
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    pendingAsync_.reset();
    LoadSceneNow(name);
}

void Runtime::EndOfFrame() {
    FreeDestroyed();
    ApplySceneLoad();
    AdvanceAsync();
}

}  // namespace engine
