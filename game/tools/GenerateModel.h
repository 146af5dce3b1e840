#pragma once
// A level file as the level editor writes it: one cell per grid block. The members match the
// saved board's, so the game reads the file as a level's enemy team.
#include <vector>

#include "engine/json/Record.h"

namespace Vex::Level::Generator {

// level 1 to 8 and type 0 (short range) or 1 (long range); an empty cell holds -1 and -1.
struct GenerateModel {
    int row = 0;
    int column = 0;
    int level = -1;
    int type = -1;

    bool operator==(const GenerateModel&) const = default;
};
TL_RECORD(GenerateModel, row, column, level, type)

struct GenerationLevelData {
    std::vector<GenerateModel> data;

    bool operator==(const GenerationLevelData&) const = default;
};
TL_RECORD(GenerationLevelData, data)

}  // namespace Vex::Level::Generator
