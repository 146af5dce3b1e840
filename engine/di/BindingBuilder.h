#pragma once
// The fluent side of Container::Bind: pick the implementation, one source, a scope, an id and
// whether the binding is resolved as soon as the container is built.
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/di/Binding.h"
#include "engine/di/Factory.h"
#include "engine/di/InjectError.h"
#include "engine/di/Resolver.h"
#include "engine/di/TypeName.h"

namespace engine::di {

template <class Contract, class Impl = Contract>
class BindingBuilder {
    static_assert(std::is_convertible_v<Impl*, Contract*>, "Impl must derive from the contract");

public:
    explicit BindingBuilder(detail::Binding& binding) : b_(&binding) {}

    template <class U>
    BindingBuilder<Contract, U> To() const {
        return BindingBuilder<Contract, U>(*b_);
    }

    // ---- sources

    // The first Impl in the scene, inactive objects included (in a sub-container: in its tree).
    BindingBuilder& FoundInScene() {
        RequireComponent();
        b_->produce = [](const detail::Request& r, std::string& why) {
            Impl* found = nullptr;
            if (r.subContainer) {
                if (r.hierarchy) found = r.hierarchy->GetComponentInChildren<Impl>(true);
            } else if (Runtime* rt = Runtime::TryCurrent()) {
                found = rt->FindObjectOfType<Impl>(true);
            }
            if (!found) why = Format("no '{0}' in the hierarchy", TypeName<Impl>());
            return Of(found);
        };
        return *this;
    }

    // The Impl on that object, looked up when resolved.
    BindingBuilder& FoundOn(GameObject& object) {
        RequireComponent();
        b_->produce = [target = Handle<GameObject>(object)](const detail::Request&,
                                                            std::string& why) {
            GameObject* g = Live(target, why);
            Impl* found = g ? g->GetComponent<Impl>() : nullptr;
            if (g && !found) why = Format("no '{0}' on object '{1}'", TypeName<Impl>(), g->name());
            return Of(found);
        };
        return *this;
    }

    // The first Impl on the receiving object or below it.
    BindingBuilder& FoundUnder(bool includeInactive = false) {
        RequireComponent();
        b_->produce = [includeInactive](const detail::Request& r, std::string& why) {
            Impl* found = nullptr;
            if (!r.receiver)
                why = "no receiving object to search under";
            else if (!(found = r.receiver->GetComponentInChildren<Impl>(includeInactive)))
                why = Format("no '{0}' under object '{1}'", TypeName<Impl>(), r.receiver->name());
            return Of(found);
        };
        return *this;
    }

    // A new Impl added to that object on each resolution (once, when shared).
    BindingBuilder& AddedTo(GameObject& object) {
        RequireComponent();
        static_assert(std::is_default_constructible_v<Impl>, "a new component needs Impl()");
        b_->produce = [target = Handle<GameObject>(object)](const detail::Request&,
                                                            std::string& why) {
            GameObject* g = Live(target, why);
            return Of(g ? &g->template AddComponent<Impl>() : nullptr);
        };
        return *this;
    }

    // A component that already exists.
    BindingBuilder& UsingObject(Impl& component) requires std::is_base_of_v<Component, Impl> {
        b_->produce = [target = Handle<Impl>(component)](const detail::Request&, std::string& why) {
            if (!target.alive()) why = "the instance is gone";
            return Of(target.alive() ? target.get() : nullptr);
        };
        return *this;
    }

    // A plain object shared by everyone who resolves the contract.
    BindingBuilder& UsingObject(std::shared_ptr<Impl> object) {
        RequirePlain();
        b_->produce = [object](const detail::Request&, std::string& why) {
            detail::Instance i;
            if (!object) why = "the instance is null";
            i.ptr = static_cast<Contract*>(object.get());
            i.service = object;
            return i;
        };
        return *this;
    }

    // A plain object built by the container: Impl(Resolver&) when it has that constructor, so it
    // can resolve what it needs, else Impl().
    BindingBuilder& MadeFresh() {
        RequirePlain();
        static_assert(
            std::is_constructible_v<Impl, Resolver&> || std::is_default_constructible_v<Impl>,
            "MadeFresh needs Impl(Resolver&) or Impl()");
        b_->produce = [](const detail::Request& r, std::string&) {
            std::shared_ptr<Impl> made;
            if constexpr (std::is_constructible_v<Impl, Resolver&>) {
                Resolver resolver(r.owner);
                made = std::make_shared<Impl>(resolver);
            } else {
                made = std::make_shared<Impl>();
            }
            detail::Instance i;
            i.ptr = static_cast<Contract*>(made.get());
            i.service = std::move(made);
            i.fresh = true;
            return i;
        };
        return *this;
    }

    // ---- scope, id, creation

    BindingBuilder& Shared() {
        b_->scope = detail::Scope::Single;
        return *this;
    }
    BindingBuilder& PerResolve() {
        b_->scope = detail::Scope::Transient;
        return *this;
    }
    BindingBuilder& Named(std::string id) {
        b_->id = std::move(id);
        return *this;
    }
    BindingBuilder& CreatedAtOnce() {
        b_->createdAtOnce = true;
        return *this;
    }

private:
    static void RequireComponent() {
        static_assert(std::is_base_of_v<Component, Impl>, "this source finds components");
    }
    static void RequirePlain() {
        static_assert(!std::is_base_of_v<Component, Impl>,
                      "components come from objects: use FoundOn or AddedTo");
    }
    static GameObject* Live(const Handle<GameObject>& h, std::string& why) {
        if (h.alive()) return h.get();
        why = "its object is gone";
        return nullptr;
    }
    static detail::Instance Of(Impl* found) {
        detail::Instance i;
        if (found) {
            i.ptr = static_cast<Contract*>(found);
            i.component = Handle<Object>(static_cast<Object*>(found));
            i.isComponent = true;
        }
        return i;
    }

    detail::Binding* b_;
};

// Container::BindTemplateFactory(id).FromTemplate(t): a Factory<Product> under that id.
template <class Product>
class FactoryBuilder {
public:
    explicit FactoryBuilder(detail::Binding& binding) : b_(&binding) {}

    // A missing template is an error of the installer, reported here.
    BindingBuilder<Factory<Product>> FromTemplate(TemplateRef tmpl) {
        if (!tmpl) throw InjectError("di: no template for " + Describe(*b_->contract, b_->id));
        BindingBuilder<Factory<Product>> builder(*b_);
        builder.UsingObject(std::make_shared<Factory<Product>>(std::move(tmpl), b_->id)).Shared();
        return builder;
    }

private:
    detail::Binding* b_;
};

}  // namespace engine::di
