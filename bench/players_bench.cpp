// How long the computer players take to choose, on positions of a real game.
// The pace a child sees comes from the pauses; these show that choosing adds
// nothing noticeable to them.

#include <benchmark/benchmark.h>

#include "games/board/awari_rules.h"
#include "games/board/checkers_player.h"
#include "games/board/checkers_rules.h"
#include "games/board/reverse_player.h"
#include "games/board/reverse_rules.h"
#include "games/grid/drop_four_player.h"
#include "games/grid/drop_four_rules.h"
#include "games/grid/row_of_five_player.h"
#include "games/grid/row_of_five_rules.h"
#include "platform/clock_random.h"

namespace {

using namespace zorbly;

void BM_DropFourChoice(benchmark::State& state) {
    DropFourRules rules;
    // A middle game with no pattern near the top, so the scan runs far.
    for (int column : {4, 4, 3, 5, 2, 6, 1, 7, 4, 3})
        rules.DropBall(column, rules.BallCount() % 2 + 1);
    ClockRandom random(7);
    for (auto _ : state) benchmark::DoNotOptimize(computerColumn(rules, 0.0f, random));
}
BENCHMARK(BM_DropFourChoice);

void BM_RowOfFiveChoice(benchmark::State& state) {
    RowOfFiveRules rules;
    // A middle game where no pass scores until the third, so all three scan
    // the whole grid.
    const int marks[][3] = {{1, 1, 1}, {4, 5, 2}, {8, 1, 1}, {5, 5, 2},
                            {1, 8, 1}, {2, 3, 2}, {7, 7, 1}};
    for (const auto& mark : marks) rules.placeMark(mark[0], mark[1], mark[2]);
    ClockRandom random(7);
    for (auto _ : state) benchmark::DoNotOptimize(ChooseComputerMove(rules, 0.0f, random));
}
BENCHMARK(BM_RowOfFiveChoice);

void BM_ReverseChoice(benchmark::State& state) {
    ReverseRules rules;
    rules.newGame();
    ClockRandom random(7);
    for (auto _ : state) benchmark::DoNotOptimize(ChooseComputerMove(rules, 0.0, random));
}
BENCHMARK(BM_ReverseChoice);

void BM_AwariChoice(benchmark::State& state) {
    // Each of the computer's pits holds more than twenty seeds, so every
    // look-ahead sows far round the board.
    AwariRules rules;
    for (int pit = 1; pit <= kAwariPits; ++pit) rules.setPit(pit, pit <= 6 ? 20 + pit : 3);
    ClockRandom random(7);
    for (auto _ : state) benchmark::DoNotOptimize(ChooseComputerPit(rules, 0.0, random));
}
BENCHMARK(BM_AwariChoice);
// The whole scan of the opening board at "Difficult", and the move it makes.
void BM_CheckersMove(benchmark::State& state) {
    CheckersRules opening;
    opening.newGame(true);
    ClockRandom random(7);
    for (auto _ : state) {
        CheckersRules rules = opening;
        benchmark::DoNotOptimize(ComputerMove(rules, 0.0, random));
    }
}
BENCHMARK(BM_CheckersMove);

}  // namespace

BENCHMARK_MAIN();
