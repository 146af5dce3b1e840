#pragma once
// Reads a JSON table shipped with the game.
#include <stdexcept>
#include <string>

#include "engine/json/Json.h"
#include "engine/resources/Resources.h"

namespace Vex::Utils {

class JsonReader {
public:
    // Throws std::runtime_error when the resource is missing, engine::json::JsonError naming the
    // file when its text is not a T.
    template <engine::json::Record T>
    static T ReadDataFromResource(const std::string& path) {
        std::optional<std::string> text;
        if (engine::Resources::Exists(path)) text = engine::Resources::LoadText(path);
        if (!text)
            throw std::runtime_error("Can not get the file path: " + path + " from resource");
        engine::json::Result<T> result = engine::json::Deserialize<T>(*text);
        // The parser knows the line, not the file: a damaged table must name itself.
        if (!result)
            throw engine::json::JsonError(engine::Resources::FileOf(path) + ": " + result.error);
        return std::move(*result.value);
    }
};

}  // namespace Vex::Utils
