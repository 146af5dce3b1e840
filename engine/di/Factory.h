#pragma once
// Makes new instances of one template, bound by id text (BindTemplateFactory). The new tree is
// injected by the scene's container, through the template's own sub-container, before its Awakes
// run.
#include <string>
#include <type_traits>

#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/di/InjectError.h"
#include "engine/di/TypeName.h"

namespace engine::di {

template <class Product>
class Factory {
    static_assert(std::is_base_of_v<Component, Product>, "a factory's product is a component");

public:
    Factory(TemplateRef tmpl, std::string id) : tmpl_(std::move(tmpl)), id_(std::move(id)) {}

    // Returns the Product on the new root. The reference is good for this frame; keep a
    // Handle<Product> to hold on to it. A root without a Product is destroyed and reported.
    Product& Create(Transform* parent = nullptr, glm::vec3 position = glm::vec3(0.0f),
                    glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
        Runtime& rt = Runtime::Current();
        GameObject& root = rt.Instantiate(tmpl_, parent, position, rotation);
        if (auto* p = root.GetComponent<Product>()) return *p;
        rt.Destroy(root);
        throw InjectError(Format("di: template '{0}' has no '{1}' on its root (factory id \"{2}\")",
                                 tmpl_ ? tmpl_->name : std::string(), TypeName<Product>(), id_));
    }

    const TemplateRef& tmpl() const { return tmpl_; }
    const std::string& id() const { return id_; }

private:
    TemplateRef tmpl_;
    std::string id_;
};

}  // namespace engine::di
