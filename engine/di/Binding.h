#pragma once
// The container's record of one binding, shared by the typed builders and the container.
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace engine::di {

class Container;

namespace detail {

// One resolved value, already cast to the contract's pointer.
struct Instance {
    void* ptr = nullptr;
    Handle<Object> component;       // components are re-checked on every use
    std::shared_ptr<void> service;  // plain objects are shared
    bool isComponent = false;
    bool fresh = false;  // constructed by this resolution

    bool Valid() const { return isComponent ? component.alive() : ptr != nullptr; }
};

struct Request {
    Container& owner;       // the container that holds the binding
    GameObject* hierarchy;  // the subtree a sub-container searches; null for the whole scene
    bool subContainer;      // hierarchy was set once (null now means the tree is gone)
    GameObject* receiver;   // the object whose component is being injected, if any
};

enum class Scope { Transient, Single };

struct Binding {
    // Fills `why` and returns an empty instance when the source has nothing to give.
    using Produce = std::function<Instance(const Request&, std::string& why)>;

    const std::type_info* contract;
    std::string id;
    Scope scope = Scope::Transient;
    bool createdAtOnce = false;
    Produce produce;
    Instance cached;
};

}  // namespace detail
}  // namespace engine::di
