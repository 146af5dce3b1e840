/*
 * Resolves contracts through a chain of containers and injects components with them. A lookup
 * climbs from a container to its parents, and the one that holds the binding produces the value.
 * Injection starts at the topmost container, which records the containers of instantiated trees in
 * subs_. Collect runs the trees' installers and pairs components with containers; only then does
 * Run resolve the created-at-once bindings and inject.
 */
#include "engine/di/Container.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/SafeCall.h"

namespace engine::di {

namespace {

// Bindings being produced right now, across containers and re-entrant injections.
thread_local std::vector<const detail::Binding*> resolving;

class ResolvingGuard {
public:
    explicit ResolvingGuard(const detail::Binding& b) {
        auto it = std::find(resolving.begin(), resolving.end(), &b);
        if (it != resolving.end()) {
            std::string chain;
            // The chain starts at the repeated binding: with X, A, B in progress, asking for A
            // again reports A -> B -> A and leaves out X.
            for (; it != resolving.end(); ++it)
                chain += Describe(*(*it)->contract, (*it)->id) + " -> ";
            throw InjectError("di: cycle resolving " + chain + Describe(*b.contract, b.id));
        }
        // Pushed only after the check, since a constructor that throws runs no destructor and
        // nothing would pop the entry.
        resolving.push_back(&b);
    }
    ~ResolvingGuard() { resolving.pop_back(); }
    ResolvingGuard(const ResolvingGuard&) = delete;
    ResolvingGuard& operator=(const ResolvingGuard&) = delete;
};

}  // namespace

detail::Instance Resolver::Get(const std::type_info& contract, std::string_view id,
                               Mode mode) const {
    return container_->Get(contract, id, receiver_, mode);
}

Container::Container() = default;

// The scene's container is held by a unique_ptr, so its weak pointer is empty and parentHold_
// stays null; a parent that is itself a sub-container is really held.
Container::Container(Container& parent, GameObject& root)
    : parent_(&parent), parentHold_(parent.weak_from_this().lock()), root_(root), sub_(true) {}

Container::~Container() = default;

// ---------------------------------------------------------------- bindings

detail::Binding& Container::Add(const std::type_info& contract) {
    auto b = std::make_unique<detail::Binding>();
    b->contract = &contract;
    detail::Binding& ref = *b;
    // Held by pointer so the address survives growth of bindings_: byType_, the builders and the
    // resolving stack all keep it.
    bindings_.push_back(std::move(b));
    // Indexed by type alone, because the id is set on the binding after this returns.
    byType_[std::type_index(contract)].push_back(&ref);
    return ref;
}

detail::Binding* Container::Find(const std::type_info& contract, std::string_view id) const {
    auto it = byType_.find(std::type_index(contract));
    if (it == byType_.end()) return nullptr;
    detail::Binding* found = nullptr;
    for (detail::Binding* b : it->second) {
        if (b->id != id) continue;
        // Duplicates surface here, on lookup, and throw even for TryResolve.
        if (found) throw InjectError("di: two bindings for " + Describe(contract, id));
        found = b;
    }
    return found;
}

detail::Instance Container::Get(const std::type_info& contract, std::string_view id,
                                GameObject* receiver, Resolver::Mode mode) {
    for (Container* c = this; c; c = c->parent_) {
        if (detail::Binding* b = c->Find(contract, id)) {
            // Produced by c rather than this, so a parent's binding resolves its own needs from
            // the parent. If its source is missing, containers further up are not tried.
            detail::Instance i = c->Produce(*b, receiver, mode);
            if (mode == Resolver::Mode::Shared && i.isComponent)
                throw InjectError("di: " + Describe(contract, id) +
                                  " is a component; resolve it by reference");
            return i;
        }
    }
    if (mode == Resolver::Mode::Try) return {};
    throw InjectError::NoBinding(contract, id);
}

detail::Instance Container::Produce(detail::Binding& b, GameObject* receiver, Resolver::Mode mode) {
    // A shared component that was destroyed fails Valid, so the binding is produced again instead
    // of handing out a dead one.
    if (b.scope == detail::Scope::Single && b.cached.Valid()) return b.cached;
    ResolvingGuard guard(b);
    std::string why = "it has no source";
    detail::Instance i;
    if (b.produce) i = b.produce(detail::Request{*this, root_.get(), sub_, receiver}, why);
    if (!i.ptr) {
        if (mode == Resolver::Mode::Try) return {};
        throw InjectError::NoSource(*b.contract, b.id, why);
    }
    // Resolve returns a bare reference, so kept_ must own each fresh transient object until the
    // container goes; the caller of ResolveShared co-owns it instead.
    if (b.scope == detail::Scope::Single)
        b.cached = i;
    else if (i.fresh && mode != Resolver::Mode::Shared)
        kept_.push_back(i.service);
    return i;
}

void Container::ResolveCreatedAtOnce() {
    // Indexing against the current size keeps the loop valid if producing one binding adds others.
    // With no receiver, a FoundUnder binding cannot resolve here.
    for (size_t i = 0; i < bindings_.size(); ++i) {
        detail::Binding& b = *bindings_[i];
        if (b.createdAtOnce) SafeCall("Inject", [&] { Produce(b, nullptr, Resolver::Mode::Ref); });
    }
}

// ---------------------------------------------------------------- injection

void Container::Inject(Component& c) {
    SafeCall("Inject", [&] {
        Resolver resolver(*this, &c.gameObject());
        c.Inject(resolver);
    });
}

Container& Container::Top() {
    Container* c = this;
    while (c->parent_) c = c->parent_;
    return *c;
}

// Must run on the top container, the only one whose subs_ is filled.
Container* Container::NearestFor(GameObject* g) {
    for (; g; g = g->parent()) {
        auto it = subs_.find(g);
        if (it == subs_.end()) continue;
        if (it->second.root.get() == g) return it->second.container.get();
        subs_.erase(it);  // an object freed earlier at the same address
    }
    return this;
}

Container& Container::MakeSub(Container& parent, GameObject& root) {
    if (subs_.size() >= pruneAt_) {
        std::erase_if(subs_, [](const auto& kv) { return !kv.second.root; });
        // With 40 live trees the next sweep waits for 80 entries, with 10 for 32.
        pruneAt_ = std::max<size_t>(32, subs_.size() * 2);
    }
    std::shared_ptr<Container> sub(new Container(parent, root));
    // Registered before the installer runs, so injections it sets off inside this tree find this
    // container.
    subs_[&root] = Sub{Handle<GameObject>(root), sub};
    const TemplateRef& tmpl = root.fromTemplate();
    SafeCall("Install", [&] { tmpl->installer(*sub); });
    return *sub;
}

void Container::Collect(GameObject& g, Container* by, std::vector<Target>& targets,
                        std::vector<std::shared_ptr<Container>>& made) {
    if (g.IsDestroyed()) return;
    // What an installer adds to the tree itself is injected by the runtime as it is added.
    const size_t components = g.components().size();
    const size_t children = g.children().size();
    if (const TemplateRef& tmpl = g.fromTemplate(); tmpl && tmpl->installer) {
        if (Container* own = NearestFor(&g); own->root() == &g) {
            by = own;
        } else {
            by = &MakeSub(*by, g);
            // Keeps the container alive until Run ends even if its subs_ entry is erased
            // meanwhile; targets hold raw pointers to it.
            made.push_back(by->shared_from_this());
        }
    }
    for (size_t i = 0; i < components && i < g.components().size(); ++i)
        targets.push_back({Handle<Component>(g.components()[i].get()), by});
    for (size_t i = 0; i < children && i < g.children().size(); ++i)
        Collect(*g.children()[i], by, targets, made);
}

void Container::Run(Container* first, std::vector<Target>& targets,
                    std::vector<std::shared_ptr<Container>>& made) {
    // Every created-at-once binding exists before the first Inject (and so before any Awake).
    if (first) first->ResolveCreatedAtOnce();
    for (auto& sub : made) sub->ResolveCreatedAtOnce();
    for (auto& t : targets)
        if (t.component.alive()) t.by->Inject(*t.component);
}

void Container::InjectScene(const std::vector<GameObject*>& roots) {
    if (parent_) return Top().InjectScene(roots);
    std::vector<Target> targets;
    std::vector<std::shared_ptr<Container>> made;
    for (GameObject* r : roots)
        if (r) Collect(*r, this, targets, made);
    Run(this, targets, made);
}

void Container::InjectTree(GameObject& root) {
    if (parent_) return Top().InjectTree(root);
    std::vector<Target> targets;
    std::vector<std::shared_ptr<Container>> made;
    // Starts from the parent's container; Collect finds or makes one for root itself. The nullptr
    // below leaves the outer container's created-at-once bindings alone.
    Collect(root, NearestFor(root.parent()), targets, made);
    Run(nullptr, targets, made);
}

void Container::InjectComponent(Component& c) {
    if (parent_) return Top().InjectComponent(c);
    NearestFor(&c.gameObject())->Inject(c);
}

// ---------------------------------------------------------------- scenes

Container& InstallScene(std::function<void(Container&)> installer) {
    auto owned = std::make_unique<Container>();
    Container& container = *owned;
    if (installer) SafeCall("Install", [&] { installer(container); });
    // Moving the unique_ptr leaves the object where it is, so the reference can still be returned.
    Runtime::Current().SetInjector(std::move(owned));
    return container;
}

}  // namespace engine::di
