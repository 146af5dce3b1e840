/*
 * Carries components through their life: registered, injected, awoken, enabled, started, updated,
 * then marked destroyed and later freed. Inside a batch, activation is held back until the
 * outermost EndBatch, which injects first and awakes after. Destruction has two stages: marking
 * runs OnDisable and OnDestroy at once, while FreeDestroyed releases the memory and purges the raw
 * pointers kept in the walk lists. The flags awoken_, enabledCalled_ and started_ are set before
 * the callback they stand for, so a callback that re-enters the store does not trigger it twice.
 */
#include "engine/core/ObjectStore.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {

ObjectStore::ObjectStore(Scheduler& scheduler, TweenManager& tweens)
    : scheduler_(scheduler), tweens_(tweens) {}

ObjectStore::~ObjectStore() {
    Clear();
}

void ObjectStore::Clear() {
    for (auto* g : Roots()) Destroy(*g);
    // Without this reset FreeDestroyed would refuse and leave the whole queue in place.
    walking_ = 0;  // the world is going away: no walk can still be under way
    FreeDestroyed();
    roots_.clear();
}

// ---------------------------------------------------------------- creation

GameObject& ObjectStore::CreateObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(std::move(name));
    GameObject& g = *owned;
    g.parent_ = parent;
    g.RefreshActiveInHierarchy();
    if (parent)
        parent->children_.push_back(std::move(owned));
    else
        roots_.push_back(std::move(owned));
    // The flag makes OnComponentAdded and OnActiveChanged leave the object alone until EndBatch,
    // which handles the collected objects in creation order.
    if (batchDepth_ > 0) {
        g.awakeDeferred_ = true;
        batchObjects_.push_back(&g);
    }
    g.AddComponent<Transform>();
    return g;
}

void ObjectStore::Register(Component& c) {
    // RunStarts compares this with the current frame to keep a Start out of the frame that created
    // the component.
    c.createdFrame_ = Time::frameCount;
    registry_.push_back(&c);
    if (c.callbacks_ & kCallsUpdate) updates_.push_back(&c);
    if (c.callbacks_ & kCallsLateUpdate) lateUpdates_.push_back(&c);
}

void ObjectStore::OnComponentAdded(Component& c) {
    if (c.isTransform_) return;
    Register(c);
    GameObject& g = c.gameObject();
    // No Awake yet: EndBatch activates the component later. Before injection begins it needs no
    // injection here either, because the pass over the tree or scene is still to come.
    if (g.awakeDeferred_) {
        if (injecting_ && injector_) SafeCall("Inject", [&] { injector_->InjectComponent(c); });
        return;
    }
    if (injector_) SafeCall("Inject", [&] { injector_->InjectComponent(c); });
    if (g.activeInHierarchy() && !c.IsDestroyed()) ActivateComponent(c);
}

void ObjectStore::ActivateComponent(Component& c) {
    if (c.IsDestroyed() || c.isTransform_) return;
    // Awake runs once, even for a disabled component, as long as its object is active; OnEnable
    // below also needs enabled_.
    if (!c.awoken_) {
        c.awoken_ = true;
        SafeCall("Awake", [&] { c.Awake(); });
    }
    // Tested after Awake because Awake may have disabled or destroyed the component or deactivated
    // its object.
    if (c.enabled_ && !c.enabledCalled_ && !c.IsDestroyed() && c.gameObject().activeInHierarchy()) {
        c.enabledCalled_ = true;
        SafeCall("OnEnable", [&] { c.OnEnable(); });
        // startQueued_ stays set while the component waits in the queue, so disabling and enabling
        // it again before its Start adds no second entry.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.push_back(&c);
        }
    }
}

void ObjectStore::DeactivateComponent(Component& c) {
    // OnDisable only answers an earlier OnEnable. Routines and invokes are stopped afterwards, so
    // those that OnDisable itself starts are dropped too.
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        SafeCall("OnDisable", [&] { c.OnDisable(); });
    }
    scheduler_.StopRoutines(c);
    scheduler_.CancelInvokes(c);
}

