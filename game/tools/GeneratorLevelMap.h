#pragma once
// The grid level editor: a grid of cells, a palette of units in a short-range and a long-range
// column, a fill and a remove mode, and saving and loading the grid as a level file.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/tools/GenerateData.h"
#include "game/tools/GenerateSelectField.h"
#include "game/tools/GeneratorBlock.h"

namespace engine {
class InputField;
class Text;
class Transform;
}  // namespace engine

namespace Vex::Level::Generator {

class GeneratorLevelMap : public engine::Component {
public:
    std::vector<engine::Handle<GeneratorBlock>> lstBlock;  // reading order, row by row
    int maxRow = 0;
    int maxColumn = 0;
    std::shared_ptr<const GenerateData> generateData;
    engine::TemplateRef selectFieldPrefab;  // its root carries a GenerateSelectField
    engine::Handle<engine::Transform> tsfShortSelectFieldParent;
    engine::Handle<engine::Transform> tsfLongSelectFieldParent;
    engine::Handle<engine::Text> txtRemoveStatus;
    engine::Handle<GenerateSelectField> selectedField;
    GeneratorEditMode editMode = GeneratorEditMode::Fill;

    // The level the save and load buttons work on: a level number or a plain name.
    engine::Handle<engine::InputField> inputLevelName;
    // Tells the designer what the last save or load did; optional.
    engine::Handle<engine::Text> txtFileStatus;

    void Start() override;

    void CreateSelectFields();
    void OnSelectFieldSelected(GenerateSelectField& field);
    void OnBlockPointerDown(GeneratorBlock& block);
    void Remove();
    void Save();
    void Load();
    // Logs the level of every cell of the shipped first level, one line per cell.
    void PrintLevelFile();

    // The palette entries made by CreateSelectFields, in palette order.
    const std::vector<engine::Handle<GenerateSelectField>>& selectFields() const {
        return selectFields_;
    }

private:
    // The level name typed in the field, or nothing (with the status shown) when it is refused.
    std::optional<std::string> ChosenLevel();
    void ShowFileStatus(const std::string& text);
    const SelectionFieldData* FindEntry(int level, int type) const;

    std::vector<engine::Handle<GenerateSelectField>> selectFields_;
};

}  // namespace Vex::Level::Generator
