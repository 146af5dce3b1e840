/*
 * A process-wide name table whose entries hold either a finished sprite or a maker that Find turns
 * into one on first use.
 */
#include "game/ui/SpriteCatalog.h"

#include <set>

#include "engine/core/Log.h"

std::map<std::string, SpriteCatalog::Entry, std::less<>>& SpriteCatalog::Map() {
    static std::map<std::string, Entry, std::less<>> sprites;
    return sprites;
}

void SpriteCatalog::Register(const std::string& name, engine::SpriteRef sprite) {
    // Registering a name again replaces its entry, including a sprite already made.
    Map()[name] = Entry{std::move(sprite), nullptr};
}

void SpriteCatalog::RegisterMaker(const std::string& name,
                                  std::function<engine::SpriteRef()> make) {
    Map()[name] = Entry{nullptr, std::move(make)};
}

engine::SpriteRef SpriteCatalog::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    auto& sprites = Map();
    if (auto it = sprites.find(name); it != sprites.end()) {
        Entry& e = it->second;
        if (!e.sprite && e.make) {
            // Made once: a maker that gives nothing is not asked again.
            auto make = std::move(e.make);
            // A moved-from std::function has no guaranteed state, so it is emptied explicitly.
            // Doing so before the call means a maker that looks up its own name gets null instead
            // of recursing.
            e.make = nullptr;
            e.sprite = make();
        }
        return e.sprite;
    }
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
