#pragma once
// The dependency-injection container of a scene, and of each instantiated template whose
// installer binds something of its own (a sub-container: its bindings answer first, then its
// parent's). Components declare their needs in Component::Inject, which the container calls
// before Awake.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/di/Binding.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/Factory.h"
#include "engine/di/InjectError.h"
#include "engine/di/Resolver.h"

namespace engine::di {

class Container final : public Injector, public std::enable_shared_from_this<Container> {
public:
    Container();
    ~Container() override;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // ---- bindings
    // Bind<Contract>().To<Impl>().<source>().Shared()/PerResolve().Named(..).CreatedAtOnce()
    // Transient unless Shared is given.
    template <class Contract>
    BindingBuilder<Contract> Bind() {
        return BindingBuilder<Contract>(Add(typeid(Contract)));
    }
    template <class Product>
    FactoryBuilder<Product> BindTemplateFactory(std::string id) {
        detail::Binding& b = Add(typeid(Factory<Product>));
        b.id = std::move(id);
        return FactoryBuilder<Product>(b);
    }

    // ---- resolution (see Resolver)
    template <class T>
    T& Resolve(std::string_view id = {}) {
        return Resolver(*this).Resolve<T>(id);
    }
    template <class T>
    T* TryResolve(std::string_view id = {}) {
        return Resolver(*this).TryResolve<T>(id);
    }
    template <class T>
    std::shared_ptr<T> ResolveShared(std::string_view id = {}) {
        return Resolver(*this).ResolveShared<T>(id);
    }
    template <class Product>
    Factory<Product>& ResolveFactory(std::string_view id) {
        return Resolver(*this).ResolveFactory<Product>(id);
    }

    Container* parent() const { return parent_; }
    // The instantiated tree a sub-container serves; null for a scene's container.
    GameObject* root() const { return root_.get(); }

    // Resolves the CreatedAtOnce bindings; a failure is logged and the others still run.
    void ResolveCreatedAtOnce();
    // Calls c.Inject through this container, at an exception boundary.
    void Inject(Component& c);

    // ---- Injector (called by the runtime on the scene's container)
    void InjectScene(const std::vector<GameObject*>& roots) override;
    void InjectTree(GameObject& root) override;
    void InjectComponent(Component& c) override;

private:
    friend class Resolver;
    struct Target {
        Handle<Component> component;
        Container* by;
    };
    struct Sub {
        Handle<GameObject> root;
        std::shared_ptr<Container> container;
    };

    Container(Container& parent, GameObject& root);
    detail::Binding& Add(const std::type_info& contract);
    detail::Binding* Find(const std::type_info& contract, std::string_view id) const;
    detail::Instance Get(const std::type_info& contract, std::string_view id, GameObject* receiver,
                         Resolver::Mode mode);
    detail::Instance Produce(detail::Binding& b, GameObject* receiver, Resolver::Mode mode);

    Container& Top();
    Container* NearestFor(GameObject* g);
    Container& MakeSub(Container& parent, GameObject& root);
    void Collect(GameObject& g, Container* by, std::vector<Target>& targets,
                 std::vector<std::shared_ptr<Container>>& made);
    void Run(Container* first, std::vector<Target>& targets,
             std::vector<std::shared_ptr<Container>>& made);

    Container* parent_ = nullptr;
    std::shared_ptr<Container> parentHold_;  // a parent sub-container outlives its children
    Handle<GameObject> root_;
    bool sub_ = false;
    std::vector<std::unique_ptr<detail::Binding>> bindings_;
    std::unordered_map<std::type_index, std::vector<detail::Binding*>> byType_;
    std::vector<std::shared_ptr<void>> kept_;  // transient plain objects handed out by reference
    // Held by the scene's container for every instantiated tree with its own installer.
    std::unordered_map<const GameObject*, Sub> subs_;
    size_t pruneAt_ = 32;
};

// For scene builders: makes the scene's container, runs the installer and hands the container to
// the current runtime, which injects the scene with it before any Awake. The reference stays good
// while the runtime keeps the container (until the next scene load).
Container& InstallScene(std::function<void(Container&)> installer);

}  // namespace engine::di
