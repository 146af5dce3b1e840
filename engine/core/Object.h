#pragma once
// Base of everything the scene owns, and the weak handle the rest of the code uses to refer to it.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
// Lives exactly as long as its object; handles watch it through a weak_ptr.
struct Anchor {
    Object* object;
};
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    std::uint64_t GetInstanceID() const { return id_; }
    // Set by Destroy; the object is freed at the end of the frame.
    bool IsDestroyed() const { return destroyed_; }

protected:
    std::string name_;
    bool destroyed_ = false;

private:
    template <class>
    friend class Handle;
    std::shared_ptr<detail::Anchor> anchor_;
    std::uint64_t id_;
};

// A weak reference that reads as null once its target has been freed (the end of the frame in
// which it was destroyed). Nothing outside the engine keeps a raw pointer across frames.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    // T may also be an interface that scene components implement (it must be polymorphic).
    Handle(T* p) {
        const Object* o = nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            o = static_cast<const Object*>(p);
        else if (p)
            o = dynamic_cast<const Object*>(p);
        if (o) {
            anchor_ = o->anchor_;
            ptr_ = p;
            obj_ = o;
        }
    }
    Handle(T& r) : Handle(&r) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : anchor_(other.anchor_), ptr_(other.ptr_), obj_(other.obj_) {}

    T* get() const { return anchor_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Live and not marked for destruction this frame.
    bool alive() const { return get() && !obj_->IsDestroyed(); }
    void reset() {
        anchor_.reset();
        ptr_ = nullptr;
        obj_ = nullptr;
    }

    template <class U>
    Handle<U> As() const {
        return Handle<U>(dynamic_cast<U*>(get()));
    }

    template <class U>
    bool operator==(const Handle<U>& o) const {
        return get() == o.get();
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    template <class>
    friend class Handle;
    std::weak_ptr<detail::Anchor> anchor_;
    T* ptr_ = nullptr;
    const Object* obj_ = nullptr;
};

}  // namespace engine
