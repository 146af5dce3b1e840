#pragma once
// The level editor's palette: which units a designer can paint, with their pictures. Short-range
// entries come first, long-range entries second.
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/tools/GenerateModel.h"

namespace Vex::Level::Generator {

enum class GeneratorEditMode : int { Remove = 0, Fill = 1 };

struct SelectionFieldData {
    GenerateModel info;  // level and type; row and column unused
    engine::SpriteRef avatar;
};

struct GenerateData {
    std::vector<SelectionFieldData> lstSelectionData;
};

}  // namespace Vex::Level::Generator
