/*
 * Each edit takes the board from DBController, picks a record either by row and column or by list
 * position, changes only its level and type, and hands the board back through Save. A failed
 * lookup logs its reason, and the edit returns before anything is changed or saved.
 */
#include "game/gameplay/BoardDataUtils.h"

#include <memory>

#include "engine/core/Log.h"
#include "game/data/DBController.h"
#include "game/gameplay/Block.h"

namespace {

std::shared_ptr<DBBoard> LiveBoard() {
    DBController* db = DBController::Instance();
    std::shared_ptr<DBBoard> board = db ? db->DATA_BOARD() : nullptr;
    if (!board) engine::Log::Error("BoardDataUtils: there is no saved board");
    return board;
}

DBBlock* FindRecord(DBBoard& board, int row, int col) {
    // The pointer returned here points into board.data, so it holds only while that vector is not
    // resized.
    for (DBBlock& record : board.data)
        if (record.row == row && record.column == col) return &record;
    engine::Log::Error("BoardDataUtils: the saved board has no cell [{0}, {1}]", row, col);
    return nullptr;
}

void Save(std::shared_ptr<DBBoard> board) {
    if (DBController* db = DBController::Instance()) db->DATA_BOARD(std::move(board));
}

}  // namespace

void BoardDataUtils::SetBlockData(int row, int col, int level, int type) {
    std::shared_ptr<DBBoard> board = LiveBoard();
    if (!board) return;
    DBBlock* record = FindRecord(*board, row, col);
    if (!record) return;
    record->level = level;
    record->type = type;
    Save(board);
}

void BoardDataUtils::SetBlockData(int fromIndex, int toIndex) {
    std::shared_ptr<DBBoard> board = LiveBoard();
    if (!board) return;
    // Signed 64-bit, so a negative position is compared as negative; with 35 records, positions 0
    // to 34 pass.
    const auto size = static_cast<long long>(board->data.size());
    if (fromIndex < 0 || toIndex < 0 || fromIndex >= size || toIndex >= size) {
        engine::Log::Error("BoardDataUtils: no saved cells at {0} and {1} of {2}", fromIndex,
                           toIndex, size);
        return;
    }
    // Moving a unit onto its own cell would empty it.
    if (fromIndex == toIndex) return;
    DBBlock& from = board->data[size_t(fromIndex)];
    DBBlock& to = board->data[size_t(toIndex)];
    // Only level and type travel; row and column stay, because they say which cell a record stands
    // for. -1 in both fields marks the source as empty.
    to.level = from.level;
    to.type = from.type;
    from.level = -1;
    from.type = -1;
    Save(board);
    engine::Log::Info("pre: {0}, Cur: {1}", from.column, to.column);
}

void BoardDataUtils::ClearBlockData(const Block& block) {
    std::shared_ptr<DBBoard> board = LiveBoard();
    if (!board) return;
    DBBlock* record = FindRecord(*board, block.Row(), block.Col());
    if (!record) return;
    record->type = -1;
    record->level = -1;
    Save(board);
}
