#include "expert/Expert.h"

#include "dice/Dice.h"
#include "expert/Features.h"
#include "play/Interface.h"
#include "play/SelfPlay.h"

#include <array>
#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

namespace Expert {

using namespace Pegs;
using SelfPlay::Mix;

namespace {

// Turn-controller steps one sample may take: a rule set where the dice keep
// a side waiting for long ends the sample, not the decision.
constexpr int64_t SampleStepBound = 4000;
// Samples before a gain may count as clear.
constexpr int32_t FewestSamples = 8;

// The seed of the samples: every fact of the position and the game's
// generator state, so that each decision of a game gets its own dice.
uint64_t PositionKey(const GameState& game) {
  uint64_t key = Mix(game.Die.Random);
  for (int i = 0; i < CounterTable::Size; ++i) key = Mix(key ^ (uint64_t{static_cast<uint16_t>(game.Counters.Position(i))} << 8 | static_cast<uint64_t>(i)));
  for (int16_t i = 0; i < game.ThrowsInHand.Count; ++i) key = Mix(key ^ (uint64_t{game.ThrowsInHand.Values[static_cast<size_t>(i)]} << 16));
  return Mix(key ^ static_cast<uint64_t>(game.CurrentColor));
}

// How the samples play every side: the game's strongest player.
Interface::StepOptions SampleOptions() {
  Interface::StepOptions options;
  options.Skills = {0, 0, 0, 0};
  options.Policies.fill(Interface::Policy::Strength);
  return options;
}

using Clock = std::chrono::steady_clock;

// Makes the candidate on a copy whose dice are the sample's, plays on until
// the side is to throw for the `rounds`-th time or a place is taken, and
// gives the side's chance of first place there; nothing once the deadline
// has passed.
std::optional<double> Sample(const GameState& game, const MoveRecord& move, uint8_t throwIndex, uint64_t seed,
                             int16_t side, int32_t rounds, const Interface::StepOptions& options,
                             Clock::time_point deadline, int64_t& steps) {
  GameState copy = game;
  for (uint8_t& type : copy.PlayerTypes) {
    if (type == Human) type = Computer;  // a suggestion for a human thinks the same way
  }
  copy.Die.Random = seed;
  copy.ChosenMove = move;
  copy.HighlightPos = move.From;
  Dice::Select(copy.ThrowsInHand, throwIndex);
  const int16_t placed = copy.WinnerCount;
  // Each colour's k-th throw of the sample has the same face in every
  // candidate's continuation: the players' tie draws share the generator, so
  // a stream seeded once would part after the first decision that differs.
  std::array<uint64_t, 4> thrown{};
  int32_t turns = 0;
  for (int64_t taken = 0; copy.GameInProgress && taken < SampleStepBound; ++taken) {
    if (Clock::now() >= deadline) return std::nullopt;
    if (copy.Die.ThrowsPending != 0) {
      const auto colour = static_cast<size_t>(copy.CurrentColor & 3);
      copy.Die.Random = Mix(seed ^ Mix(uint64_t{colour} << 32 | thrown[colour]++));
    }
    const Interface::StepReport report = Interface::AdvanceGame(copy, NoPosition, options);
    ++steps;
    if (copy.WinnerCount != placed || (report.TurnHanded && copy.CurrentColor == side && ++turns >= rounds)) break;
  }
  return FirstPlaceChance(copy, side);
}

struct Gain {
  double Mean = 0;
  double Error = 0;  // standard error of the mean
};

Gain GainOf(double sum, double squares, int32_t samples) {
  const auto m = static_cast<double>(samples);
  const double mean = sum / m;
  const double variance = std::max(0.0, squares / m - mean * mean);
  return {mean, std::sqrt(variance / (m - 1))};
}

// Whether every other candidate is clearly no better than the base: the
// samples left could not make any of them a switch, so they are spared.
bool NoneCanWin(const std::vector<double>& sum, const std::vector<double>& squares, int32_t samples,
                const Limits& limits) {
  for (size_t c = 1; c < sum.size(); ++c) {
    const Gain gain = GainOf(sum[c], squares[c], samples);
    if (gain.Mean + limits.Clear * gain.Error >= limits.MinGain) return false;
  }
  return true;
}

// The base first, then the best others within the margin.
std::vector<int32_t> Candidates(const Interface::AllMoves& moves, int32_t n, int32_t base, const Limits& limits) {
  std::vector<int32_t> chosen{base};
  const int32_t lowest = moves.Moves[0].Advantage - limits.Margin;
  for (int32_t i = 0; i < n && static_cast<int32_t>(chosen.size()) < limits.Candidates; ++i) {
    if (i != base && moves.Moves[static_cast<size_t>(i)].Advantage >= lowest) chosen.push_back(i);
  }
  return chosen;
}

}  // namespace

int32_t ChooseMove(const GameState& game, const Interface::AllMoves& moves, int32_t n, int32_t base,
                   const Limits& limits) {
  // Once first place is taken nothing is left to win. The learned model knows
  // the race to the centre only: with the elimination aim the first colour
  // placed is one knocked out, which the samples would count as a win (the
  // search fell to a few per cent there), so the base move plays.
  if (n <= 1 || game.WinnerCount > 0 || game.ThrowsInHand.Count > limits.MostValues) return base;
  if (game.Rules.GameType != 1) return base;
  if (limits.StandardRulesOnly && !(game.Rules == GameRules{})) return base;
  const std::vector<int32_t> candidates = Candidates(moves, n, base, limits);
  const size_t k = candidates.size();
  if (k < 2) return base;

  const Clock::time_point deadline = limits.MillisecondBudget > 0
                                        ? Clock::now() + std::chrono::milliseconds(limits.MillisecondBudget)
                                        : Clock::time_point::max();
  const Interface::StepOptions options = SampleOptions();
  const int16_t side = Interface::ScoredColour(game);
  const uint64_t key = PositionKey(game);
  std::array<int16_t, 4> sides{};
  const int32_t rounds = RacingSides(game, sides) > 2 ? limits.RoundsMore
                         : game.DoubleMode != 0       ? limits.RoundsDouble
                                                      : limits.RoundsTwoSided;
  std::vector<double> sum(k, 0.0);  // of each candidate's gain over the base
  std::vector<double> squares(k, 0.0);
  int64_t steps = 0;
  int32_t samples = 0;
  std::vector<double> values(k, 0.0);
  bool overTime = false;
  while (samples < limits.Samples && steps < limits.StepBudget && !overTime) {
    const uint64_t seed = Mix(key + static_cast<uint64_t>(samples));
    for (size_t c = 0; c < k && !overTime; ++c) {
      const auto i = static_cast<size_t>(candidates[c]);
      const std::optional<double> value = Sample(game, moves.Moves[i], moves.MoveThrow[i], seed, side, rounds, options, deadline, steps);
      overTime = !value;
      values[c] = value.value_or(0);
    }
    if (overTime) break;  // a round cut short compares nothing
    for (size_t c = 1; c < k; ++c) {
      const double gain = values[c] - values[0];
      sum[c] += gain;
      squares[c] += gain * gain;
    }
    ++samples;
    if (samples >= 2 * FewestSamples && samples % FewestSamples == 0 && NoneCanWin(sum, squares, samples, limits)) break;
  }
  if (samples < FewestSamples) return base;

  int32_t best = base;
  double bestGain = limits.MinGain;
  for (size_t c = 1; c < k; ++c) {
    const Gain gain = GainOf(sum[c], squares[c], samples);
    if (gain.Mean > bestGain && gain.Mean > limits.Clear * gain.Error) {
      best = candidates[c];
      bestGain = gain.Mean;
    }
  }
  return best;
}

Interface::ExpertChooser Chooser(const Limits& limits) {
  return [limits](const GameState& game, const Interface::AllMoves& moves, int32_t n, int32_t base) {
    return ChooseMove(game, moves, n, base, limits);
  };
}

}  // namespace Expert
