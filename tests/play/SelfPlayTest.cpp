// Whole games played by the computer through the one entry of play input,
// step by step as the automation timer would: every game must end, with
// every place taken and no impossible state on the way; and the checks that
// say so must see a broken game.
#include "play/SelfPlay.h"
#include "play/StateCheck.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace gametest;
using namespace Interface;
using SelfPlay::GameSetup;
using SelfPlay::Outcome;

struct GameCase {
  const char* Name;
  std::array<bool, 4> Plays;
  int16_t PartnerOfRed;  // R: no teams
  bool DoubleMode;
  int8_t GameType;
  int16_t TotalPegs;
  int16_t PegsOnStart;
  int8_t ExtraThrows;
  uint32_t Seed;
};

void PrintTo(const GameCase& c, std::ostream* out) { *out << c.Name; }

GameSetup SetupOf(const GameCase& c) {
  GameSetup setup;
  setup.Rules.GameType = c.GameType;
  setup.Rules.TotalPegs = c.TotalPegs;
  setup.Rules.PegsOnStart = c.PegsOnStart;
  setup.Rules.ExtraThrows = c.ExtraThrows;
  for (int16_t& skill : setup.Skills) skill = 300;
  setup.Plays = c.Plays;
  setup.TeamType = c.PartnerOfRed == R ? Pegs::NoTeam : c.PartnerOfRed;
  setup.DoubleMode = c.DoubleMode;
  setup.Seed = c.Seed;
  setup.Check = true;
  return setup;
}

class SelfPlayGames : public testing::TestWithParam<GameCase> {};

TEST_P(SelfPlayGames, GameRunsToItsEndSoundly) {
  const SelfPlay::GameResult result = SelfPlay::PlayGame(SetupOf(GetParam()));
  EXPECT_EQ(result.Result, Outcome::Finished) << result.Fault;
  EXPECT_EQ(result.WinnerCount, result.PlayerCount);
  EXPECT_GT(result.Moves, 0u);
  EXPECT_GE(result.Throws, result.Turns);  // every turn throws at least once
  EXPECT_GT(result.Steps, result.Moves + result.Throws - 1);
}

constexpr std::array<bool, 4> All = {true, true, true, true};

INSTANTIATE_TEST_SUITE_P(
    SelfPlay, SelfPlayGames,
    testing::Values(GameCase{"TwoPlayers", {true, false, true, false}, R, false, 1, 4, 0, 7, 1},
                    GameCase{"ThreePlayers", {true, true, false, true}, R, false, 1, 4, 1, 7, 2},
                    GameCase{"FourPlayers", All, R, false, 1, 4, 0, 7, 3},
                    GameCase{"Teams", All, Y, false, 1, 4, 0, 7, 4},
                    GameCase{"DoubleMode", All, G, true, 1, 4, 0, 7, 5},
                    GameCase{"EliminationTwoPlayers", {false, true, false, true}, R, false, 2, 4, 0, 7, 6},
                    GameCase{"EliminationFourPlayers", All, R, false, 2, 4, 2, 7, 7},
                    GameCase{"EliminationTeams", All, B, false, 2, 3, 0, 7, 8},
                    GameCase{"EliminationDoubleMode", All, Y, true, 2, 4, 0, 7, 9},
                    GameCase{"EveryBonusThrowAndTheRetry", {true, true, true, false}, R, false, 1, 2, 0, 15, 10},
                    GameCase{"NoBonusThrows", {true, false, true, true}, R, false, 2, 1, 1, 0, 11}),
    [](const testing::TestParamInfo<GameCase>& info) { return info.param.Name; });

class SelfPlayChecks : public GameFixture {};

// The same seed replays the same game; the random policy plays another one,
// also reproducibly.
TEST_F(SelfPlayChecks, GamesReplayFromTheirSeedUnderEitherPolicy) {
  GameSetup setup;
  setup.Seed = 42;
  const SelfPlay::GameResult first = SelfPlay::PlayGame(setup);
  const SelfPlay::GameResult again = SelfPlay::PlayGame(setup);
  EXPECT_EQ(first.Moves, again.Moves);
  EXPECT_EQ(first.Winners, again.Winners);

  setup.Policies = {Policy::UniformRandom, Policy::UniformRandom, Policy::UniformRandom, Policy::UniformRandom};
  const SelfPlay::GameResult random = SelfPlay::PlayGame(setup);
  const SelfPlay::GameResult randomAgain = SelfPlay::PlayGame(setup);
  EXPECT_EQ(random.Result, Outcome::Finished);
  EXPECT_EQ(random.Moves, randomAgain.Moves);
  EXPECT_EQ(random.Winners, randomAgain.Winners);
  EXPECT_NE(random.Moves, first.Moves);
}

