#pragma once
// Edits of the saved player board, one cell at a time, each written through to the device at
// once; and the reader of a board-shaped JSON resource. An edit whose record is missing or whose
// list positions are out of range is logged and changes nothing.
#include <stdexcept>
#include <string>

#include "engine/json/Json.h"
#include "engine/resources/Resources.h"

class Block;

class BoardDataUtils {
public:
    // The first record at that row and column takes the level and type.
    static void SetBlockData(int row, int col, int level, int type);
    // Moves the unit of the record at fromIndex to the record at toIndex.
    static void SetBlockData(int fromIndex, int toIndex);
    // The first record at the cell's row and column becomes empty.
    static void ClearBlockData(const Block& block);

    // Throws std::runtime_error "the path: <path> is not found." for a missing resource, and
    // engine::json::JsonError for text that is not a T.
    template <engine::json::Record T>
    static T LoadJsonResource(const std::string& path) {
        std::optional<std::string> text;
        if (engine::Resources::Exists(path)) text = engine::Resources::LoadText(path);
        if (!text) throw std::runtime_error("the path: " + path + " is not found.");
        return engine::json::DeserializeOrThrow<T>(*text);
    }
};
