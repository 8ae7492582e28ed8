// Scoring the whole move list: the look-ahead's cost grows with the number of
// distinct values in hand, so the positions go from one value to six, for
// one colour and for a pair in double mode. Six distinct values with every
// counter of a pair on the track is the heaviest hand a game can reach.
#include "board/Pegs.h"
#include "dice/MovesList.h"
#include "play/AllMoves.h"
#include "play/Interface.h"
#include "rules/Moves.h"
#include "settings/Settings.h"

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

void SetUp(const Position& position, bool pairs) {
  Settings = DefaultSettings();
  Pegs::ClearTeam();
  Pegs::DoubleMode = 0;
  if (pairs) {
    Pegs::SetTeam(0, 2);  // Red and Yellow against Green and Blue, one player each
    Pegs::DoubleMode = 1;
  }
  Pegs::PlayerTypes = {Pegs::Computer, Pegs::Computer, Pegs::Computer, Pegs::Computer};
  Pegs::CurrentColor = 0;
  Interface::PlayerCount = pairs ? 2 : 4;
  Interface::WinnerCount = 0;
  Moves::KillCount = {};
  Moves::EvaluateMoves = true;
  Pegs::UpdateBoard = true;
  for (int16_t c = 0; c < 4; ++c) {
    for (int16_t k = 0; k < 4; ++k) {
      Pegs::PegTable[static_cast<size_t>(4 * c + k)]->MoveTo(position.Counters[static_cast<size_t>(c)][static_cast<size_t>(k)]);
    }
  }
  Dice::MovesList& hand = *Dice::ThrowsInHand;
  hand.Count = static_cast<int16_t>(position.Hand.size());
  for (size_t i = 0; i < position.Hand.size(); ++i) hand.Values[i] = position.Hand[i];
  hand.Selected = 0;
}

void ScoreAllMoves(benchmark::State& state, const Position* position, bool pairs) {
  SetUp(*position, pairs);
  int32_t moves = 0;
  for (auto _ : state) {
    moves = Interface::GetAllMoves();
    benchmark::DoNotOptimize(moves);
  }
  state.counters["moves"] = moves;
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

}  // namespace
