// The Expert: whole games under every kind of seating, replayed from their
// seeds; its base move is the strongest score's; it keeps to its budget; the
// evaluation it learns and its fit.
#include "expert/Expert.h"
#include "expert/Features.h"
#include "expert/Training.h"
#include "play/SelfPlay.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

namespace {

using namespace gametest;
using Interface::Policy;
using SelfPlay::GameSetup;
using SelfPlay::Outcome;

// No time guard: the games must replay step for step on a loaded machine.
Expert::Limits Steady() {
  Expert::Limits limits;
  limits.MillisecondBudget = 0;
  return limits;
}

GameSetup ExpertAtRed(uint32_t seed) {
  GameSetup setup;
  setup.Seed = seed;
  setup.Rules.TotalPegs = 2;
  setup.Skills = {0, 0, 0, 0};
  setup.Policies = {Policy::Expert, Policy::Strength, Policy::Strength, Policy::Strength};
  setup.Check = true;
  return setup;
}

// Every seating and some rule sets end soundly and replay from their seed;
// the search does change moves on the way, with two sides racing too.
TEST(ExpertGames, EndSoundlyAndReplayUnderEverySeating) {
  struct Kind {
    const char* Name;
    std::array<bool, 4> Plays;
    int16_t Team;
    bool Double;
    int8_t GameType;
    int8_t IgnoreStars;
    bool TwoSided;
  };
  const Kind kinds[] = {
      {"four colours", {true, true, true, true}, Pegs::NoTeam, false, 1, 0, false},
      {"two colours", {true, false, true, false}, Pegs::NoTeam, false, 1, 0, true},
      {"teams", {true, true, true, true}, 2, false, 1, 0, false},
      {"double mode", {true, true, true, true}, 1, true, 1, 0, true},
      {"elimination, no stars", {true, true, false, true}, Pegs::NoTeam, false, 2, 3, false},
  };
  int switched = 0;
  int twoSided = 0;
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.Name);
    GameSetup setup = ExpertAtRed(11);
    setup.Plays = kind.Plays;
    setup.TeamType = kind.Team;
    setup.DoubleMode = kind.Double;
    setup.Rules.GameType = kind.GameType;
    setup.Rules.IgnoreStars = kind.IgnoreStars;
    setup.Expert = [&switched](const GameState& game, const Interface::AllMoves& moves, int32_t n, int32_t base) {
      const int32_t chosen = Expert::ChooseMove(game, moves, n, base, Steady());
      switched += chosen != base ? 1 : 0;
      return chosen;
    };
    const int before = switched;
    const SelfPlay::GameResult first = SelfPlay::PlayGame(setup);
    ASSERT_EQ(first.Result, Outcome::Finished) << first.Fault;
    EXPECT_GT(first.Think[static_cast<size_t>(Policy::Expert)].Decisions, 0u);
    const SelfPlay::GameResult again = SelfPlay::PlayGame(setup);
    EXPECT_EQ(again.Steps, first.Steps);
    EXPECT_EQ(again.Winners, first.Winners);
    if (kind.TwoSided) twoSided += switched - before;
  }
  EXPECT_GT(switched, 0);
  EXPECT_GT(twoSided, 0);
}

// An Expert that keeps its base move plays the strongest score's game, draw
// for draw: the search never throws the game's own dice.
// With the elimination aim, and with StandardRulesOnly under other rules than
// the standard ones (here two counters a colour), the Expert itself keeps it.
TEST(ExpertGames, TheBaseMoveIsTheStrongestScoresMove) {
  Expert::Limits standardOnly;
  standardOnly.StandardRulesOnly = true;
  struct Case {
    const char* Name;
    Interface::ExpertChooser Chooser;
    int8_t GameType;
  };
  const Case cases[] = {
      {"kept by the caller", [](const GameState&, const Interface::AllMoves&, int32_t, int32_t base) { return base; }, 1},
      {"elimination", Expert::Chooser(), 2},
      {"standard rules only", Expert::Chooser(standardOnly), 1},
  };
  for (const auto& [name, chooser, gameType] : cases) {
    SCOPED_TRACE(name);
    GameSetup expert = ExpertAtRed(5);
    expert.Check = false;
    expert.Rules.GameType = gameType;
    expert.Expert = chooser;
    GameSetup strongest = expert;
    strongest.Policies[0] = Policy::Strength;
    const SelfPlay::GameResult a = SelfPlay::PlayGame(expert);
    const SelfPlay::GameResult b = SelfPlay::PlayGame(strongest);
    EXPECT_EQ(a.Steps, b.Steps);
    EXPECT_EQ(a.Winners, b.Winners);
  }
}

