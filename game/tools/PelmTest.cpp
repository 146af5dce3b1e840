/*
 * Logs the first cell of its board at start, once as plain numbers and once as JSON, or a warning
 * when empty.
 */
#include "game/tools/PelmTest.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"

void PelmTest::Start() {
    if (board.data.empty()) {
        engine::Log::Warning("PelmTest: the board has no cell");
        return;
    }
    const DBBlock& cell = board.data.front();
    engine::Log::Info("{0} {1} {2} {3}", cell.row, cell.column, cell.level, cell.type);
    engine::Log::Info("json {0}", engine::json::Serialize(cell));
}
