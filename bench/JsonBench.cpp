/*
 * Times the JSON layer on one fixed board of 35 cells: writing it, reading it, and both in turn.
 * FullBoard runs before each timed loop, so building the input is not measured.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace {

struct Cell {
    int row = 0;
    int column = 0;
    int level = 1;
    int type = 0;
};
TL_RECORD(Cell, row, column, level, type)

struct Board {
    std::vector<Cell> cells;
};
TL_RECORD(Board, cells)

Board FullBoard() {
    Board board;
    // Levels cycle through 1 to 9 and types through 0 to 3: row 6, column 4 gets level 1 + 34 % 9
    // = 8 and type 10 % 4 = 2.
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 5; ++column)
            board.cells.push_back({row, column, 1 + (row * 5 + column) % 9, (row + column) % 4});
    return board;
}

void BM_JsonBoardRoundTrip(benchmark::State& state) {
    const Board board = FullBoard();
    for (auto _ : state) {
        std::string text = engine::json::Serialize(board);
        auto back = engine::json::Deserialize<Board>(text);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_JsonBoardRoundTrip);

void BM_JsonBoardSerialize(benchmark::State& state) {
    const Board board = FullBoard();
    for (auto _ : state) benchmark::DoNotOptimize(engine::json::Serialize(board));
}
BENCHMARK(BM_JsonBoardSerialize);

void BM_JsonBoardDeserialize(benchmark::State& state) {
    // Serialized once up front, so the loop times parsing alone.
    const std::string text = engine::json::Serialize(FullBoard());
    for (auto _ : state) benchmark::DoNotOptimize(engine::json::Deserialize<Board>(text));
}
BENCHMARK(BM_JsonBoardDeserialize);

}  // namespace
