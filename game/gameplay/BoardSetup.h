#pragma once
// The board of the game scene: 7 rows by 5 columns of cells in the board object's local x-z plane,
// built once when the board wakes. Rows 0 to 3 are the enemy's side (their cells stay inactive),
// rows 4 to 6 the player's. Cell index = column + row × cols, the order of the saved board.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/data/DBBoard.h"

namespace engine {
class Transform;
}

class Block;

class BoardSetup : public engine::Component {
public:
    // [row][column]
    using Grid = std::vector<std::vector<engine::Handle<Block>>>;
    // The last row of the enemy's side; its cells and those before it stay inactive.
    static constexpr int kLastEnemyRow = 3;

    BoardSetup();

    // What the scene sets on the board: two reference points at opposite corners of the board
    // rectangle (children of the board) and the cell template.
    void ConfigureScene(engine::Transform* point1, engine::Transform* point2,
                        engine::TemplateRef cellTemplate);

    void CreateGridOnBoard();

    const Grid& ArrBlockOnBoard() const { return grid; }
    // The cell at that row and column; null outside the grid or before it is built. Use it for
    // rows and columns that come from saved or shipped data.
    Block* GetBlock(int row, int col) const;
    // The cell at a list position of the saved board; null outside the grid.
    Block* GetBlockByIndex(int index) const;

    int SwitchRowColumnToIndex(int row, int col) const { return col + row * cols; }
    int SwitchRowColumnToIndex(const Block& block) const;

    void SaveData(const Block& from, const Block& to);
    void NormalLightAllBoard();
    std::vector<DBBlock> CovertFromBlockArrayToListDBBlock() const;
    void DebugDataBlock();

    int Cols() const { return cols; }
    int Rows() const { return rows; }
    float CellHeight() const { return cellHeight; }
    float CellWidth() const { return cellWidth; }

protected:
    void Awake() override;

private:
    engine::Handle<engine::Transform> tfmPoint1;
    engine::Handle<engine::Transform> tfmPoint2;
    int cols;
    int rows;
    float cellHeight = 0;
    float cellWidth = 0;
    engine::TemplateRef blockPrefab;
    Grid grid;
};
