// Whole games played by the computer through the one entry of play input,
// step by step as the automation timer would: every game must end, with
// every place taken and no impossible state on the way; and the checks that
// say so must see a broken game.
#include "PlayFixture.h"
#include "platform/Clock.h"
#include "play/SelfPlay.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace playtest;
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
  for (int16_t& skill : setup.Rules.Skills) skill = 300;
  setup.Plays = c.Plays;
  setup.TeamType = c.PartnerOfRed == R ? Pegs::NoTeam : c.PartnerOfRed;
  setup.DoubleMode = c.DoubleMode;
  setup.Seed = c.Seed;
  setup.Check = true;
  return setup;
}

class SelfPlayGames : public PlayFixture, public testing::WithParamInterface<GameCase> {};

TEST_P(SelfPlayGames, GameRunsToItsEndSoundly) {
  const SelfPlay::GameResult result = SelfPlay::PlayGame(SetupOf(GetParam()));
  EXPECT_EQ(result.Result, Outcome::Finished) << result.Fault;
  EXPECT_EQ(result.WinnerCount, result.PlayerCount);
  EXPECT_FALSE(GameInProgress);
  EXPECT_GT(result.Moves, 0u);
  EXPECT_GE(result.Throws, result.Turns);  // every turn throws at least once
  EXPECT_GT(result.Steps, result.Moves + result.Throws - 1);
  EXPECT_TRUE(Scripted.Messages().empty());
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

class SelfPlayChecks : public PlayFixture {
 protected:
  void TearDown() override {
    platform::script::SetSleepHook(nullptr);
    PlayFixture::TearDown();
  }
};

// The same seed replays the same game; the random policy plays another one,
// also reproducibly, and leaves the game's own choice in force afterwards.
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
  EXPECT_EQ(ComputerPolicy, (std::array<Policy, 4>{}));
}

// The random player draws among the listed moves without scoring them.
TEST_F(SelfPlayChecks, RandomPolicyScoresNothing) {
  NewGame({C, N, C, N});
  ComputerPolicy[R] = Policy::UniformRandom;
  PutAll(R, {20, 30, Yard, Yard});
  Hand({6, 3});
  Moves::EvaluateMoves = true;
  Step();
  EXPECT_FALSE(Moves::EvaluateMoves);
  EXPECT_NE(Pegs::HighlightPos, Off);
  ComputerPolicy = {};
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
  EXPECT_FALSE(GameInProgress);
}

// Corruption slipped in while the die rolls (as a fault in the rules would
// leave it) is caught at that step and named.
TEST_F(SelfPlayChecks, BrokenStateIsCaught) {
  struct Corruption {
    const char* Expected;
    std::function<void()> Apply;
  };
  const Corruption cases[] = {
      {"of colour 0 on 59", [] { Pegs::PegTable[0]->Position = Pegs::HomeCell(G, 2); }},
      {"moved on a throw", [] { Pegs::PegTable[4]->Position = 40; }},
      {"counters in play", [] { Pegs::PegTable[1]->Position = Off; }},
      {"left play without a place", [] { Pegs::PlayerTypes[Pegs::CurrentColor] = N; }},
  };
  for (const Corruption& c : cases) {
    int rolls = 0;
    platform::script::SetSleepHook([&](uint32_t) {
      if (++rolls == 30) c.Apply();
    });
    GameSetup setup;
    setup.Check = true;
    const SelfPlay::GameResult result = SelfPlay::PlayGame(setup);
    EXPECT_EQ(result.Result, Outcome::BrokenInvariant) << c.Expected;
    EXPECT_NE(result.Fault.find(c.Expected), std::string::npos) << result.Fault;
    EXPECT_EQ(result.Fault.rfind("move ", 0), 0u) << result.Fault;
  }
}

}  // namespace
