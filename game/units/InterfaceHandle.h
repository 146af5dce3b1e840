#pragma once
// A weak reference to a component through one of its interfaces: reads as null once the
// component's object has been freed, like engine::Handle, for contracts that are not engine
// objects themselves (ICharacterAnimation, ITargetChooser, IWeapon).
#include "engine/core/Object.h"

template <class I>
class InterfaceHandle {
public:
    InterfaceHandle() = default;
    InterfaceHandle(std::nullptr_t) {}
    // An implementation that is not an engine object is refused (reads null).
    InterfaceHandle(I* p) {
        if (auto* o = dynamic_cast<engine::Object*>(p)) {
            object_ = engine::Handle<engine::Object>(o);
            ptr_ = p;
        }
    }

    I* get() const { return object_.get() ? ptr_ : nullptr; }
    I* operator->() const { return get(); }
    I& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return object_.alive(); }
    void reset() {
        object_.reset();
        ptr_ = nullptr;
    }

private:
    engine::Handle<engine::Object> object_;
    I* ptr_ = nullptr;
};
