#pragma once
// Pictures by name, for data that names its sprites (the unit tables' card pictures). The
// content layer registers them at start-up; the game only looks them up.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/ui/Sprite.h"

class SpriteCatalog {
public:
    static void Register(const std::string& name, engine::SpriteRef sprite);
    // The sprite is made by `make` the first time it is found, so pictures nobody shows cost
    // nothing.
    static void RegisterMaker(const std::string& name, std::function<engine::SpriteRef()> make);
    // Null for an empty or unknown name; an unknown name is logged once.
    static engine::SpriteRef Find(std::string_view name);
    static bool Has(std::string_view name);
    static void Clear();

private:
    struct Entry {
        engine::SpriteRef sprite;
        std::function<engine::SpriteRef()> make;
    };
    static std::map<std::string, Entry, std::less<>>& Map();
};
