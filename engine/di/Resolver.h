#pragma once
// What Component::Inject receives: resolves contracts through one container (its own bindings
// first, then its parents'), on behalf of one receiving object.
#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/di/Binding.h"
#include "engine/di/Factory.h"

namespace engine::di {

class Resolver {
public:
    explicit Resolver(Container& container, GameObject* receiver = nullptr)
        : container_(&container), receiver_(receiver) {}

    // A component (good for this frame: keep it as a Handle) or a shared object owned by the
    // container. Throws InjectError when there is no binding or its source is missing.
    template <class T>
    T& Resolve(std::string_view id = {}) const {
        return *static_cast<T*>(Get(typeid(T), id, Mode::Ref).ptr);
    }
    // Null instead of throwing when there is no binding or its source is missing.
    template <class T>
    T* TryResolve(std::string_view id = {}) const {
        return static_cast<T*>(Get(typeid(T), id, Mode::Try).ptr);
    }
    // A plain object that the caller co-owns; components are refused.
    template <class T>
    std::shared_ptr<T> ResolveShared(std::string_view id = {}) const {
        detail::Instance i = Get(typeid(T), id, Mode::Shared);
        return std::shared_ptr<T>(i.service, static_cast<T*>(i.ptr));
    }
    // Owned by the container: it lives as long as the scene (or the instantiated tree).
    template <class Product>
    Factory<Product>& ResolveFactory(std::string_view id) const {
        return Resolve<Factory<Product>>(id);
    }

    Container& container() const { return *container_; }
    // The object whose component is being injected; null outside Inject.
    GameObject* receiver() const { return receiver_; }

    enum class Mode { Ref, Try, Shared };

private:
    detail::Instance Get(const std::type_info& contract, std::string_view id, Mode mode) const;

    Container* container_;
    GameObject* receiver_;
};

}  // namespace engine::di
