#pragma once
// The single-instance bases of the long-lived services. The first object of T to wake becomes
// the instance; a later one, while that instance lives, destroys its whole scene object before
// its hook runs. The instance is held by handle: once its object is destroyed, Instance() reads
// null and the next object of T to wake takes over. There are two bases of the same shape, one
// for the studio's shared modules and one for the game's own services.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace detail {

template <class T>
class SingletonCore : public engine::Component {
public:
    // Never creates an object; null before the first one woke and after it was destroyed.
    static T* Instance() { return instance.alive() ? instance.get() : nullptr; }

    void Awake() final {
        if (Instance()) {
            engine::Destroy(gameObject());
            return;
        }
        instance = engine::Handle<T>(static_cast<T*>(this));
        woke = true;
        if (Persists()) engine::DontDestroyOnLoad(gameObject());
        OnAwake();
    }

protected:
    // The start-up hook, run once when this object became the instance.
    virtual void OnAwake() {}
    virtual bool Persists() const = 0;
    // A persist flag set after waking (outside a scene build) still takes effect.
    void PersistFlagChanged() {
        if (woke && Persists() && Instance() == this) engine::DontDestroyOnLoad(gameObject());
    }

private:
    static inline engine::Handle<T> instance;
    bool woke = false;
};

}  // namespace detail

namespace Vex::Utils {

template <class T>
class Singleton : public ::detail::SingletonCore<T> {
public:
    // The editor's persist flag: the object survives later scene loads.
    void SetDontDestroyOnLoad(bool on) {
        dontDestroyOnLoad = on;
        this->PersistFlagChanged();
    }

protected:
    bool Persists() const final { return dontDestroyOnLoad; }

private:
    bool dontDestroyOnLoad = false;
};

}  // namespace Vex::Utils

namespace Utils {

template <class T>
class Singleton : public ::detail::SingletonCore<T> {
public:
    void SetDontDestroyOverload(bool on) {
        dontDestroyOverload = on;
        this->PersistFlagChanged();
    }

protected:
    bool Persists() const final { return dontDestroyOverload; }
    bool dontDestroyOverload = false;
};

}  // namespace Utils
