#pragma once
// Reads a JSON table shipped with the game.
#include <stdexcept>
#include <string>

#include "engine/json/Json.h"
#include "engine/resources/Resources.h"

namespace Vex::Utils {

class JsonReader {
public:
    // Throws std::runtime_error when the resource is missing, engine::json::JsonError when its
    // text is not a T.
    template <engine::json::Record T>
    static T ReadDataFromResource(const std::string& path) {
        std::optional<std::string> text;
        if (engine::Resources::Exists(path)) text = engine::Resources::LoadText(path);
        if (!text)
            throw std::runtime_error("Can not get the file path: " + path + " from resource");
        return engine::json::DeserializeOrThrow<T>(*text);
    }
};

}  // namespace Vex::Utils
