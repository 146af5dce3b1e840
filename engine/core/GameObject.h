#pragma once
// A node of the scene: a name, tag, layer, active flag, its Transform and ordered components,
// and the children it owns.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

struct Template;

namespace detail {
template <class T>
concept PublicUpdate = requires {
    &T::Update;
};
template <class T>
concept PublicLateUpdate = requires {
    &T::LateUpdate;
};

// A dense number per component class, given when the first one is added.
inline std::uint32_t nextComponentClass = 0;
template <class U>
std::uint32_t ComponentClassId() {
    static const std::uint32_t id = nextComponentClass++;
    return id;
}
// Per target type, whether each component class converts to it (0 not asked yet, 1 no, 2 yes):
// searches ask the same question of the same classes every frame, and a failing dynamic_cast
// costs a walk of the class tree.
template <class T>
std::vector<std::uint8_t>& CastTable() {
    static std::vector<std::uint8_t> table;
    return table;
}
}  // namespace detail

class GameObject : public Object {
public:
    explicit GameObject(std::string name);
    ~GameObject() override;

    // Created in the current runtime's active scene (or under parent).
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    // First active object with that name, or null.
    static GameObject* Find(std::string_view name);

    Transform& transform() const { return *transform_; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = (l < 0 || l > 31) ? 0 : l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Component& base = ref;
        base.callbacks_ = CallbacksOf<T>();
        base.isTransform_ = std::is_base_of_v<Transform, T>;
        base.classId_ = detail::ComponentClassId<T>();
        Attach(std::move(c));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = As<T>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = As<T>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }

    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    bool persistent() const;  // kept across scene loads
    // The template this object was instantiated from, if any.
    const std::shared_ptr<const Template>& fromTemplate() const { return fromTemplate_; }

private:
    friend class Runtime;
    friend class ObjectStore;
    friend class Transform;
    // After activeSelf_ or parent_ changed.
    void RefreshActiveInHierarchy();
    void Attach(std::unique_ptr<Component> c);
    // dynamic_cast<T*>, answered from the class's table once it has been asked.
    template <class T>
    static T* As(Component* c) {
        auto& table = detail::CastTable<T>();
        const std::uint32_t id = c->classId_;
        if (id >= table.size()) table.resize(size_t(id) + 1, 0);
        std::uint8_t& known = table[id];
        if (known == 0) known = dynamic_cast<T*>(c) ? 2 : 1;
        if (known == 1) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(c);
        else
            return dynamic_cast<T*>(c);
    }
    // A callback counts as overridden when the class (or a base below Component) declares it;
    // one that is not public to us must have been declared again, so it counts too.
    template <class T>
    static constexpr unsigned CallbacksOf() {
        using Plain = void (Component::*)();
        unsigned bits = 0;
        // Alike branches: the second may only be compiled when the first is not taken.
        // NOLINTBEGIN(bugprone-branch-clone)
        if constexpr (!detail::PublicUpdate<T>)
            bits |= kCallsUpdate;
        else if constexpr (!std::is_same_v<decltype(&T::Update), Plain>)
            bits |= kCallsUpdate;
        if constexpr (!detail::PublicLateUpdate<T>)
            bits |= kCallsLateUpdate;
        else if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Plain>)
            bits |= kCallsLateUpdate;
        // NOLINTEND(bugprone-branch-clone)
        return bits;
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }

    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // This and every parent active: kept up to date by SetActive and reparenting, since most
    // frame work asks it of every component.
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool awakeDeferred_ = false;
    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::shared_ptr<const Template> fromTemplate_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
