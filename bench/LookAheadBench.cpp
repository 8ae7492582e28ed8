// Scoring the whole move list: the look-ahead's cost grows with the number of
// distinct values in hand, so the positions go from one value to six, for
// one colour and for a pair in double mode. The heaviest hand a game can
// reach is six distinct values in double mode with all eight counters of the
// pair on the track among opponents: HeaviestHand lists 64 moves. The
// Expert's decision on the same positions: the scoring, then its samples.
#include "HeaviestHand.h"

#include "board/Pegs.h"
#include "expert/Expert.h"
#include "play/AllMoves.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

constexpr int16_t Yard(int16_t colour) { return static_cast<int16_t>(72 + colour); }

struct Position {
  std::array<std::array<int16_t, 4>, 4> Counters;  // per colour, Red first
  std::vector<uint8_t> Hand;
};

const Position Opening = {
    {{{Yard(0), Yard(0), Yard(0), Yard(0)},
      {Yard(1), Yard(1), Yard(1), Yard(1)},
      {Yard(2), Yard(2), Yard(2), Yard(2)},
      {Yard(3), Yard(3), Yard(3), Yard(3)}}},
    {6, 6, 3}};

// Doubles, stacks, counters in the yards and one up a home column.
constexpr std::array<std::array<int16_t, 4>, 4> MidGame = {{
    {Yard(0), 10, 10, 30},
    {14, 20, 25, 25},
    {33, 40, Yard(2), 63},
    {47, 0, 5, Yard(3)},
}};

const Position OneValue = {MidGame, {4}};
const Position SixAndThree = {MidGame, {6, 3}};
const Position ThreeValues = {MidGame, {6, 5, 2}};
const Position FiveValuesAllOnTrack = {
    {{{3, 10, 10, 30}, {14, 20, 25, 25}, {33, 38, 40, 45}, {47, 0, 5, 18}}},
    {6, 5, 4, 3, 2}};
const Position SixValuesAllOnTrack = {FiveValuesAllOnTrack.Counters, {6, 5, 4, 3, 2, 1}};
// Red and Yellow, a pair in double mode, have all eight counters on the
// track, among four of the other pair's.
const Position HeaviestHand = {
    {{{28, 6, 46, 20}, {41, 22, Yard(1), Yard(1)}, {32, 3, 30, 37}, {9, 31, Yard(3), Yard(3)}}},
    {6, 5, 4, 3, 2, 1}};

GameState SetUp(const Position& position, bool pairs) {
  GameState game;
  if (pairs) {
    game.TeamType = 2;  // Red and Yellow against Green and Blue, one player each
    game.DoubleMode = 1;
  }
  game.PlayerTypes = {Pegs::Computer, Pegs::Computer, Pegs::Computer, Pegs::Computer};
  game.CurrentColor = 0;
  game.PlayerCount = pairs ? 2 : 4;
  game.GameInProgress = true;
  for (int16_t c = 0; c < 4; ++c) {
    for (int16_t k = 0; k < 4; ++k) {
      game.Counters.Put(4 * c + k, position.Counters[static_cast<size_t>(c)][static_cast<size_t>(k)]);
    }
  }
  MovesList& hand = game.ThrowsInHand;
  hand.Count = static_cast<int16_t>(position.Hand.size());
  for (size_t i = 0; i < position.Hand.size(); ++i) hand.Values[i] = position.Hand[i];
  hand.Selected = 0;
  return game;
}

}  // namespace

GameState HeaviestHandGame() { return SetUp(HeaviestHand, true); }
GameState SixValuesGame() { return SetUp(SixValuesAllOnTrack, true); }

namespace {

// Each position with an evaluator of its own: tables another benchmark grew
// do not slow this one.
void ScoreAllMoves(benchmark::State& state, const Position* position, bool pairs) {
  const GameState game = SetUp(*position, pairs);
  Interface::AllMoves moves;
  Moves::Evaluator evaluator;
  int32_t count = 0;
  for (auto _ : state) {
    count = Interface::GetAllMoves(game, moves, evaluator);
    benchmark::DoNotOptimize(moves);
  }
  state.counters["moves"] = count;
}

#define ROVU_SCORING_BENCHMARK(name, position)                                             \
  BENCHMARK_CAPTURE(ScoreAllMoves, name, &position, false)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(ScoreAllMoves, name##_DoubleMode, &position, true)->Unit(benchmark::kMillisecond)

ROVU_SCORING_BENCHMARK(Opening, Opening);
ROVU_SCORING_BENCHMARK(MidGameOneValue, OneValue);
ROVU_SCORING_BENCHMARK(MidGameSixAndThree, SixAndThree);
ROVU_SCORING_BENCHMARK(MidGameThreeValues, ThreeValues);
ROVU_SCORING_BENCHMARK(FiveValuesAllOnTrack, FiveValuesAllOnTrack);
ROVU_SCORING_BENCHMARK(SixValuesAllOnTrack, SixValuesAllOnTrack);
BENCHMARK_CAPTURE(ScoreAllMoves, HeaviestHand_DoubleMode, &HeaviestHand, true)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

void ExpertDecision(benchmark::State& state, const Position* position, bool pairs) {
  const GameState game = SetUp(*position, pairs);
  Interface::AllMoves moves;
  Expert::Limits limits;
  limits.MillisecondBudget = 0;  // the work the step budget allows, untimed
  for (auto _ : state) {
    const int32_t n = Interface::GetAllMoves(game, moves);
    GameState drawn = game;
    const int32_t base = Interface::ChooseComputerMove(drawn, moves, n, 0);
    benchmark::DoNotOptimize(Expert::ChooseMove(drawn, moves, n, base, limits));
  }
}

BENCHMARK_CAPTURE(ExpertDecision, MidGameThreeValues, &ThreeValues, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExpertDecision, SixValuesAllOnTrack, &SixValuesAllOnTrack, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExpertDecision, HeaviestHand_DoubleMode, &HeaviestHand, true)->Unit(benchmark::kMillisecond);

}  // namespace
