/*
 * Runs the level grid editor. Start numbers and empties the blocks, routes their presses back to
 * the map and builds the palette. A palette choice is remembered in selectedField, and a later
 * block press combines it with editMode to fill or empty the pressed block. Save gathers the
 * blocks' models into one record, and Load spreads a record back over the blocks by list position;
 * both go through JsonFileStore and report through the status text.
 */
#include "game/tools/GeneratorLevelMap.h"

#include <exception>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/tools/JsonFileStore.h"

namespace Vex::Level::Generator {

void GeneratorLevelMap::Start() {
    int columns = maxColumn;
    // The count divides the block index below, so zero or a negative value has to be replaced
    // first.
    if (columns <= 0) {
        engine::Log::Error(
            "GeneratorLevelMap: maxColumn is {0}; laying the cells out in one column", maxColumn);
        columns = 1;
    }
    // The callbacks hold a handle instead of a bare pointer, so a press does nothing once the
    // handle no longer yields the map.
    engine::Handle<GeneratorLevelMap> self(this);
    for (size_t i = 0; i < lstBlock.size(); ++i) {
        GeneratorBlock* block = lstBlock[i].get();
        if (!block) continue;
        // A missing block still uses up its index, so the others keep their places. With 5
        // columns, index 7 gives row 1, column 2.
        block->Init(int(i) / columns, int(i) % columns);
        // Init sets just the model; this call also clears the label and picture the block was
        // built with.
        block->SetBlockInfo(-1, -1, nullptr);
        block->pointerEvent = [self](GeneratorBlock& pressed) {
            if (auto* map = self.get()) map->OnBlockPointerDown(pressed);
        };
    }
    CreateSelectFields();
}

void GeneratorLevelMap::CreateSelectFields() {
    if (!generateData || !selectFieldPrefab) {
        engine::Log::Error("GeneratorLevelMap: no palette or palette entry template");
        return;
    }
    const auto& entries = generateData->lstSelectionData;
    // The palette's order decides the column: the first half goes to the short-range parent, the
    // rest to the long-range one. With 7 entries, half is 3, so entries 0 to 2 are short and 3 to
    // 6 long.
    const size_t half = entries.size() / 2;
    engine::Handle<GeneratorLevelMap> self(this);
    auto onSelected = [self](GenerateSelectField& field) {
        if (auto* map = self.get()) map->OnSelectFieldSelected(field);
    };
    for (size_t i = 0; i < entries.size(); ++i) {
        engine::Transform* parent =
            i < half ? tsfShortSelectFieldParent.get() : tsfLongSelectFieldParent.get();
        engine::GameObject& go = engine::Instantiate(selectFieldPrefab, parent);
        auto* field = go.GetComponent<GenerateSelectField>();
        if (!field) {
            engine::Log::Error(
                "GeneratorLevelMap: the palette entry template has no "
                "GenerateSelectField");
            // The instance made from the unusable template is removed, and the loop ends because
            // the remaining entries would use the same template.
            engine::Destroy(go);
            return;
        }
        field->Init(entries[i].info, entries[i].avatar, onSelected);
        selectFields_.push_back(engine::Handle<GenerateSelectField>(field));
    }
}

void GeneratorLevelMap::OnSelectFieldSelected(GenerateSelectField& field) {
    // Choosing the current entry again must stop here, or the next line would deselect the entry
    // that was just chosen.
    if (selectedField.get() == &field) return;
    if (auto* previous = selectedField.get()) previous->Deselect();
    selectedField = engine::Handle<GenerateSelectField>(&field);
}

void GeneratorLevelMap::OnBlockPointerDown(GeneratorBlock& block) {
    GenerateSelectField* field = selectedField.get();
    // Without a chosen entry a press does nothing, even in remove mode.
    if (!field) return;
    if (editMode == GeneratorEditMode::Fill) {
        const GenerateModel& info = field->GetInfo();
        block.SetBlockInfo(info.level, info.type, field->GetAvatar());
    } else {
        block.SetBlockInfo(-1, -1, nullptr);
    }
}

// Toggles between the two modes. The mode changes even when there is no status text to show it.
void GeneratorLevelMap::Remove() {
    if (editMode == GeneratorEditMode::Fill) {
        editMode = GeneratorEditMode::Remove;
        if (auto* text = txtRemoveStatus.get()) text->text = "ON";
    } else {
        editMode = GeneratorEditMode::Fill;
        if (auto* text = txtRemoveStatus.get()) text->text = "OFF";
    }
}

std::optional<std::string> GeneratorLevelMap::ChosenLevel() {
    // A missing input field counts as empty text, which LevelFileName refuses.
    std::string typed = inputLevelName ? inputLevelName->text() : std::string();
    std::optional<std::string> stem = JsonFileStore::LevelFileName(typed);
    if (!stem) {
        ShowFileStatus("Type a level number");
        return std::nullopt;
    }
    // Returns the text as typed, not the stem; callers derive the stem again, and the store
    // accepts either form.
    return typed;
}

void GeneratorLevelMap::Save() {
    std::optional<std::string> name = ChosenLevel();
    if (!name) return;
    GenerationLevelData level;
    level.data.reserve(lstBlock.size());
    // Empty cells are saved too, with level and type -1.
    for (const auto& handle : lstBlock)
        if (const GeneratorBlock* block = handle.get()) level.data.push_back(block->GetData());
    // Safe to dereference, because ChosenLevel has already accepted this same text.
    const std::string stem = *JsonFileStore::LevelFileName(*name);
    if (JsonFileStore::Store(level, *name))
        ShowFileStatus(engine::Format("Saved {0}", stem));
    else
        ShowFileStatus(engine::Format("Could not save {0}", stem));
}

// Finds the palette entry whose level and type both match, taking the first one if there are
// duplicates. The result points into generateData, so it must not outlive that palette.
const SelectionFieldData* GeneratorLevelMap::FindEntry(int level, int type) const {
    if (!generateData) return nullptr;
    for (const auto& entry : generateData->lstSelectionData)
        if (entry.info.level == level && entry.info.type == type) return &entry;
    return nullptr;
}

void GeneratorLevelMap::Load() {
    std::optional<std::string> name = ChosenLevel();
    if (!name) return;
    // The file is read before a block is touched, so a failed load leaves the grid as it was.
    std::optional<GenerationLevelData> level = JsonFileStore::Open<GenerationLevelData>(*name);
    const std::string stem = *JsonFileStore::LevelFileName(*name);
    if (!level) {
        ShowFileStatus(engine::Format("Could not load {0}", stem));
        return;
    }
    // Cells match blocks by position; blocks beyond a short file are emptied, so the grid shows
    // exactly the file.
    for (size_t i = 0; i < lstBlock.size(); ++i) {
        GeneratorBlock* block = lstBlock[i].get();
        if (!block) continue;
        if (i >= level->data.size()) {
            block->SetBlockInfo(-1, -1, nullptr);
            continue;
        }
        const GenerateModel& cell = level->data[i];
        // A cell without a palette match, such as an empty one with -1 and -1, keeps its level and
        // type but gets no picture. The row and column stored in the file are not used.
        const SelectionFieldData* entry = FindEntry(cell.level, cell.type);
        block->SetBlockInfo(cell.level, cell.type, entry ? entry->avatar : nullptr);
    }
    if (level->data.size() != lstBlock.size())
        engine::Log::Warning("GeneratorLevelMap: {0} has {1} cells for {2} blocks", stem,
                             level->data.size(), lstBlock.size());
    ShowFileStatus(engine::Format("Loaded {0}", stem));
}

void GeneratorLevelMap::PrintLevelFile() {
    // LoadFromDataPath throws on a missing file or bad text, unlike Open, so the failure is caught
    // and logged here.
    try {
        auto level = JsonFileStore::LoadFromDataPath<GenerationLevelData>("Resources/lvl_1.json");
        for (const auto& cell : level.data) engine::Log::Info("{0}", cell.level);
    } catch (const std::exception& e) {
        engine::Log::Error("GeneratorLevelMap: cannot print Resources/lvl_1.json: {0}", e.what());
    }
}

void GeneratorLevelMap::ShowFileStatus(const std::string& text) {
    if (auto* status = txtFileStatus.get()) status->text = text;
}

}  // namespace Vex::Level::Generator
