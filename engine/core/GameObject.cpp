/*
 * Maintains the object tree: who owns whom, which objects are active, and how a component is
 * linked to its object. The active state is cached per node and pushed down on change, so reading
 * it never climbs the parents. The runtime is told only after the links or flags are up to date.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Runtime.h"

namespace engine {

GameObject::GameObject(std::string name) {
    name_ = std::move(name);
}

GameObject::~GameObject() {
    // Children first, then components in reverse order of addition.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    return Runtime::Current().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    Runtime::Current().ForEachObject(
        [&](GameObject& g) {
            // The visit goes on after a match, so the test on found keeps the first one.
            if (!found && g.name() == name) found = &g;
        },
        false);
    return found;
}

void GameObject::RefreshActiveInHierarchy() {
    const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;  // the children read only this one
    activeInHierarchy_ = now;
    for (auto& child : children_) child->RefreshActiveInHierarchy();
}

bool GameObject::persistent() const {
    const GameObject* g = this;
    while (g->parent_) g = g->parent_;
    // Only the root's flag counts; one set on a child has no effect.
    return g->persistent_;
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on || IsDestroyed()) return;
    bool before = activeInHierarchy();
    activeSelf_ = on;
    RefreshActiveInHierarchy();
    bool after = activeInHierarchy();
    // Under an inactive parent the flag flips but the effective state does not, so the runtime
    // hears nothing.
    if (before != after) Runtime::Current().OnActiveChanged(*this, after);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    // The first Transform stays the object's own. It must be attached before other components,
    // which copy the pointer once, on the next line.
    if (auto* t = dynamic_cast<Transform*>(&ref); t && !transform_) transform_ = t;
    ref.transform_ = transform_;
    Runtime::Current().OnComponentAdded(ref);
}

}  // namespace engine
