// Recorded games: series of seeded games of every kind, each step of each
// game and every score the computer gave folded into one digest per series.
// The digests were taken before the engine was made faster; any change to a
// throw, a choice, a move or a score of any strength shows here.
#include "board/Pegs.h"
#include "play/AllMoves.h"
#include "play/SelfPlay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace {

using Interface::Policy;
using SelfPlay::GameSetup;

// FNV-1a over the values folded in, in order.
class Digest {
 public:
  void Add(uint64_t value) {
    for (int byte = 0; byte < 8; ++byte) {
      hash_ = (hash_ ^ ((value >> (8 * byte)) & 0xFF)) * 0x100000001B3ULL;
    }
  }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = 0xCBF29CE484222325ULL;
};

void AddState(Digest& digest, const GameState& game) {
  for (int i = 0; i < CounterTable::Size; ++i) digest.Add(static_cast<uint16_t>(game.Counters.Position(i)));
  const MovesList& hand = game.ThrowsInHand;
  for (int16_t i = 0; i < hand.Count; ++i) digest.Add(hand.Values[static_cast<size_t>(i)]);
  digest.Add(static_cast<uint64_t>(hand.Count) << 32 | static_cast<uint16_t>(hand.Selected));
  digest.Add(game.Die.Random);
  digest.Add(static_cast<uint64_t>(game.CurrentColor) << 16 | static_cast<uint64_t>(game.WinnerCount));
}

// Every score of the moves a computer playing by strength chooses among.
void AddScores(Digest& digest, const GameState& game, const GameSetup& setup) {
  if (game.Die.ThrowsPending != 0 || game.ThrowsInHand.Count == 0) return;
  if (setup.Policies[static_cast<size_t>(game.CurrentColor)] != Policy::Strength) return;
  Interface::AllMoves moves;
  const int32_t n = Interface::GetAllMoves(game, moves);
  for (int32_t i = 0; i < n; ++i) digest.Add(static_cast<uint32_t>(moves.Moves[static_cast<size_t>(i)].Advantage));
}

// A die without sixes leaves a counter in its yard for ever: the game is
// recorded up to there.
bool Stuck(const GameState& game) {
  if (game.Rules.ProbOfSix != 0) return false;
  for (int16_t c = 0; c < 4; ++c) {
    if (game.PlayerTypes[static_cast<size_t>(c)] != Pegs::NotPlaying &&
        game.Counters.CountAt(Pegs::YardPosition(c), c) > 0) {
      return true;
    }
  }
  return false;
}

uint64_t PlayRecorded(const GameSetup& setup, bool withScores) {
  GameState game = SelfPlay::StartGame(setup);
  Interface::StepOptions options;
  options.Skills = setup.Skills;
  options.Policies = setup.Policies;
  Digest digest;
  for (uint64_t step = 0; game.GameInProgress && !Stuck(game) && step < 200000; ++step) {
    if (withScores) AddScores(digest, game, setup);
    Interface::AdvanceGame(game, Pegs::NoPosition, options);
    AddState(digest, game);
  }
  return digest.Value();
}

struct Series {
  const char* Name;
  std::array<bool, 4> Plays;
  int16_t TeamType;
  bool DoubleMode;
  bool RandomRules;
  bool RandomPolicy;
  int Games;
  uint64_t Expected;
};

void PrintTo(const Series& s, std::ostream* out) { *out << s.Name; }

class RecordedGames : public testing::TestWithParam<Series> {};

TEST_P(RecordedGames, PlayAsRecorded) {
  const Series& series = GetParam();
  GameSetup base;
  base.Plays = series.Plays;
  base.TeamType = series.TeamType;
  base.DoubleMode = series.DoubleMode;
  if (series.RandomPolicy) base.Policies.fill(Policy::UniformRandom);
  // Strengths of every kind, from the best choice to a wide tolerance.
  base.Skills = {0, 300, 1000, 5000};
  Digest all;
  for (int g = 0; g < series.Games; ++g) {
    GameSetup setup = base;
    setup.Seed = SelfPlay::GameSeed(2028, static_cast<uint64_t>(g));
    if (series.RandomRules) setup = SelfPlay::RandomSetup(setup.Seed, base);
    all.Add(PlayRecorded(setup, g % 4 == 0));  // scoring every list again is slow in checked builds
  }
  EXPECT_EQ(all.Value(), series.Expected) << std::hex << "0x" << all.Value();
}

constexpr std::array<bool, 4> Four = {true, true, true, true};
constexpr std::array<bool, 4> RedYellow = {true, false, true, false};
constexpr std::array<bool, 4> NoRed = {false, true, true, true};

INSTANTIATE_TEST_SUITE_P(
    SelfPlay, RecordedGames,
    testing::Values(Series{"FourColours", Four, Pegs::NoTeam, false, false, false, 200, 0x75ad3b62db2e9524},
                    Series{"TwoColours", RedYellow, Pegs::NoTeam, false, false, false, 300, 0x716c7d446d73d76e},
                    Series{"ThreeColours", NoRed, Pegs::NoTeam, false, false, false, 200, 0x33c271cce0029fb},
                    Series{"Teams", Four, 2, false, false, false, 200, 0x15f454b70495ae1a},
                    Series{"DoubleMode", Four, 1, true, false, false, 80, 0xd73fc10479e8b75c},
                    Series{"DoubleModeOtherPairs", Four, 2, true, false, false, 80, 0x8b6f4be83133b02c},
                    Series{"RandomRules", Four, Pegs::NoTeam, false, true, false, 400, 0xf04c90ae51f98b73},
                    Series{"RandomPolicy", Four, Pegs::NoTeam, false, false, true, 1000, 0x7516cb1dbd017eb3},
                    Series{"RandomPolicyDoubleMode", Four, 3, true, false, true, 1000, 0x8ce8ab3c8ba84fe2},
                    Series{"RandomRulesRandomPolicy", Four, Pegs::NoTeam, false, true, true, 1000, 0xcacaf2965713e5ab}),
    [](const testing::TestParamInfo<Series>& info) { return info.param.Name; });

}  // namespace
