#pragma once
// Callbacks that know who they call, so "remove the same listener again" works: two delegates are
// equal when they name the same object and the same member function. A delegate bound to a scene
// object goes quiet (and is pruned from multicasts) once that object is destroyed.
#include <algorithm>
#include <any>
#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SafeCall.h"

namespace engine {

template <class Sig>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;

    // (object, member function): identity is the pair.
    template <class C>
    static Delegate Bind(C* obj, R (C::*method)(A...)) {
        Delegate d;
        d.fn_ = [obj, method](A... args) -> R { return (obj->*method)(std::forward<A>(args)...); };
        d.target_ = obj;
        d.SetKey(method);
        if constexpr (std::is_base_of_v<Object, C>) d.Watch(static_cast<Object*>(obj));
        return d;
    }
    template <class C>
    static Delegate Bind(const C* obj, R (C::*method)(A...) const) {
        Delegate d;
        d.fn_ = [obj, method](A... args) -> R { return (obj->*method)(std::forward<A>(args)...); };
        d.target_ = obj;
        d.SetKey(method);
        if constexpr (std::is_base_of_v<Object, C>)
            d.Watch(const_cast<Object*>(static_cast<const Object*>(obj)));
        return d;
    }
    // A free function: identity is the function's address.
    static Delegate Bind(R (*fn)(A...)) {
        Delegate d;
        d.fn_ = fn;
        d.SetKey(fn);
        return d;
    }
    // A lambda has no identity of its own: pass a key (often the owner) to remove it later.
    // With an engine object as owner, the delegate also dies with that object.
    static Delegate Lambda(std::function<R(A...)> fn, const void* key = nullptr) {
        Delegate d;
        d.fn_ = std::move(fn);
        d.target_ = key;
        d.lambda_ = true;
        return d;
    }
    static Delegate Lambda(std::function<R(A...)> fn, Object& owner) {
        Delegate d = Lambda(std::move(fn), static_cast<const void*>(&owner));
        d.Watch(&owner);
        return d;
    }

    explicit operator bool() const { return bool(fn_); }
    // False once a watched object has been destroyed.
    bool Alive() const { return fn_ && (!watched() || watch_.alive()); }
    R operator()(A... args) const { return fn_(std::forward<A>(args)...); }

    bool operator==(const Delegate& o) const {
        if (lambda_ || o.lambda_) return lambda_ && o.lambda_ && target_ && target_ == o.target_;
        return target_ == o.target_ && keySize_ == o.keySize_ &&
               std::memcmp(key_, o.key_, keySize_) == 0;
    }

private:
    bool watched() const { return watchSet_; }
    void Watch(Object* o) {
        watch_ = Handle<Object>(o);
        watchSet_ = true;
    }
    template <class M>
    void SetKey(M m) {
        static_assert(sizeof(M) <= sizeof(key_));
        std::memset(key_, 0, sizeof(key_));
        std::memcpy(key_, &m, sizeof(M));
        keySize_ = sizeof(M);
    }

    std::function<R(A...)> fn_;
    const void* target_ = nullptr;
    alignas(std::max_align_t) unsigned char key_[32] = {};
    size_t keySize_ = 0;
    bool lambda_ = false;
    Handle<Object> watch_;
    bool watchSet_ = false;
};

// Runs its registrations in order; Remove drops the last matching one. Invoke runs the list as
// it was when the call began, so a listener may add or remove listeners (itself too) safely.
template <class Sig>
class MulticastDelegate;

template <class... A>
class MulticastDelegate<void(A...)> {
public:
    using D = Delegate<void(A...)>;

    void Add(D d) {
        if (d) list_.push_back(std::make_shared<Entry>(Entry{std::move(d), true}));
    }
    bool Remove(const D& d) {
        for (auto it = list_.rbegin(); it != list_.rend(); ++it) {
            if ((*it)->d == d) {
                (*it)->live = false;
                list_.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }
    void Clear() {
        for (auto& e : list_) e->live = false;
        list_.clear();
    }
    size_t Count() const { return list_.size(); }
    bool Empty() const { return list_.empty(); }

    // Each listener runs through `call`, a SafeCall wrapper naming the boundary for the log, so
    // one failure does not stop the others.
    template <class Call>
    void InvokeWith(Call&& call, A... args) {
        Prune();
        auto snapshot = list_;
        for (auto& e : snapshot) {
            if (!e->live || !e->d.Alive()) continue;
            call([&] { e->d(args...); });
        }
        Prune();
    }
    // As InvokeWith, under a boundary of its own name.
    void Invoke(A... args) {
        InvokeWith([](auto&& f) { SafeCall("Listener", f); }, args...);
    }

private:
    struct Entry {
        D d;
        bool live;
    };
    void Prune() {
        std::erase_if(list_, [](const std::shared_ptr<Entry>& e) {
            if (e->d.Alive()) return false;
            e->live = false;
            return true;
        });
    }
    std::vector<std::shared_ptr<Entry>> list_;
};

}  // namespace engine
