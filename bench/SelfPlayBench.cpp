// Whole games between computer players, played by the self-play core through
// the game's own turn controller. Reports counter moves per second (a move
// spends one thrown value), with the game's own choice of move and with a
// uniform random choice among the legal ones; and the game's choice again
// after the thread's evaluator has scored the heaviest hand, which must not
// leave it slower.
#include "HeaviestHand.h"

#include "play/AllMoves.h"
#include "play/SelfPlay.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

struct GameKind {
  Interface::Policy Policy;
  int16_t TeamType;  // Red's partner, or NoTeam
  bool DoubleMode;
  bool AfterHeaviestHand = false;
};

void SelfPlay(benchmark::State& state, GameKind kind) {
  if (kind.AfterHeaviestHand) {
    Interface::AllMoves moves;
    Interface::GetAllMoves(HeaviestHandGame(), moves);
  }
  SelfPlay::GameSetup setup;
  setup.TeamType = kind.TeamType;
  setup.DoubleMode = kind.DoubleMode;
  setup.Policies.fill(kind.Policy);
  uint64_t moves = 0;
  uint64_t seed = 0;
  for (auto _ : state) {
    setup.Seed = SelfPlay::GameSeed(2026, seed++);
    const SelfPlay::GameResult result = SelfPlay::PlayGame(setup);
    if (result.Result != SelfPlay::Outcome::Finished) state.SkipWithError(result.Fault.c_str());
    moves += result.Moves;
  }
  state.counters["moves"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
}

constexpr GameKind FullEvaluation = {Interface::Policy::Strength, Pegs::NoTeam, false};
constexpr GameKind FullEvaluationPairs = {Interface::Policy::Strength, 2, true};  // Red and Yellow together
constexpr GameKind FullEvaluationAfterHeaviestHand = {Interface::Policy::Strength, Pegs::NoTeam, false, true};
constexpr GameKind RandomMoves = {Interface::Policy::UniformRandom, Pegs::NoTeam, false};
constexpr GameKind RandomMovesPairs = {Interface::Policy::UniformRandom, 2, true};

BENCHMARK_CAPTURE(SelfPlay, FullEvaluation, FullEvaluation)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SelfPlay, FullEvaluation_DoubleMode, FullEvaluationPairs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SelfPlay, FullEvaluation_AfterHeaviestHand, FullEvaluationAfterHeaviestHand)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SelfPlay, RandomMoves, RandomMoves)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SelfPlay, RandomMoves_DoubleMode, RandomMovesPairs)->Unit(benchmark::kMicrosecond);

}  // namespace