class ExpertChoice : public GameFixture {
 protected:
  // Red with three counters out and a hand of several values: many moves
  // within the margin.
  void Position() {
    NewGame({C, C, C, C});
    PutAll(R, {10, 23, 40, Yard});
    PutAll(G, {8, 28, Yard, Yard});
    PutAll(Y, {35, Yard, Yard, Yard});
    PutAll(B, {47, 5, Yard, Yard});
    Hand({6, 4});
  }
};

TEST_F(ExpertChoice, KeepsToItsBudgetAndLeavesTheGameAlone) {
  Position();
  Interface::AllMoves moves;
  const int32_t n = Interface::GetAllMoves(Game, moves);
  const int32_t base = Interface::ChooseComputerMove(Game, moves, n, 0);
  const GameState before = Game;
  Expert::Limits starved = Steady();
  starved.StepBudget = 1;  // fewer samples than a gain could be told by
  EXPECT_EQ(Expert::ChooseMove(Game, moves, n, base, starved), base);
  const int32_t chosen = Expert::ChooseMove(Game, moves, n, base, Steady());
  EXPECT_GE(chosen, 0);
  EXPECT_LT(chosen, n);
  EXPECT_EQ(Expert::ChooseMove(Game, moves, n, base, Steady()), chosen);  // the same position, the same dice
  EXPECT_EQ(Game, before);
}

// Get Suggestion asks the Expert for a person's move when told to.
TEST_F(ExpertChoice, SuggestionForAPersonUsesTheExpert) {
  Position();
  Game.PlayerTypes[R] = H;
  int32_t asked = 0;
  const Interface::ExpertChooser last = [&asked](const GameState&, const Interface::AllMoves&, int32_t n, int32_t) {
    ++asked;
    return n - 1;
  };
  Interface::AllMoves moves;
  const int32_t n = Interface::GetAllMoves(Game, moves);
  Interface::ChooseComputerMove(Game, moves, n, 0);
  const Interface::Suggestion given = Interface::GiveSuggestion(Game, false, last);
  EXPECT_EQ(asked, 1);
  ASSERT_TRUE(given.Move);
  EXPECT_EQ(given.Move->From, moves.Moves[static_cast<size_t>(n - 1)].From);
  EXPECT_EQ(given.Move->To, moves.Moves[static_cast<size_t>(n - 1)].To);
  EXPECT_TRUE(Interface::GiveSuggestion(Game, false, Expert::Chooser(Steady())).Move);
}

TEST_F(ExpertChoice, FirstPlaceChancesFollowTheRace) {
  NewGame({C, N, C, N});
  PutAll(R, {Centre, Centre, Centre, 55});  // one counter two cells from the centre
  PutAll(Y, {Yard, Yard, Yard, 30});
  const double noKill = Expert::FirstPlaceChance(Game, R);  // the kill rule keeps it out of the centre
  Game.KillCount[R] = 1;
  const double red = Expert::FirstPlaceChance(Game, R);
  const double yellow = Expert::FirstPlaceChance(Game, Y);
  EXPECT_NEAR(red + yellow, 1.0, 1e-12);
  EXPECT_GT(red, 0.9);
  EXPECT_GT(red, noKill);
  Game.WinnerCount = 1;
  Game.Winners[0] = Y;
  EXPECT_EQ(Expert::FirstPlaceChance(Game, Y), 1.0);
  EXPECT_EQ(Expert::FirstPlaceChance(Game, R), 0.0);
}

// Winners drawn from known weights give those weights back.
TEST(ExpertTraining, TheFitFindsTheWeightsTheWinnersCameFrom) {
  Expert::Weights truth{};
  truth[0] = -2.0;
  truth[2] = -0.5;
  truth[10] = 0.3;
  uint64_t state = 12345;
  const auto uniform = [&state] {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state >> 11) / 9007199254740992.0;
  };
  std::vector<Expert::Position> positions(6000);
  for (Expert::Position& p : positions) {
    p.Sides = 2 + static_cast<int32_t>(uniform() * 3);
    std::array<double, 4> odds{};
    for (int i = 0; i < p.Sides; ++i) {
      for (double& f : p.Of[static_cast<size_t>(i)]) f = 4 * uniform();
      odds[static_cast<size_t>(i)] = std::exp(std::inner_product(truth.begin(), truth.end(), p.Of[static_cast<size_t>(i)].begin(), 0.0));
    }
    double pick = uniform() * std::accumulate(odds.begin(), odds.begin() + p.Sides, 0.0);
    p.First = 0;
    while (p.First < p.Sides - 1 && (pick -= odds[static_cast<size_t>(p.First)]) > 0) ++p.First;
  }
  const Expert::Weights fitted = Expert::Fit(positions, 1.0, 8);
  for (size_t k = 0; k < truth.size(); ++k) EXPECT_NEAR(fitted[k], truth[k], 0.12) << Expert::FeatureNames[k];
}

}  // namespace