void ObjectStore::OnActiveChanged(GameObject& go, bool nowActive) {
    // Walk the subtree that changed; a child that is inactive itself keeps its state.
    WalkGuard guard(*this);
    // An explicit stack gives parent-first order; pushing children in reverse makes the first
    // sibling come off first. The guard keeps these raw pointers valid while callbacks destroy
    // objects.
    std::vector<GameObject*> stack{&go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (g->IsDestroyed() || g->awakeDeferred_) continue;
        // The starting object is exempt: when it has just been deactivated its own activeSelf_ is
        // false, yet it must still be processed.
        if (g != &go && !g->activeSelf_) continue;
        // Indexed, with the size read again each round, because a callback may add components and
        // reallocate the vector.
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

void ObjectStore::EndBatch() {
    // Nested batches only lower the count. With a depth of 2, the inner end leaves 1 and returns;
    // the outer end reaches 0 and does the work for both.
    if (--batchDepth_ > 0) return;
    WalkGuard guard(*this);
    // Taken out of the member first, since an Instantiate called from an Awake below opens a batch
    // of its own and fills batchObjects_ again.
    auto objects = std::move(batchObjects_);
    batchObjects_.clear();
    std::unordered_set<GameObject*> inBatch(objects.begin(), objects.end());
    // Objects stay deferred while they are injected, so a component the container adds to them
    // is injected at once but awakes with the rest of the batch.
    injecting_ = true;
    // Only the topmost objects of the batch are passed on, as InjectTree is given a whole tree. An
    // object whose parent is also in the batch is skipped here.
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
    // Cleared on the whole batch before the first Awake, so a component that one object's Awake
    // adds to a later object is activated normally instead of being held back.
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

GameObject& ObjectStore::Instantiate(const TemplateRef& tmpl, Transform* parent,
                                     std::optional<std::pair<glm::vec3, glm::quat>> pose) {
    // The batch delays every Awake until the template is built and the pose applied, so Awake
    // already sees the final position and rotation. A null template logs an error and still yields
    // an object, because callers receive a reference.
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

// From here until the batch ends, SetInjector stores into nextInjector_ and leaves the current
// injector in use.
void ObjectStore::BeginSceneBatch() {
    sceneBuilding_ = true;
    BeginBatch();
}

void ObjectStore::EndSceneBatch() {
    // Must precede EndBatch, which injects the scene with injector_. If no injector was set during
    // the build, this leaves injector_ null and the scene is not injected.
    injector_ = std::move(nextInjector_);
    EndBatch();
}

void ObjectStore::SetInjector(std::unique_ptr<Injector> injector) {
    if (sceneBuilding_)
        nextInjector_ = std::move(injector);
    else
        injector_ = std::move(injector);
}

// ---------------------------------------------------------------- destruction

void ObjectStore::MarkDestroyed(Component& c) {
    // Marking first makes a Destroy of the same component from its own callbacks a no-op. A
    // component that never awoke gets no OnDestroy. Scheduler and tween cleanup comes last, to
    // catch work the callbacks started.
    if (c.IsDestroyed()) return;
    c.destroyed_ = true;
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        SafeCall("OnDisable", [&] { c.OnDisable(); });
    }
    if (c.awoken_) SafeCall("OnDestroy", [&] { c.OnDestroy(); });
    scheduler_.StopRoutines(c);
    scheduler_.CancelInvokes(c);
    tweens_.Kill(c.GetInstanceID());
}

void ObjectStore::MarkDestroyed(GameObject& go) {
    std::vector<GameObject*> subtree{&go};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (auto& ch : subtree[i]->children_) subtree.push_back(ch.get());
    // The whole subtree is marked before any callback runs, so an OnDestroy that looks at a parent
    // or child finds alive() false, although get() still returns it.
    for (auto* g : subtree) g->destroyed_ = true;
    for (auto* g : subtree) {
        tweens_.Kill(g->GetInstanceID());
        for (size_t i = 0; i < g->components_.size(); ++i) MarkDestroyed(*g->components_[i]);
    }
}

void ObjectStore::Destroy(GameObject& go) {
    if (go.IsDestroyed()) return;
    MarkDestroyed(go);
    // Only the top object is queued; its descendants are freed with it. A handle is used because
    // the entry may itself be freed through an ancestor.
    destroyQueue_.push_back(Handle<Object>(&go));
}

void ObjectStore::Destroy(Component& c) {
    if (c.IsDestroyed()) return;
    if (c.isTransform_) {
        Log::Error("Destroy: a Transform cannot be destroyed; destroy its GameObject");
        return;
    }
    MarkDestroyed(c);
    destroyQueue_.push_back(Handle<Object>(&c));
}

void ObjectStore::DontDestroyOnLoad(GameObject& go) {
    // Detached first because persistent_ is tested on root objects, as in EndBatch.
    if (go.parent()) go.transform().SetParent(nullptr, true);
    go.persistent_ = true;
}

void ObjectStore::FreeDestroyed() {
    if (destroyQueue_.empty() || walking()) return;
    // Moved out so that a Destroy made while objects are being freed lands in a fresh queue, not
    // in the one being walked.
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    // Everything under a queued object goes, a child added after the Destroy included; marking
    // it lets the lists drop exactly what is freed.
    auto mark = [](GameObject& g, auto& self) -> void {
        for (auto& c : g.components_) c->destroyed_ = true;
        for (auto& ch : g.children_) self(*ch, self);
    };
    for (auto& h : queue)
        if (auto* g = dynamic_cast<GameObject*>(h.get())) mark(*g, mark);
    // These lists hold raw pointers, so they are purged while the components still exist; after
    // the erases below, reading the destroyed flag would touch freed memory.
    auto isDying = [](Component* c) { return c->IsDestroyed(); };
    std::erase_if(registry_, isDying);
    std::erase_if(updates_, isDying);
    std::erase_if(lateUpdates_, isDying);
    std::erase_if(startQueue_, isDying);
    for (auto& h : queue) {
        Object* o = h.get();
        if (!o) continue;  // freed with an ancestor
        if (auto* g = dynamic_cast<GameObject*>(o)) {
            // The owning unique_ptr sits in the parent's child list or, without a parent, in
            // roots_; erasing it frees the object and everything below.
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

// ---------------------------------------------------------------- walks

std::vector<GameObject*> ObjectStore::Roots() const {
    std::vector<GameObject*> out;
    for (auto& r : roots_)
        if (!r->IsDestroyed()) out.push_back(r.get());
    return out;
}

void ObjectStore::ForEachObject(const std::function<void(GameObject&)>& fn,
                                bool includeInactive) const {
    WalkGuard guard(*this);
    std::vector<GameObject*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        // An inactive object is skipped with its whole subtree unless includeInactive is set.
        // Children are read after fn, so those fn adds are visited too.
        if (g->IsDestroyed() || (!includeInactive && !g->activeSelf_)) continue;
        fn(*g);
        for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it)
            stack.push_back(it->get());
    }
}

void ObjectStore::RunStarts() {
    // Starts may queue more: they wait for the next walk.
    std::vector<Component*>& queue = startsRunning_;
    queue.clear();
    std::swap(queue, startQueue_);
    for (Component* c : queue) {
        if (c->IsDestroyed() || c->started_) continue;
        // A component created in frame 10 fails this test in frame 10 and can start in frame 11.
        // One that is disabled goes back into the queue each frame until it is enabled.
        if (Time::frameCount <= c->createdFrame_ || !c->enabledCalled_) {
            startQueue_.push_back(c);  // waits until it is active, or for its next frame
            continue;
        }
        c->started_ = true;
        c->startQueued_ = false;
        SafeCall("Start", [&] { c->Start(); });
    }
}

void ObjectStore::RunUpdates(bool late) {
    // By index: a callback may add components (they join next frame) and so grow the list.
    auto& list = late ? lateUpdates_ : updates_;
    // The count is fixed up front, so additions wait. Nothing may shrink the list meanwhile, which
    // relies on the guard held by Runtime::Frame.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c->started_ || !c->enabledCalled_ || c->IsDestroyed()) continue;
        if (late)
            SafeCall("LateUpdate", [&] { c->LateUpdate(); });
        else
            SafeCall("Update", [&] { c->Update(); });
    }
}

// Reaches enabled components even before their Start. It takes its own guard, so it does not
// depend on being called inside a frame.
template <class F>
void ObjectStore::ForEachListening(F&& fn) {
    WalkGuard guard(*this);
    const size_t n = registry_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = registry_[i];
        if (c->enabledCalled_ && !c->IsDestroyed()) fn(*c);
    }
}

void ObjectStore::SendApplicationFocus(bool focus) {
    ForEachListening([&](Component& c) {
        SafeCall("OnApplicationFocus", [&] { c.OnApplicationFocus(focus); });
    });
}

void ObjectStore::SendApplicationPause(bool pause) {
    ForEachListening([&](Component& c) {
        SafeCall("OnApplicationPause", [&] { c.OnApplicationPause(pause); });
    });
}

}  // namespace engine
