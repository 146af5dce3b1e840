/*
 * Stores templates by name in the run state; registering a null template removes the name.
 */
#include "game/services/TemplateResources.h"

#include "game/gameplay/RunState.h"

void TemplateResources::Register(const std::string& name, engine::TemplateRef tmpl) {
    if (tmpl)
        runState.templates[name] = std::move(tmpl);
    else
        runState.templates.erase(name);
}

engine::TemplateRef TemplateResources::Find(const std::string& name) {
    // Looked up with find, since operator[] would add an empty entry for an unknown name.
    auto it = runState.templates.find(name);
    return it == runState.templates.end() ? nullptr : it->second;
}
