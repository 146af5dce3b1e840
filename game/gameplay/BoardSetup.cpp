/*
 * Builds the grid of cells from a template and translates between three views of it: row and
 * column, list position in the saved board, and the Block object. ConfigureScene has to run before
 * Awake, which builds the grid from the two points and the template set there. Lookups go through
 * GetBlock, whose null result covers both a place outside the grid and a cell that was not built
 * or is gone. Moves and debug display then use the list position to reach the saved records.
 */
#include "game/gameplay/BoardSetup.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/data/DBController.h"
#include "game/gameplay/Block.h"
#include "game/gameplay/BoardDataUtils.h"
#include "game/gameplay/GameConfig.h"
#include "game/units/CharacterBase.h"

BoardSetup::BoardSetup() : cols(GameConfig::BoardCols), rows(GameConfig::BoardRows) {}

void BoardSetup::ConfigureScene(engine::Transform* point1, engine::Transform* point2,
                                engine::TemplateRef cellTemplate) {
    tfmPoint1 = engine::Handle<engine::Transform>(point1);
    tfmPoint2 = engine::Handle<engine::Transform>(point2);
    blockPrefab = std::move(cellTemplate);
}

void BoardSetup::Awake() {
    CreateGridOnBoard();
}

void BoardSetup::CreateGridOnBoard() {
    if (!grid.empty()) {
        engine::Log::Warning("BoardSetup: the grid is built already");
        return;
    }
    // Leaving here keeps the grid empty, so GetBlock returns null for every cell and a later call
    // can still build it.
    if (!tfmPoint1 || !tfmPoint2 || !blockPrefab) {
        engine::Log::Error("BoardSetup: the board needs its two reference points and a cell");
        return;
    }
    const glm::vec3 p1 = tfmPoint1->localPosition();
    const glm::vec3 p2 = tfmPoint2->localPosition();
    // The points may be given in either order because only their distance counts. With points 10
    // apart in x and 14 in z, 5 columns and 7 rows give cells of 2 by 2.
    cellHeight = std::fabs(p1.z - p2.z) / float(rows);
    cellWidth = std::fabs(p1.x - p2.x) / float(cols);
    engine::Log::Info("Width: {0}, Height: {1}", cellWidth, cellHeight);

    // The full size is set first with empty handles, so a cell skipped below stays null at its own
    // place and the others keep their row and column.
    grid.assign(size_t(rows), std::vector<engine::Handle<Block>>(size_t(cols)));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            engine::GameObject& cell = engine::Instantiate(blockPrefab, &transform());
            Block* block = cell.GetComponent<Block>();
            if (!block) {
                engine::Log::Error("BoardSetup: the cell template has no Block");
                engine::Destroy(cell);
                continue;
            }
            block->SetUpBlock(cellWidth, cellHeight, r, c);
            cell.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
            // Row 0 lies farthest along z and the last row nearest: with 7 rows of height 2, row 0
            // is at z = 14 and row 6 at z = 2. Columns start at x = 0.
            cell.transform().SetLocalPosition(
                {cellWidth * float(c), 0, cellHeight * float(rows - r)});
            grid[size_t(r)][size_t(c)] = engine::Handle<Block>(block);
            if (r <= kLastEnemyRow) cell.SetActive(false);
        }
    }
}

Block* BoardSetup::GetBlock(int row, int col) const {
    // The signs are tested before the casts, since a negative int would become a huge size_t.
    if (row < 0 || col < 0 || size_t(row) >= grid.size()) return nullptr;
    const auto& line = grid[size_t(row)];
    if (size_t(col) >= line.size()) return nullptr;
    return line[size_t(col)].get();
}

Block* BoardSetup::GetBlockByIndex(int index) const {
    if (index < 0 || cols <= 0) return nullptr;
    // The inverse of column + row × cols: with 5 columns, index 17 gives row 3, column 2. An index
    // past the end gives a row that GetBlock rejects.
    return GetBlock(index / cols, index % cols);
}

int BoardSetup::SwitchRowColumnToIndex(const Block& block) const {
    return SwitchRowColumnToIndex(block.Row(), block.Col());
}

void BoardSetup::SaveData(const Block& from, const Block& to) {
    BoardDataUtils::SetBlockData(SwitchRowColumnToIndex(from), SwitchRowColumnToIndex(to));
}

void BoardSetup::NormalLightAllBoard() {
    for (const auto& line : grid)
        for (const auto& block : line)
            if (block) block->NormalLight();
}

std::vector<DBBlock> BoardSetup::CovertFromBlockArrayToListDBBlock() const {
    std::vector<DBBlock> list;
    if (rows > 0 && cols > 0) list.reserve(size_t(rows) * size_t(cols));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Every cell gets a record, empty ones too, so that a record's place in the list
            // equals its cell index.
            DBBlock record{r, c, -1, -1};
            Block* block = GetBlock(r, c);
            CharacterBase* unit = block ? block->CharacterBase() : nullptr;
            // Only TeamB units are written; a cell holding a unit of another team is recorded as
            // empty.
            if (unit && unit->GetTeam() == Team::TeamB) {
                record.level = unit->GetLevel();
                record.type = unit->GetTypeCharacter();
            }
            list.push_back(record);
        }
    }
    return list;
}

void BoardSetup::DebugDataBlock() {
    DBController* db = DBController::Instance();
    std::shared_ptr<DBBoard> board = db ? db->DATA_BOARD() : nullptr;
    if (!board) {
        engine::Log::Error("BoardSetup: no saved board to show");
        return;
    }
    for (size_t i = 0; i < board->data.size(); ++i) {
        // The cell is chosen by the record's list position, not by its stored row and column;
        // records beyond the grid are skipped.
        Block* block = GetBlockByIndex(int(i));
        if (!block) continue;
        if (board->data[i].level != -1)
            block->DebugDataLight();
        else
            block->NormalLight();
    }
}
