#pragma once
// Pictures by name, for data that names its sprites (the unit tables' card pictures). The
// content layer registers them at start-up; the game only looks them up.
#include <map>
#include <string>
#include <string_view>

#include "engine/ui/Sprite.h"

class SpriteCatalog {
public:
    static void Register(const std::string& name, engine::SpriteRef sprite);
    // Null for an empty or unknown name; an unknown name is logged once.
    static engine::SpriteRef Find(std::string_view name);
    static bool Has(std::string_view name);
    static void Clear();

private:
    static std::map<std::string, engine::SpriteRef, std::less<>>& Map();
};
