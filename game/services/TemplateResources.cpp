#include "game/services/TemplateResources.h"

#include <map>

namespace {

std::map<std::string, engine::TemplateRef>& Registry() {
    static std::map<std::string, engine::TemplateRef> registry;
    return registry;
}

}  // namespace

void TemplateResources::Register(const std::string& name, engine::TemplateRef tmpl) {
    if (tmpl)
        Registry()[name] = std::move(tmpl);
    else
        Registry().erase(name);
}

engine::TemplateRef TemplateResources::Find(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

void TemplateResources::Clear() {
    Registry().clear();
}