// Each game is a value of its own: games played side by side on threads come
// out as they do one after another.
TEST_F(SelfPlayChecks, GamesOnThreadsPlayAsAlone) {
  std::vector<GameSetup> setups;
  for (uint32_t seed : {7u, 8u, 9u}) {
    GameSetup setup;
    setup.Seed = seed;
    setups.push_back(setup);
  }
  std::vector<SelfPlay::GameResult> alone;
  for (const GameSetup& setup : setups) alone.push_back(SelfPlay::PlayGame(setup));
  std::vector<SelfPlay::GameResult> together(setups.size());
  std::vector<std::thread> threads;
  for (size_t i = 0; i < setups.size(); ++i) {
    threads.emplace_back([&, i] { together[i] = SelfPlay::PlayGame(setups[i]); });
  }
  for (std::thread& thread : threads) thread.join();
  for (size_t i = 0; i < setups.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(together[i].Moves, alone[i].Moves);
    EXPECT_EQ(together[i].Steps, alone[i].Steps);
    EXPECT_EQ(together[i].Winners, alone[i].Winners);
  }
}

// An unchecked game makes a computer's choice and move in one call: every
// kind of game and both policies play as they do step by step.
TEST_F(SelfPlayChecks, OneCallChoiceAndMovePlayAsTwoSteps) {
  for (uint32_t seed = 0; seed < 60; ++seed) {
    SCOPED_TRACE(seed);
    GameSetup base;
    if (seed % 2 == 1) base.Policies.fill(Policy::UniformRandom);
    GameSetup setup = SelfPlay::RandomSetup(SelfPlay::GameSeed(9, seed), base);
    setup.Check = true;
    const SelfPlay::GameResult stepped = SelfPlay::PlayGame(setup);
    setup.Check = false;
    const SelfPlay::GameResult fast = SelfPlay::PlayGame(setup);
    EXPECT_EQ(fast.Result, stepped.Result);
    EXPECT_EQ(fast.Moves, stepped.Moves);
    EXPECT_EQ(fast.Throws, stepped.Throws);
    EXPECT_EQ(fast.Turns, stepped.Turns);
    EXPECT_EQ(fast.Steps, stepped.Steps);
    EXPECT_EQ(fast.WinnerCount, stepped.WinnerCount);
    EXPECT_EQ(fast.Winners, stepped.Winners);
    EXPECT_EQ(fast.Faces, stepped.Faces);
    for (size_t p = 0; p < SelfPlay::PolicyCount; ++p) EXPECT_EQ(fast.Think[p].Decisions, stepped.Think[p].Decisions);
  }
}

// A decision's time falls into the bucket of the sixteenth of an octave it
// lies in, by look-up as by the logarithm, also on either side of every edge.
TEST(ThinkTimesTest, BucketsAreSixteenthsOfAnOctave) {
  const auto byLog = [](uint64_t ns) {
    return static_cast<int>(std::floor(16.0 * std::log2(static_cast<double>(ns))));
  };
  EXPECT_EQ(SelfPlay::ThinkTimes::BucketOf(0), 0);
  for (uint64_t ns = 1; ns < (uint64_t{1} << 16); ++ns) ASSERT_EQ(SelfPlay::ThinkTimes::BucketOf(ns), byLog(ns)) << ns;
  for (int b = 16 * 16; b < 16 * 48; ++b) {
    const auto edge = static_cast<uint64_t>(std::ceil(std::exp2(b / 16.0)));
    for (uint64_t ns = edge - 2; ns <= edge + 2; ++ns) ASSERT_EQ(SelfPlay::ThinkTimes::BucketOf(ns), byLog(ns)) << ns;
  }
}

