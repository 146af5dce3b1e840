#include "game/ui/SpriteCatalog.h"

#include <set>

#include "engine/core/Log.h"

std::map<std::string, engine::SpriteRef, std::less<>>& SpriteCatalog::Map() {
    static std::map<std::string, engine::SpriteRef, std::less<>> sprites;
    return sprites;
}

void SpriteCatalog::Register(const std::string& name, engine::SpriteRef sprite) {
    Map()[name] = std::move(sprite);
}

engine::SpriteRef SpriteCatalog::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    auto& sprites = Map();
    if (auto it = sprites.find(name); it != sprites.end()) return it->second;
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(name)).second)
        engine::Log::Warning("SpriteCatalog: no sprite \"{0}\"", name);
    return nullptr;
}

bool SpriteCatalog::Has(std::string_view name) {
    return Map().contains(name);
}

void SpriteCatalog::Clear() {
    Map().clear();
}