// The random player draws among the listed moves without scoring them.
TEST_F(SelfPlayChecks, RandomPolicyScoresNothing) {
  NewGame({C, N, C, N});
  PutAll(R, {20, 30, Yard, Yard});
  Hand({6, 3});
  const GameState start = Game;
  Step();
  ASSERT_NE(Game.HighlightPos, Off);
  EXPECT_NE(Game.ChosenMove.Advantage, 0) << "the game's own choice is scored";

  Game = start;
  Options.Policies[R] = Policy::UniformRandom;
  Step();
  EXPECT_NE(Game.HighlightPos, Off);
  EXPECT_EQ(Game.ChosenMove.Advantage, 0);
}

TEST_F(SelfPlayChecks, DieWithoutSixIsReportedUnableToEnd) {
  GameSetup setup;
  setup.Rules.ProbOfSix = 0;
  setup.Check = true;
  EXPECT_EQ(SelfPlay::PlayGame(setup).Result, Outcome::UnableToEnd);

  // Every counter starts on the board and the aim is elimination: no six is needed.
  setup.Rules.PegsOnStart = setup.Rules.TotalPegs = 2;
  setup.Rules.GameType = 2;
  setup.Plays = {true, false, true, false};
  const SelfPlay::GameResult result = SelfPlay::PlayGame(setup);
  EXPECT_NE(result.Result, Outcome::BrokenInvariant) << result.Fault;
  EXPECT_NE(result.Result, Outcome::StepBound);
}

TEST_F(SelfPlayChecks, GameBeyondItsBoundIsReported) {
  GameSetup setup;
  setup.MaxSteps = 50;
  const SelfPlay::GameResult result = SelfPlay::PlayGame(setup);
  EXPECT_EQ(result.Result, Outcome::StepBound);
  EXPECT_EQ(result.Steps, 50u);
}

// A game whose counters do not match its rules is caught at its first step
// and named by its move.
TEST_F(SelfPlayChecks, BrokenGameIsCaught) {
  GameSetup setup;
  setup.Rules.TotalPegs = 5;  // four counters a colour are all there are
  setup.Check = true;
  const SelfPlay::GameResult result = SelfPlay::PlayGame(setup);
  EXPECT_EQ(result.Result, Outcome::BrokenInvariant);
  EXPECT_NE(result.Fault.find("counters in play"), std::string::npos) << result.Fault;
  EXPECT_EQ(result.Fault.rfind("move 0 (step 1): ", 0), 0u) << result.Fault;
}

// The state check self-play makes after every step: a game in the middle of
// play passes, and each kind of corruption a fault in the rules could leave
// is named.
TEST_F(SelfPlayChecks, StateCheckNamesWhatPlayCannotReach) {
  struct Corruption {
    const char* Expected;  // nullptr: reachable
    std::function<void(GameState&)> Apply;
  };
  const Corruption cases[] = {
      {nullptr, [](GameState&) {}},
      {"a counter stands where its colour cannot",
       [](GameState& g) { g.Counters.Put(4 * R, Pegs::HomeCell(G, 2)); }},
      {"the colour to move does not play",
       [](GameState& g) { g.PlayerTypes[static_cast<size_t>(g.CurrentColor)] = N; }},
      {"the places do not match", [](GameState& g) { ++g.PlayerCount; }},
      {"the standings do not match",
       [](GameState& g) {  // a colour still playing holds a place (one more place keeps the count)
         g.Winners[static_cast<size_t>(g.WinnerCount++)] = g.CurrentColor;
         ++g.PlayerCount;
       }},
      {"the counters do not match", [](GameState& g) {
         for (int16_t k = 0; k < 4; ++k) g.Counters.Put(4 * g.CurrentColor + k, Pegs::NoPosition);
       }},
      {"the hand or the throws due are out of range", [](GameState& g) { g.Die.ThrowsPending = 2; }},
  };
  // A four-colour game some way into play.
  GameSetup setup;
  setup.Seed = 3;
  GameState game = SelfPlay::StartGame(setup);
  for (int step = 0; step < 400; ++step) AdvanceGame(game, Pegs::NoPosition, Options);
  ASSERT_TRUE(game.GameInProgress);
  for (const Corruption& c : cases) {
    SCOPED_TRACE(c.Expected ? c.Expected : "as played");
    GameState broken = game;
    c.Apply(broken);
    const char* why = WhyUnreachable(broken);
    if (c.Expected == nullptr) {
      EXPECT_EQ(why, nullptr) << why;
    } else {
      ASSERT_NE(why, nullptr);
      EXPECT_EQ(std::string(why).rfind(c.Expected, 0), 0u) << why;
    }
  }
}

}  // namespace
